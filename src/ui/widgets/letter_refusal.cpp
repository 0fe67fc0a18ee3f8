#include "ui/widgets/letter_refusal.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "engine/document/document_format.h"
#include "texts/document_texts.h"

namespace zenkora {

namespace {

RefusalServices& services() {
    static RefusalServices s;
    return s;
}

void beep() {
    if (services().beep) services().beep();
}

// The note of a window: one label of its own, laid over its controls, which the keys and
// the pointer pass by. A tooltip would not do: Qt hides it at the next key, before the
// user has read it.
class RefusedLetterNote : public QLabel {
public:
    static constexpr char name[] = "refusedLetterNote";

    static RefusedLetterNote* of(QWidget* window) {
        for (QObject* child : window->children())
            if (auto* note = dynamic_cast<RefusedLetterNote*>(child)) return note;
        return new RefusedLetterNote(window);
    }

    void showUnder(QWidget* box, const QString& text) {
        if (box_ != box) {
            if (box_) box_->disconnect(this);
            box_ = box;
            connect(box, &QObject::destroyed, this, &QWidget::hide);
        }
        setText(text);
        place();
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent()) {
            if (event->type() == QEvent::Hide) hide();
            if (event->type() == QEvent::Resize && isVisible()) place();
        }
        return QLabel::eventFilter(watched, event);
    }

private:
    explicit RefusedLetterNote(QWidget* window) : QLabel(window) {
        setObjectName(name);
        setWordWrap(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setFont(QToolTip::font());
        setPalette(QToolTip::palette());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        // Room below the line for the marks under a letter (the comma of ș).
        setContentsMargins(4, 2, 4, 3);
        hide();
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!box_ || !now || (now != box_ && !box_->isAncestorOf(now))) hide();
        });
    }

    // The line being typed, in the window: a memo's current line, or the whole box.
    QRect typedLine() const {
        QWidget* window = parentWidget();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(box_.data())) {
            const QRect cursor = memo->cursorRect();
            const QRect line(memo->viewport()->mapTo(window, QPoint(0, cursor.top())),
                             QSize(memo->viewport()->width(), cursor.height()));
            return line.intersected(QRect(memo->mapTo(window, QPoint()), memo->size()));
        }
        return QRect(box_->mapTo(window, QPoint()), box_->size());
    }

    // Under the line being typed, else above it, and always whole within the window: wrapped
    // when the window is narrower than the text.
    void place() {
        if (!box_) return;
        QWidget* window = parentWidget();
        constexpr int edge = 2;
        setWordWrap(false);
        const int oneLine = sizeHint().width();
        setWordWrap(true);
        const int w = std::max(1, std::min(oneLine, window->width() - 2 * edge));
        const int h = std::max(heightForWidth(w), minimumSizeHint().height());
        const QRect line = typedLine();
        int y = line.bottom() + 1;
        if (y + h > window->height() - edge) y = line.top() - h;
        y = std::clamp(y, edge, std::max(edge, window->height() - edge - h));
        const int x = std::clamp(line.left(), edge, std::max(edge, window->width() - edge - w));
        setGeometry(x, y, w, h);
    }

    QPointer<QWidget> box_;
};

// One beep for one refused key, however often the box's rule looks at the change.
struct Told {
    QPointer<QWidget> box;
    std::string letter;
};
Told& toldThisTurn() {
    static Told told;
    return told;
}

}  // namespace

void setRefusalServices(RefusalServices s) { services() = std::move(s); }

void typedLetterRefused(QWidget* box, const DocumentTexts& t, const std::string& letter) {
    if (!box) return;
    Told& told = toldThisTurn();
    if (told.box == box && told.letter == letter) return;
    const bool first = !told.box;
    told = {box, letter};
    if (first) QTimer::singleShot(0, qApp, [] { toldThisTurn() = {}; });
    beep();
    RefusedLetterNote::of(box->window())->showUnder(box, QString::fromStdString(xabarTuzish(t.belgiSigmaydi, letter)));
}

void pasteRefused(QWidget* box, const DocumentTexts& t, const std::string& letter) {
    const std::string message = xabarTuzish(t.quyishRad, letter);
    // One message for one paste, however often the box validates it.
    static bool waiting = false;
    if (waiting) return;
    waiting = true;
    QPointer<QWidget> target(box);
    QTimer::singleShot(0, qApp, [target, message] {
        if (target) {
            beep();
            if (services().tell)
                services().tell(message);
            else
                RefusedLetterNote::of(target->window())->showUnder(target, QString::fromStdString(message));
        }
        waiting = false;
        if (target) target->setFocus();
    });
}

}  // namespace zenkora
