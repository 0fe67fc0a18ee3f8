#pragma once
// The document's text rule on the text fields of the windows: the Uzbek apostrophe forms
// become ', a typed character the document cannot hold is refused and a paste holding one
// is refused whole, each told as letter_refusal.h tells it, and a field of fixed capacity
// takes no more characters than the document keeps. A refused key leaves the field exactly
// as it was: its text, selection, cursor and undo history. The rule itself is the engine's
// (hujjatMatniga); this only attaches it, so every window uses the same one.
#include <QStyledItemDelegate>
#include <QValidator>

#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace zenkora {

struct DocumentTexts;

class HujjatMatniQoidasi : public QValidator {
    Q_OBJECT
public:
    HujjatMatniQoidasi(const DocumentTexts& t, QWidget* field);
    State validate(QString& input, int& pos) const override;

private:
    const DocumentTexts& t_;
    QWidget* field_;
    QString oldingi_;  // the field's text before the change being validated
};

// What a change of a text inserted: the part of `yangi` between what it shares with
// `eski` at its start and at its end. More than one character at once is a paste (or a
// drop), never a key.
QString qushilganQism(const QString& eski, const QString& yangi);

// Judges each key typed into `box` before the box takes it: a letter the document cannot
// hold never reaches the box and is told, an apostrophe form reaches it as ' (so that the
// box's own undo takes it like any other key), and a memo with a capacity takes no key
// that would pass it. Every hujjatMatniQoidasi below watches its box's keys so.
void typedKeysRule(QWidget* box, const DocumentTexts& t);

// Attaches the rule to a line edit or an editable combo box; `sigim` > 0 is the field's
// capacity in characters.
void hujjatMatniQoidasi(QLineEdit* field, const DocumentTexts& t, int sigim = 0);
void hujjatMatniQoidasi(QComboBox* field, const DocumentTexts& t, int sigim = 0);
// A memo of one entry a line: the rule holds line by line, the line breaks stay.
void hujjatMatniQoidasi(QPlainTextEdit* field, const DocumentTexts& t);

// A table's cell editors with the rule: set it as the table's (or a column's) delegate.
class HujjatMatniDelegati : public QStyledItemDelegate {
    Q_OBJECT
public:
    HujjatMatniDelegati(const DocumentTexts& t, QObject* parent, int sigim = 0);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const DocumentTexts& t_;
    int sigim_;
};

}  // namespace zenkora
