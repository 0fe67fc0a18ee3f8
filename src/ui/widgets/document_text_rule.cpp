#include "ui/widgets/document_text_rule.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

#include "engine/document/document_text_rule.h"
#include "ui/widgets/letter_refusal.h"
#include "ui/widgets/plain_text_rule.h"

namespace zenkora {

namespace {

// Code points, so that one typed letter outside the Basic Multilingual Plane counts as one.
int belgilar(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

// A key's text that is a command (Enter, Tab, Ctrl+A's control character) is the box's
// own business; only letters are judged.
bool harflar(const QString& text) {
    if (text.isEmpty()) return false;
    for (char32_t c : text.toUcs4())
        if (QChar::category(c) == QChar::Other_Control) return false;
    return true;
}

// Whether a memo with a capacity has room for `text` typed over its selection; a key that
// makes the text no longer is always taken.
bool sigadi(QObject* box, const QString& text) {
    auto* memo = qobject_cast<QPlainTextEdit*>(box);
    if (!memo) return true;
    const int sigim = memoCapacity(memo);
    if (sigim <= 0) return true;
    const qsizetype keyin = memo->toPlainText().size() - memo->textCursor().selectedText().size() + text.size();
    return keyin <= sigim || text.size() <= memo->textCursor().selectedText().size();
}

class TypedKeys : public QObject {
public:
    TypedKeys(QWidget* box, const DocumentTexts& t) : QObject(box), t_(t) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A shortcut (Ctrl+Z) may carry its letter as text; Ctrl with Alt is AltGr, which types.
            const Qt::KeyboardModifiers m = key->modifiers();
            const bool altGr = (m & Qt::ControlModifier) && (m & Qt::AltModifier);
            if ((m & (Qt::ControlModifier | Qt::MetaModifier)) && !altGr) return false;
            const QString typed = key->text();
            // A new line is a character of the memo too.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return !sigadi(watched, QStringLiteral("\n"));
            if (!harflar(typed)) return false;
            const QString kept = judged(watched, typed);
            if (kept.isNull()) return true;
            if (kept == typed) return false;
            // The same key with the text the document keeps, which the box then takes as typed.
            QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), kept, key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(watched, &changed);
            return true;
        }
        if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            const QString typed = input->commitString();
            if (!harflar(typed)) return false;
            const QString kept = judged(watched, typed);
            if (kept.isNull()) return true;
            if (kept == typed) return false;
            QInputMethodEvent changed(input->preeditString(), input->attributes());
            changed.setCommitString(kept, input->replacementStart(), input->replacementLength());
            QCoreApplication::sendEvent(watched, &changed);
            return true;
        }
        return false;
    }

private:
    // What the box is to take for `typed`; a null text when it takes nothing. A key that
    // brings several characters (an input method's word) is refused whole for one of them.
    QString judged(QObject* watched, const QString& typed) const {
        const HujjatMatni r = hujjatMatniga(typed.toStdString());
        if (!r.radEtilgan.empty()) {
            typedLetterRefused(qobject_cast<QWidget*>(watched), t_, r.radEtilgan);
            return {};
        }
        const QString kept = QString::fromStdString(r.matn);
        if (!sigadi(watched, kept)) return {};
        return kept;
    }

    const DocumentTexts& t_;
};

}  // namespace

void typedKeysRule(QWidget* box, const DocumentTexts& t) {
    if (box) new TypedKeys(box, t);
}

QString qushilganQism(const QString& eski, const QString& yangi) {
    const qsizetype n = std::min(eski.size(), yangi.size());
    qsizetype boshi = 0;
    while (boshi < n && eski[boshi] == yangi[boshi]) ++boshi;
    qsizetype oxiri = 0;
    while (oxiri < n - boshi && eski[eski.size() - 1 - oxiri] == yangi[yangi.size() - 1 - oxiri]) ++oxiri;
    return yangi.mid(boshi, yangi.size() - boshi - oxiri);
}

HujjatMatniQoidasi::HujjatMatniQoidasi(const DocumentTexts& t, QWidget* field)
    : QValidator(field), t_(t), field_(field) {
    QLineEdit* line = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field)) line = combo->lineEdit();
    if (!line) return;
    typedKeysRule(field, t);
    // The line edit has already changed its text when it asks; what it held before is kept here.
    oldingi_ = line->text();
    connect(line, &QLineEdit::textChanged, this, [this](const QString& matn) { oldingi_ = matn; });
}

QValidator::State HujjatMatniQoidasi::validate(QString& input, int& pos) const {
    // Invalid leaves the line as it was, selection and undo history with it; an editable
    // box then completes nothing either. The change is judged by what it brings, so that a
    // text shown from the document is never the reason a key is refused.
    const QString qushilgan = qushilganQism(oldingi_, input);
    const std::string radEtilgan = hujjatMatniga(qushilgan.toStdString()).radEtilgan;
    if (!radEtilgan.empty()) {
        if (field_ && belgilar(qushilgan) > 1)
            pasteRefused(field_, t_, radEtilgan);
        else if (field_)
            typedLetterRefused(field_, t_, radEtilgan);
        return Invalid;
    }
    const HujjatMatni r = hujjatMatniga(input.toStdString());
    const QString kept = QString::fromStdString(r.matn);
    if (kept != input) {
        // The cursor stays behind what was typed, less what was left out.
        pos = std::clamp<int>(pos - static_cast<int>(input.size() - kept.size()), 0, static_cast<int>(kept.size()));
        input = kept;
    }
    return Acceptable;
}

void hujjatMatniQoidasi(QLineEdit* field, const DocumentTexts& t, int sigim) {
    if (!field) return;
    field->setValidator(new HujjatMatniQoidasi(t, field));
    if (sigim > 0) field->setMaxLength(sigim);
}

void hujjatMatniQoidasi(QComboBox* field, const DocumentTexts& t, int sigim) {
    if (!field || !field->isEditable()) return;
    field->setValidator(new HujjatMatniQoidasi(t, field));
    if (sigim > 0) field->lineEdit()->setMaxLength(sigim);
}

void hujjatMatniQoidasi(QPlainTextEdit* field, const DocumentTexts& t) {
    if (!field) return;
    typedKeysRule(field, t);
    // What gets past the keys (a paste, a drop) is mended after the change.
    auto oldingi = std::make_shared<QString>(field->toPlainText());
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, &t, oldingi] {
        const QString matn = field->toPlainText();
        QStringList qatorlar = matn.split('\n');
        std::string radEtilgan;
        for (QString& qator : qatorlar) {
            const HujjatMatni r = hujjatMatniga(qator.toStdString());
            if (radEtilgan.empty()) radEtilgan = r.radEtilgan;
            qator = QString::fromStdString(r.matn);
        }
        const bool quyish = !radEtilgan.empty() && belgilar(qushilganQism(*oldingi, matn)) > 1;
        const QString kept = quyish ? *oldingi : qatorlar.join('\n');
        if (kept == matn) {
            *oldingi = matn;
            return;
        }
        // The cursor stays behind what was typed, less what was left out; after a refused
        // paste, where the paste began.
        int pos = field->textCursor().position() - static_cast<int>(matn.size() - kept.size());
        if (quyish) {
            pos = 0;
            while (pos < kept.size() && pos < matn.size() && kept[pos] == matn[pos]) ++pos;
        }
        *oldingi = kept;
        {
            const QSignalBlocker quiet(field);
            field->setPlainText(kept);
        }
        QTextCursor c = field->textCursor();
        c.setPosition(std::clamp<int>(pos, 0, static_cast<int>(kept.size())));
        field->setTextCursor(c);
        if (quyish)
            pasteRefused(field, t, radEtilgan);
        else if (!radEtilgan.empty())
            typedLetterRefused(field, t, radEtilgan);
    });
}

HujjatMatniDelegati::HujjatMatniDelegati(const DocumentTexts& t, QObject* parent, int sigim)
    : QStyledItemDelegate(parent), t_(t), sigim_(sigim) {}

QWidget* HujjatMatniDelegati::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    hujjatMatniQoidasi(qobject_cast<QLineEdit*>(editor), t_, sigim_);
    return editor;
}

}  // namespace zenkora
