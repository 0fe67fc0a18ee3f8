#pragma once
// Boxes that show a record's stored number or date as the document holds it. The range a
// box offers the user may be narrower than what a document holds; a stored value outside
// it is still shown as it is and given back as it is, so that opening a record and pressing
// OK changes nothing the user did not change.
#include <QSpinBox>
#include <optional>

class QDateEdit;

namespace zenkora {

class StoredNumberBox : public QSpinBox {
    Q_OBJECT
public:
    StoredNumberBox(const char* objectName, int min, int max, int value, QWidget* parent);

    // What the user may choose, as the window narrows or widens it.
    void setChoiceRange(int min, int max);
    void setChoiceMinimum(int min) { setChoiceRange(min, choiceMax_); }
    void setChoiceMaximum(int max) { setChoiceRange(choiceMin_, max); }
    int choiceMinimum() const { return choiceMin_; }
    int choiceMaximum() const { return choiceMax_; }

    // Shows a record's number, within the choice range or not. The box reaches it whatever
    // the choice range becomes, until it is let go.
    void showStored(int stored);
    // Lets the stored number go when the choice range holds it, so that the box follows
    // the range as the window changes it; one outside the range stays reachable.
    void letGoWithinChoice();
    // Lets the stored number go: the box holds a number of its choice range again.
    void letGo();
    bool holdsStored() const { return stored_.has_value(); }

signals:
    // The user typed into the box, even the number it already showed.
    void typedInto();

private:
    void applyRange();

    int choiceMin_;
    int choiceMax_;
    std::optional<int> stored_;
};

// Lets a date picker show every date a document holds (years 1 to 9999): a picker's own
// range begins in 1752 and would move an earlier date when the record is opened.
void showEveryStoredDate(QDateEdit* picker);

}  // namespace zenkora
