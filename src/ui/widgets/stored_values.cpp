#include "ui/widgets/stored_values.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "engine/document/document_format.h"
#include "texts/document_texts.h"

namespace zenkora {

StoredNumberBox::StoredNumberBox(const char* objectName, int min, int max, int value, QWidget* parent)
    : QSpinBox(parent), choiceMin_(min), choiceMax_(max) {
    setObjectName(objectName);
    applyRange();
    setValue(value);
    // The line edit tells of an edit before the spin box reads the new text.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!beforeTyping_) beforeTyping_ = this->value();
        typed_ = true;
        emit typedInto();
    });
    // A key no number of the box holds (a letter, a digit too many) left the box as it was.
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] {
        if (!keyText_.isEmpty()) tellRefused(keyText_);
    });
    // Heard after the spin box has read the new text (its own connection is made first):
    // a number typed over the same number changes no value, yet it is the user's.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!std::exchange(typed_, false)) return;
        QString text = lineEdit()->displayText();
        int pos = lineEdit()->cursorPosition();
        if (validate(text, pos) == QValidator::Acceptable) emit numberTyped(valueFromText(text));
    });
}

void StoredNumberBox::setChoiceRange(int min, int max) {
    choiceMin_ = min;
    choiceMax_ = max;
    applyRange();
}

void StoredNumberBox::showStored(int stored) {
    stored_ = stored;
    applyRange();
    setValue(stored);
}

void StoredNumberBox::letGoWithinChoice() {
    if (stored_ && *stored_ >= choiceMin_ && *stored_ <= std::max(choiceMin_, choiceMax_)) letGo();
}

void StoredNumberBox::letGo() {
    stored_.reset();
    applyRange();
}

void StoredNumberBox::applyRange() {
    // A maximum below the minimum leaves the minimum alone, as a spin box's own range does.
    int lo = choiceMin_, hi = std::max(choiceMin_, choiceMax_);
    if (stored_) {
        lo = std::min(lo, *stored_);
        hi = std::max(hi, *stored_);
    }
    setRange(lo, hi);
}

QValidator::State StoredNumberBox::validate(QString& text, int& pos) const {
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state != QValidator::Invalid) return state;
    // Nine digits at most: the number is read into an int when the typing ends.
    static const QRegularExpression typedNumber(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString number = text.trimmed();
    if (!typedNumber.match(number).hasMatch() || (number.startsWith(u'-') && minimum() >= 0))
        return QValidator::Invalid;
    return QValidator::Intermediate;
}

StoredNumberBox::Typing StoredNumberBox::settle() {
    const std::optional<int> before = std::exchange(beforeTyping_, std::nullopt);
    if (!before) return Typing::number;
    if (cleanText().isEmpty()) {
        emit typingEnded(Typing::empty);
        if (cleanText().isEmpty()) setValue(*before);
        return Typing::empty;
    }
    QString text = lineEdit()->displayText();
    int pos = lineEdit()->cursorPosition();
    if (validate(text, pos) == QValidator::Acceptable) {
        interpretText();
        emit typingEnded(Typing::number);
        return Typing::number;
    }
    refusedText_ = cleanText();
    setValue(*before);
    emit typingEnded(Typing::refused);
    return Typing::refused;
}

void StoredNumberBox::tellRefused(const QString& typed, bool beep) {
    const DocumentTexts* t = refusalServices().texts;
    QString why;
    if (t) {
        const std::string range = xabarTuzish(t->sonOraligi, std::to_string(minimum()), std::to_string(maximum()));
        why = QString::fromStdString(xabarTuzish(t->sonRad, range, typed.toStdString()));
    }
    refusalTold(this, why, beep);
}

bool StoredNumberBox::endTyping() {
    const bool left = leftRefusal_.take();
    const Typing how = settle();
    if (how != Typing::refused && !left) return true;
    bringBackRefused(this);
    tellRefused(refusedText_, how == Typing::refused);
    return false;
}

void StoredNumberBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !endTyping()) {
        event->accept();  // the window's OK waits for a number the box holds
        return;
    }
    const QString before = std::exchange(keyText_, event->text());
    QSpinBox::keyPressEvent(event);
    keyText_ = before;
}

void StoredNumberBox::focusInEvent(QFocusEvent* event) {
    leftRefusal_.forget();  // the user is back on the number the box kept
    QSpinBox::focusInEvent(event);
}

void StoredNumberBox::focusOutEvent(QFocusEvent* event) {
    // A click on the window's OK takes the focus before the button reports the click: the
    // refusal is kept for the OK to ask about.
    if (settle() == Typing::refused) {
        tellRefused(refusedText_);
        leftRefusal_.left(true);
    }
    QSpinBox::focusOutEvent(event);
}

void StoredNumberBox::hideEvent(QHideEvent* event) {
    // Hidden with its page, the box stays in an open window: it says so as leaving it does,
    // and the window's OK still asks. A window that closes drops the typing quietly.
    const bool refused = settle() == Typing::refused;
    if (window()->isVisible()) {
        if (refused) tellRefused(refusedText_);
        leftRefusal_.left(refused);
    } else {
        leftRefusal_.forget();
    }
    QSpinBox::hideEvent(event);
}

bool StoredNumberBox::focusNextPrevChild(bool next) {
    // A refused number keeps the box, showing what it held instead, for another try.
    if (settle() == Typing::refused) {
        selectAll();
        tellRefused(refusedText_);
        return true;
    }
    return QSpinBox::focusNextPrevChild(next);
}

void StoredNumberBox::stepBy(int steps) {
    // A step goes on from the number the typing ended with: an emptied box steps from the
    // number it then holds, a refused one from the number it held before.
    if (settle() == Typing::refused) tellRefused(refusedText_);
    QSpinBox::stepBy(steps);
}

void showEveryStoredDate(QDateEdit* picker) { picker->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31)); }

}  // namespace zenkora
