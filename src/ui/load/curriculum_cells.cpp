#include "ui/load/curriculum_cells.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QTableView>
#include <algorithm>
#include <memory>

#include "engine/load/hour_texts.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

constexpr int birinchiQator = 2;  // the first subject row
constexpr int birinchiUstun = 4;  // the first class column
constexpr int strelka = 7;        // the arrow's width
constexpr int chet = 2;           // the frame and the space beside the text

// Where the list's value and arrow stand in its box: what the box paints and what a click
// or a measure of the box asks of its style agree. Its list opens below it, as every
// drop-down's does.
class HoursBoxStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox) return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect r = option->rect;
        const QRect arrow(r.right() - chet - strelka + 1, r.top(), strelka, r.height());
        switch (part) {
        case SC_ComboBoxArrow: return arrow;
        case SC_ComboBoxEditField: return QRect(r.left() + chet, r.top(), arrow.left() - 1 - (r.left() + chet), r.height());
        case SC_ComboBoxFrame: return r;
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }
};

QStyle* hoursBoxStyle() {
    // Owned by the application, so that it outlives every box.
    static QPointer<QStyle> style;
    if (!style) {
        style = new HoursBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// Type-ahead over the hours: the keys typed in a short run are one value's text, which
// picks that value itself ("3" picks 3, never the 3,5 after it); a point stands for the
// comma, and "0" is the empty first item. A run no value begins with starts again at the
// key just typed.
class HoursTyping {
public:
    // The list position the keys typed so far name, or -1 while they only begin a value.
    int type(const QString& text) {
        if (!last_.isValid() || last_.elapsed() > QApplication::keyboardInputInterval()) typed_.clear();
        last_.start();
        QString key = text;
        key.replace(QLatin1Char('.'), QLatin1Char(','));
        typed_ = begins(typed_ + key) ? typed_ + key : begins(key) ? key : QString();
        return typed_.isEmpty() ? -1 : darsSoatBandiRaqami(s(typed_));
    }
    // Whether the keys are the hours list's: digits, the comma and the point.
    static bool takes(const QString& text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.');
        });
    }

private:
    static bool begins(const QString& typed) {
        for (int i = 0; i < soatBandlari; ++i)
            if (q(darsSoatBandi(i)).startsWith(typed)) return true;
        return false;
    }
    QString typed_;
    QElapsedTimer last_;
};

// The keys that move the current cell, which belong to the grid. Alt+Down opens the list.
bool movesTheCell(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Down: return !(key.modifiers() & Qt::AltModifier);
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: return false;
    }
}

}  // namespace

// The hours list as it stands in a cell: a value and a small arrow, drawn in the cell's
// width. A wheel turn over it scrolls the grid; only the open list takes the wheel.
class HoursBox final : public QComboBox {
public:
    explicit HoursBox(QWidget* parent) : QComboBox(parent) {
        setObjectName(QStringLiteral("ComboBox2"));
        setStyle(hoursBoxStyle());
        setMaxVisibleItems(25);
        view()->installEventFilter(this);
        for (int i = 0; i < soatBandlari; ++i) addItem(q(soatMatni(bandQiymati(i))).mid(1));
        // The open list is wider than the cell.
        view()->setMinimumWidth(56);
    }

    CurriculumCells::Yozuv yozuv;  // the record edited, with the half-hours it held at opening
    bool qaytarish = false;        // Escape: the half-hours of the opening go back

    // Wide enough for its widest value whole beside the arrow, written a pixel in.
    QSize minimumSizeHint() const override {
        int widest = 0;
        for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
        return {chet + widest + 2 + strelka + chet, QComboBox::sizeHint().height()};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    // A value typed into the cell is picked, and written, as a value chosen with the keys is.
    void keyPressEvent(QKeyEvent* event) override {
        if (!HoursTyping::takes(event->text())) return QComboBox::keyPressEvent(event);
        const int band = typing_.type(event->text());
        if (band >= 0 && band != currentIndex()) {
            setCurrentIndex(band);
            emit activated(band);
        }
    }
    // In the open list a value typed moves there; Enter or a click picks it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != view() || event->type() != QEvent::KeyPress) return QComboBox::eventFilter(watched, event);
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!HoursTyping::takes(text)) return QComboBox::eventFilter(watched, event);
        const int band = typing_.type(text);
        if (band >= 0) view()->setCurrentIndex(model()->index(band, 0));
        return true;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionComboBox o;
        initStyleOption(&o);
        const QRect r = rect();
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, this);
        p.fillRect(r, palette().base());
        p.setPen(palette().color(QPalette::Highlight));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(field.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
        const int chap = arrow.left(), markaz = arrow.center().y();
        const QPolygon uchburchak({QPoint(chap, markaz - 1), QPoint(chap + strelka - 1, markaz - 1),
                                   QPoint(chap + strelka / 2, markaz + strelka / 2 - 1)});
        p.setBrush(palette().color(QPalette::Text));
        p.drawPolygon(uchburchak);
    }
    // The grid under the resting pointer takes the turn (the open list is a window of its
    // own and takes its wheel itself).
    void wheelEvent(QWheelEvent* event) override {
        QWidget* viewport = parentWidget();
        if (!viewport) return event->ignore();
        QWheelEvent turn(mapTo(viewport, event->position()), event->globalPosition(), event->pixelDelta(),
                         event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                         event->source());
        QCoreApplication::sendEvent(viewport, &turn);
        event->setAccepted(turn.isAccepted());
    }

private:
    HoursTyping typing_;
};

CurriculumCells::CurriculumCells(QTableView* grid, Topish topish, Yozish yozish)
    : QStyledItemDelegate(grid), grid_(grid), topish_(std::move(topish)), yozish_(std::move(yozish)) {}

QComboBox* CurriculumCells::openEditor() const { return open_; }

void CurriculumCells::closeOpenEditor() {
    if (!open_) return;
    HoursBox* box = open_;
    emit commitData(box);
    emit closeEditor(box, NoHint);
}

int CurriculumCells::classColumnWidth() const {
    const HoursBox probe(nullptr);
    // The column's width without its grid line; the list covers the line too.
    return std::max(31, probe.minimumSizeHint().width() - (grid_->showGrid() ? 1 : 0));
}

int CurriculumCells::rowHeight() const { return HoursBox(nullptr).minimumSizeHint().height(); }

// The grid's cells are narrow: every text is drawn from the cell's left edge without a
// margin (its leading space is the margin) and is never shortened with an ellipsis.
void CurriculumCells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QVariant background = index.data(Qt::BackgroundRole);
    const bool selected = (option.state & QStyle::State_Selected) && !background.isValid();
    // Striped rows make the data cells a chequerboard: column + row odd takes the stripe.
    const auto* grid = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool stripe = grid && grid->alternatingRowColors() && index.row() >= birinchiQator &&
                        index.column() >= birinchiUstun && (index.row() + index.column()) % 2 == 1;
    painter->save();
    painter->fillRect(option.rect, background.isValid() ? background.value<QBrush>()
                                   : selected            ? option.palette.highlight()
                                   : stripe              ? option.palette.alternateBase()
                                                         : option.palette.base());
    painter->setFont(o.font);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text));
    painter->setClipRect(option.rect);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, o.text);
    painter->restore();
}

// What the painting above needs: the text and nothing around it.
QSize CurriculumCells::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    return {QFontMetrics(o.font).horizontalAdvance(o.text), QStyledItemDelegate::sizeHint(option, index).height()};
}

QWidget* CurriculumCells::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const Yozuv yozuv = topish_(index);
    if (yozuv.fan == 0 || yozuv.sinf == 0) return nullptr;
    auto* box = new HoursBox(parent);
    box->yozuv = yozuv;
    // A choice is written as it is made, with the keys or in the open list.
    auto* self = const_cast<CurriculumCells*>(this);
    connect(box, &QComboBox::activated, self, [self, box] { emit self->commitData(box); });
    open_ = box;
    return box;
}

void CurriculumCells::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = dynamic_cast<HoursBox*>(editor);
    if (!box) return;
    // The record, not the cell's text, gives the value shown; one the list cannot show
    // leaves the list blank until another is chosen.
    const Yozuv yozuv = topish_(index);
    if (yozuv.fan != box->yozuv.fan || yozuv.sinf != box->yozuv.sinf) return;
    box->setCurrentIndex(qiymatBandi(yozuv.qiymat));
}

void CurriculumCells::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    auto* box = dynamic_cast<HoursBox*>(editor);
    if (!box) return;
    Yozuv yozuv = box->yozuv;
    if (!box->qaytarish) {
        if (box->currentIndex() < 0) return;
        yozuv.qiymat = bandQiymati(box->currentIndex());
    }
    yozish_(index, yozuv, box->qaytarish);
}

void CurriculumCells::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Over the cell and its own grid line, and nothing of the next cell.
    editor->setGeometry(option.rect.adjusted(0, 0, grid_->showGrid() ? 1 : 0, grid_->showGrid() ? 1 : 0));
}

void CurriculumCells::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // The list that closed is no longer the one open, even before it is gone.
    if (editor == open_) open_ = nullptr;
    editor->setObjectName(QString());
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool CurriculumCells::eventFilter(QObject* watched, QEvent* event) {
    auto* box = dynamic_cast<HoursBox*>(watched);
    if (!box || event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        box->qaytarish = true;
        emit commitData(box);
        emit closeEditor(box, NoHint);
        return true;
    }
    if (!movesTheCell(*key)) return QStyledItemDelegate::eventFilter(watched, event);
    // The edit ends and the grid moves, where the list opens again; the closed list's own
    // steps through its values would change the hours of every cell passed.
    emit commitData(box);
    emit closeEditor(box, NoHint);
    QKeyEvent moved(QEvent::KeyPress, key->key(), key->modifiers());
    QCoreApplication::sendEvent(grid_, &moved);
    return true;
}

}  // namespace zenkora
