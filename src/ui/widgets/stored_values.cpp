#include "ui/widgets/stored_values.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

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
    setValue(*before);
    emit typingEnded(Typing::refused);
    return Typing::refused;
}

void StoredNumberBox::showRefused() {
    QApplication::beep();
    setFocus();
    selectAll();
}

bool StoredNumberBox::endTyping() {
    const bool unseen = std::exchange(refusalUnseen_, false);
    if (settle() != Typing::refused && !unseen) return true;
    showRefused();
    return false;
}

void StoredNumberBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !endTyping()) {
        event->accept();  // the window's OK waits for a number the box holds
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void StoredNumberBox::focusInEvent(QFocusEvent* event) {
    refusalUnseen_ = false;
    QSpinBox::focusInEvent(event);
}

void StoredNumberBox::focusOutEvent(QFocusEvent* event) {
    if (settle() == Typing::refused) {
        QApplication::beep();
        refusalUnseen_ = true;
    }
    QSpinBox::focusOutEvent(event);
}

void StoredNumberBox::hideEvent(QHideEvent* event) {
    settle();
    refusalUnseen_ = false;
    QSpinBox::hideEvent(event);
}

bool StoredNumberBox::focusNextPrevChild(bool next) {
    // A refused number keeps the box, showing what it holds instead, for another try.
    if (settle() == Typing::refused) {
        QApplication::beep();
        selectAll();
        return true;
    }
    return QSpinBox::focusNextPrevChild(next);
}

void StoredNumberBox::stepBy(int steps) {
    // A step goes on from the number the typing ended with: an emptied box steps from the
    // number it then holds, a refused one from the number it held before.
    settle();
    QSpinBox::stepBy(steps);
}

void showEveryStoredDate(QDateEdit* picker) { picker->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31)); }

}  // namespace zenkora
