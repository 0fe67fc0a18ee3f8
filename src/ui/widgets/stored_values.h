#pragma once
// Boxes that show a record's stored number or date as the document holds it. The range a
// box offers the user may be narrower than what a document holds; a stored value outside
// it is still shown as it is and given back as it is, so that opening a record and pressing
// OK changes nothing the user did not change.
#include <QSpinBox>
#include <optional>

#include "ui/widgets/refusal_note.h"

class QFocusEvent;
class QHideEvent;
class QKeyEvent;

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

    // How the user's typing in the box ended.
    enum class Typing {
        number,   // a number the box holds: the user's
        empty,    // the box left empty: no number of the user's
        refused,  // a number outside the range: the box holds again what it held before
    };

    // Ends the user's typing, as leaving the box does, before a window reads the box. A
    // number outside the range keeps the window's OK waiting: the box shows the number it
    // held before instead, selected, and tells why. A refusal the user left behind (a click
    // on OK takes the focus first, a page switched) is shown here once more, so that every
    // way to OK sees it before anything is stored. False when refused.
    bool endTyping();

signals:
    // The user typed into the box, even the number it already showed.
    void typedInto();
    // The text the user typed is a number the box takes, even the one it already held.
    void numberTyped(int number);
    // The typing ended. An empty box holds the number it held before the typing, unless
    // whoever hears this gives it another.
    void typingEnded(StoredNumberBox::Typing how);

protected:
    // A number past the range stays as typed until the typing ends, as one below it does:
    // Qt's own spin box throws away the key that takes it past its maximum.
    QValidator::State validate(QString& text, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;

private:
    void applyRange();
    // Ends the typing and judges the text: Qt's spin box would silently put back the
    // number it held last, or have a window read that number while it shows another.
    Typing settle();
    // Tells the user why the number `typed` was refused.
    void tellRefused(const QString& typed, bool beep = true);


    int choiceMin_;
    int choiceMax_;
    std::optional<int> stored_;
    std::optional<int> beforeTyping_;  // while the user types: the number held before
    QString refusedText_;              // the typing refused last
    QString keyText_;                  // the key being handled, while it is
    LeftRefusal leftRefusal_;
    bool typed_ = false;               // the text changes by the user's typing
};

// Lets a date picker show every date a document holds (years 1 to 9999): a picker's own
// range begins in 1752 and would move an earlier date when the record is opened.
void showEveryStoredDate(QDateEdit* picker);

}  // namespace zenkora
