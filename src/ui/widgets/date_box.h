#pragma once
// The date box of every window: a date picker that takes the date the user types. Qt's
// own picker edits one section at a time and keeps the other digits of the old date, so a
// whole date typed over a selection, or typed without separators, came out as another
// date. This box reads what is typed itself, always as day, month, year, and judges the
// date when the typing ends: parts typed one after another are kept as typed until then,
// so that a day the shown month lacks waits for the month typed after it.
#include <QDate>
#include <QDateEdit>
#include <QString>

#include "ui/widgets/refusal_note.h"

namespace zenkora {

// The date a typed text names, day first: "12.03.2017", "12/3/2017", "12-03-2017" or
// "12032017". A text of the day alone ("12", or day and month "12.03", "1203") keeps the
// rest of `oldin`. Invalid (a null QDate) when the text names no date; a year is four digits.
QDate typedDate(const QString& text, const QDate& oldin);

class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // Ends the user's typing, as leaving the box does: the box takes the date typed, or
    // keeps the one from before when the text names none and, when `tell`, says so (a
    // beep, its date selected). False when the text named no date.
    bool endTyping(bool tell = true);

    // Asked by every way its window stores the date (Enter, a click on OK, a save button).
    // Ends the typing as leaving the box does, and is false when that typing named no date,
    // or when the box was left on such a typing and the user has not come back to it since:
    // a click on OK takes the focus from the box before the button reports the click. Then
    // the box, on whichever page of its window it stands, takes the focus back with its old
    // date selected, and the window stores nothing.
    bool readyToStore();

signals:
    // The typing ended on a text that names no date: the box beeped and kept its date.
    void dateRefused();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Typing { none, whole, section };

    // The text as the user types it: the whole date, or its sections one after another.
    void startWhole();
    void startSection(int section);
    // The section typing goes on in `section`: what was typed in the one before stays.
    void moveTo(int section);
    // Shows what is typed and holds the date it names, or the date from before typing when
    // it names none, so that whoever reads the box meanwhile reads what the user sees.
    void showTyped();
    QString typedText() const;
    // The section (0 day, 1 month, 2 year) at position `pos` of the shown text.
    int sectionAt(int pos) const;
    bool wholeSelected() const;
    void selectSection(int section);
    // Tells the user why the typing `refusedText_` was refused.
    void tellRefused(bool beep = true);

    Typing typing_ = Typing::none;
    QString buffer_;
    int section_ = 0;
    QString sections_;  // the text the section typing writes into: what it typed so far
    bool sectionTyped_ = false;  // the current section holds `buffer_` rather than its old digits
    QDate before_;
    bool ownChange_ = false;
    bool movedOn_ = false;  // a filled section has just moved on to the next
    QString refusedText_;  // the typing refused last
    LeftRefusal leftRefusal_;
};

}  // namespace zenkora
