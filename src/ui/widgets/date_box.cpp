#include "ui/widgets/date_box.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStringList>

#include "engine/document/document_format.h"
#include "texts/document_texts.h"

namespace zenkora {

namespace {

bool isSeparator(QChar c) { return c == u'.' || c == u'/' || c == u'-'; }

bool allDigits(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return !s.isEmpty();
}

// The spans of the day, month and year in a shown date: whatever stands between its
// separators.
struct Span {
    int start = 0, length = 0;
};

Span sectionSpan(const QString& shown, int section) {
    int start = 0, k = 0;
    for (int i = 0; i <= shown.size(); ++i) {
        if (i < shown.size() && shown.at(i).isDigit()) continue;
        if (k == section) return {start, i - start};
        ++k;
        start = i + 1;
    }
    return {static_cast<int>(shown.size()), 0};
}

}  // namespace

QDate typedDate(const QString& text, const QDate& oldin) {
    const QString t = text.trimmed();
    QStringList parts;
    if (allDigits(t)) {
        // Without separators the length says which parts are there.
        switch (t.size()) {
        case 1:
        case 2: parts = {t}; break;
        case 4: parts = {t.left(2), t.mid(2)}; break;
        case 8: parts = {t.left(2), t.mid(2, 2), t.mid(4)}; break;
        default: return {};
        }
    } else {
        QString part;
        for (QChar c : t) {
            if (isSeparator(c)) {
                parts << part;
                part.clear();
            } else {
                part += c;
            }
        }
        if (!part.isEmpty() || parts.isEmpty()) parts << part;  // "12.03." ends at its separator
    }
    if (parts.size() > 3) return {};
    for (int i = 0; i < parts.size(); ++i) {
        const int width = parts[i].size();
        if (!allDigits(parts[i]) || (i < 2 ? width > 2 : width != 4)) return {};
    }
    if (parts.size() < 3 && !oldin.isValid()) return {};
    const int day = parts[0].toInt();
    const int month = parts.size() > 1 ? parts[1].toInt() : oldin.month();
    const int year = parts.size() > 2 ? parts[2].toInt() : oldin.year();
    if (year < 1) return {};
    const QDate d(year, month, day);
    return d.isValid() ? d : QDate();
}

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // A click into the text while the sections are typed moves the typing there: Qt's
    // picker would read the half-typed text as its own and put its old date back.
    lineEdit()->installEventFilter(this);
    // A date set by the program while the user was typing replaces what was typed.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!ownChange_) {
            typing_ = Typing::none;
            buffer_.clear();
            leftRefusal_.forget();
        }
    });
}

QValidator::State DateBox::validate(QString& input, int& pos) const {
    // What is being typed is judged when the typing ends. Qt's picker checks every text the
    // box shows, and would meanwhile turn a day the shown month lacks into its last day.
    if (typing_ != Typing::none) return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

int DateBox::sectionAt(int pos) const {
    const QString shown = lineEdit()->text();
    int k = 0;
    for (int i = 0; i < pos && i < shown.size(); ++i)
        if (!shown.at(i).isDigit()) ++k;
    return std::min(k, 2);
}

bool DateBox::wholeSelected() const {
    const QLineEdit* e = lineEdit();
    if (!e->hasSelectedText()) return false;
    for (QChar c : e->selectedText())
        if (!c.isDigit()) return true;  // the selection reaches over a separator
    return false;
}

void DateBox::selectSection(int section) {
    static constexpr Section sections[] = {DaySection, MonthSection, YearSection};
    setSelectedSection(sections[std::clamp(section, 0, 2)]);
}

void DateBox::startWhole() {
    before_ = date();
    typing_ = Typing::whole;
    buffer_.clear();
}

void DateBox::startSection(int section) {
    before_ = date();
    typing_ = Typing::section;
    sections_ = lineEdit()->text();
    section_ = section;
    sectionTyped_ = false;
    buffer_.clear();
}

void DateBox::moveTo(int section) {
    if (sectionTyped_) {
        // A day or month of one digit is that day or month, as Qt's own picker shows it.
        if (buffer_.size() == 1 && section_ < 2) buffer_.prepend(u'0');
        sections_ = typedText();
    }
    section_ = std::clamp(section, 0, 2);
    sectionTyped_ = false;
    buffer_.clear();
    showTyped();
}

QString DateBox::typedText() const {
    if (typing_ != Typing::section) return buffer_;
    if (!sectionTyped_) return sections_;
    const Span span = sectionSpan(sections_, section_);
    return QString(sections_).replace(span.start, span.length, buffer_);
}

void DateBox::showTyped() {
    const QString text = typedText();
    QDate d = typedDate(text, before_);
    if (!d.isValid() || d < minimumDate() || d > maximumDate()) d = before_;
    ownChange_ = true;
    setDate(d);
    ownChange_ = false;
    QLineEdit* e = lineEdit();
    const QSignalBlocker quiet(e);  // the text is ours to show, not Qt's picker's to read
    e->setText(text);
    if (typing_ != Typing::section) {
        e->setCursorPosition(static_cast<int>(text.size()));
    } else {
        const Span span = sectionSpan(sections_, section_);
        if (sectionTyped_)
            e->setCursorPosition(span.start + static_cast<int>(buffer_.size()));
        else
            e->setSelection(span.start, span.length);  // the section the next digit goes into
    }
}

bool DateBox::endTyping(bool tell) {
    if (typing_ == Typing::none) return true;
    const QString text = typedText();
    const QDate typed = typedDate(text, before_);
    const bool named = typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    const Typing typing = std::exchange(typing_, Typing::none);
    buffer_.clear();
    ownChange_ = true;
    setDate(named ? typed : before_);
    ownChange_ = false;
    const int last = typing == Typing::section ? section_ : 2;
    QLineEdit* e = lineEdit();
    {
        const QSignalBlocker quiet(e);
        e->setText(textFromDateTime(dateTime()));
    }
    if (named) {
        // Tab goes on from the section typed last, as after Qt's own typing.
        selectSection(last);
    } else {
        refusedText_ = text;
        if (tell) {
            e->selectAll();
            tellRefused();
            emit dateRefused();
        }
    }
    return named;
}

void DateBox::tellRefused(bool beep) {
    const DocumentTexts* t = refusalServices().texts;
    refusalTold(this, t ? QString::fromStdString(xabarTuzish(t->sanaRad, refusedText_.toStdString())) : QString(), beep);
}

bool DateBox::readyToStore() {
    const bool left = leftRefusal_.take();
    const bool refusedNow = !endTyping(false);
    if (!left && !refusedNow) return true;
    bringBackRefused(this);
    lineEdit()->selectAll();
    tellRefused(refusedNow);
    if (refusedNow) emit dateRefused();
    return false;
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    const bool movedOn = std::exchange(movedOn_, false);
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->matches(QKeySequence::Paste)) {
        endTyping(false);  // the date pasted replaces what was typed
        const QDate d = typedDate(QApplication::clipboard()->text(), date());
        if (d.isValid() && d >= minimumDate() && d <= maximumDate()) setDate(d);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {  // a date box is never left without its date
        event->accept();
        return;
    }
    const int key = event->key();
    if (!command && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        if (typing_ == Typing::none) {
            if (wholeSelected())
                startWhole();
            else
                startSection(sectionAt(lineEdit()->hasSelectedText() ? lineEdit()->selectionStart()
                                                                     : lineEdit()->cursorPosition()));
        } else if (key == Qt::Key_Backspace) {
            buffer_.chop(1);
        } else {
            buffer_.clear();
        }
        sectionTyped_ = true;
        showTyped();
        event->accept();
        return;
    }
    if (!command && key == Qt::Key_Escape && typing_ != Typing::none) {
        typing_ = Typing::none;
        buffer_.clear();
        ownChange_ = true;
        setDate(before_);
        ownChange_ = false;
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
        event->accept();
        return;
    }
    if (!command && (key == Qt::Key_Return || key == Qt::Key_Enter) && !endTyping()) {
        event->accept();  // the window's OK waits for a date
        return;
    }
    if (!command && (key == Qt::Key_Left || key == Qt::Key_Right) && typing_ == Typing::section) {
        moveTo(section_ + (key == Qt::Key_Left ? -1 : 1));
        event->accept();
        return;
    }
    const QString text = event->text();
    const QChar c = text.size() == 1 ? text.at(0) : QChar();
    if (command || c.isNull() || !c.isPrint()) {
        endTyping();
        QDateEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool digit = c >= u'0' && c <= u'9';
    if (!digit && !isSeparator(c)) {  // no date holds it
        const DocumentTexts* t = refusalServices().texts;
        refusalTold(this, t ? QString::fromStdString(xabarTuzish(t->sanaBelgisi, text.toStdString())) : QString());
        return;
    }
    // A section filled moves on by itself; the separator typed after it is that same step.
    if (!digit && movedOn) return;
    if (typing_ == Typing::none) {
        QLineEdit* e = lineEdit();
        const int at = sectionAt(e->hasSelectedText() ? e->selectionStart() : e->cursorPosition());
        if (wholeSelected()) {
            startWhole();
        } else if (digit) {
            startSection(at);
        } else {
            selectSection(at + 1);  // a separator moves on, as a typed date does
            return;
        }
    }
    if (typing_ == Typing::whole) {
        if (buffer_.size() < 12) buffer_ += c;
        showTyped();
        return;
    }
    if (!digit) {
        if (section_ < 2) moveTo(section_ + 1);
        return;
    }
    if (!sectionTyped_) {
        sectionTyped_ = true;
        buffer_.clear();
    }
    const int width = section_ == 2 ? 4 : 2;
    if (buffer_.size() >= width) return;  // a full year takes no more digits
    buffer_ += c;
    showTyped();
    // A full day or month moves on, and so does one that no further digit can make a day
    // or month ("4", "2"), as in Qt's own picker.
    const bool full = buffer_.size() >= width || (section_ == 0 && c > u'3') || (section_ == 1 && c > u'1');
    if (full && section_ < 2) {
        moveTo(section_ + 1);
        movedOn_ = true;
    }
}

void DateBox::focusInEvent(QFocusEvent* event) {
    leftRefusal_.forget();  // the user is back on the date the box kept
    QDateEdit::focusInEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    // A click on the window's OK takes the focus before the button reports the click: the
    // refusal is kept for the OK to ask about.
    leftRefusal_.left(!endTyping());
    QDateEdit::focusOutEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    endTyping();
    QDateEdit::mousePressEvent(event);
}

void DateBox::hideEvent(QHideEvent* event) {
    // Hidden with its page, the box stays in an open window: it says so as leaving it does,
    // and the window's OK still asks. A window that closes drops the typing quietly.
    const bool open = window()->isVisible();
    const bool named = endTyping(open);
    if (open)
        leftRefusal_.left(!named);
    else
        leftRefusal_.forget();
    QDateEdit::hideEvent(event);
}

bool DateBox::focusNextPrevChild(bool next) {
    // A text that names no date keeps the box, on its old date selected, for another try.
    if (!endTyping()) return true;
    return QDateEdit::focusNextPrevChild(next);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && typing_ != Typing::none) {
        const QEvent::Type type = event->type();
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
        if (mouse && typing_ == Typing::section) {
            if (type == QEvent::MouseButtonPress)
                moveTo(sectionAt(lineEdit()->cursorPositionAt(static_cast<QMouseEvent*>(event)->position().toPoint())));
            return true;
        }
        if (type == QEvent::MouseButtonPress) endTyping();  // a whole date is judged before the click
    }
    return QDateEdit::eventFilter(watched, event);
}

}  // namespace zenkora
