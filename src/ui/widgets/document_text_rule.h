#pragma once
// The document's text rule on the text fields of the windows: the Uzbek apostrophe forms
// become ', a typed character the document cannot hold is refused with a short message
// naming it, a paste holding such a character is refused whole with a message the user
// must answer (a word losing letters from its middle would go unnoticed), and a field of
// fixed capacity takes no more characters than the document keeps. The rule itself is the engine's (hujjatMatniga); this only
// attaches it, so every window uses the same one.
#include <QStyledItemDelegate>
#include <QValidator>

#include <QString>
#include <functional>
#include <string>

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

// Tells the user that a paste into `field` was refused because of `belgi` (UTF-8): the
// program's message dialog, once the paste has been undone.
void quyishRadEtildi(QWidget* field, const DocumentTexts& t, const std::string& belgi);

// How the program tells of a refused paste: the main window gives its message dialog
// here while it lives. Without one the refusal shows as a tooltip under the field.
using PasteRefusalNotice = std::function<void(const std::string& message)>;
void setPasteRefusalNotice(PasteRefusalNotice notice);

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
