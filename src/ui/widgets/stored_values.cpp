#include "ui/widgets/stored_values.h"

#include <QDateEdit>
#include <QLineEdit>
#include <algorithm>

namespace zenkora {

StoredNumberBox::StoredNumberBox(const char* objectName, int min, int max, int value, QWidget* parent)
    : QSpinBox(parent), choiceMin_(min), choiceMax_(max) {
    setObjectName(objectName);
    applyRange();
    setValue(value);
    connect(lineEdit(), &QLineEdit::textEdited, this, &StoredNumberBox::typedInto);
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

void showEveryStoredDate(QDateEdit* picker) { picker->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31)); }

}  // namespace zenkora
