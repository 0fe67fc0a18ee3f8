/*
 * Records which watched fields the user touched by connecting each box's signals to mark(), and
 * passes typed or spun numbers on as numberGiven. While a ProgramSets is alive, programSets_ is
 * above zero and value changes the program makes are not counted. opened() clears the marks and
 * remembers each number box's value, which typingEnded() puts back when the user leaves a box
 * empty.
 */
#include "ui/widgets/user_edits.h"

#include <QComboBox>

namespace zenkora {

void UserEdits::watch(StoredNumberBox* box) {
    numberBoxes_.push_back(box);
    // Only the first typedInto of one typing records whether the box was already edited;
    // typingEnded takes that entry out again.
    connect(box, &StoredNumberBox::typedInto, this, [this, box] {
        if (!editedBeforeTyping_.contains(box)) editedBeforeTyping_.insert(box, edited(box));
        mark(box);
    });
    connect(box, &QSpinBox::valueChanged, this, [this, box](int number) {
        if (programSets_ != 0) return;
        mark(box);
        emit numberGiven(box, number);
    });
    connect(box, &StoredNumberBox::numberTyped, this, [this, box](int number) { emit numberGiven(box, number); });
    connect(box, &StoredNumberBox::typingEnded, this,
            [this, box](StoredNumberBox::Typing how) { typingEnded(box, how); });
}

void UserEdits::watch(QComboBox* box) {
    connect(box, &QComboBox::activated, this, [this, box] { mark(box); });
}

bool UserEdits::endTyping() {
    for (StoredNumberBox* box : numberBoxes_)
        if (!box->endTyping()) return false;
    return true;
}

void UserEdits::mark(const QObject* field) { edited_.insert(field); }

void UserEdits::opened() {
    edited_.clear();
    editedBeforeTyping_.clear();
    for (StoredNumberBox* box : numberBoxes_) shownAtOpening_.insert(box, box->value());
}

void UserEdits::typingEnded(StoredNumberBox* box, StoredNumberBox::Typing how) {
    // take() gives false for a box with no entry.
    const bool before = editedBeforeTyping_.take(box);
    if (how == StoredNumberBox::Typing::empty) {
        // Each record keeps its own number: the box shows the shown record's again.
        edited_.remove(box);
        if (shownAtOpening_.contains(box)) {
            // Held so that the valueChanged from setValue is not counted as the user's.
            const ProgramSets back(*this);
            box->setValue(shownAtOpening_.value(box));
        }
        emit numberGiven(box, std::nullopt);
    } else if (how == StoredNumberBox::Typing::refused && !before) {
        edited_.remove(box);
        emit numberGiven(box, std::nullopt);
    }
}

}  // namespace zenkora
