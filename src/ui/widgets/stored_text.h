#pragma once
// A record's text in an editor's field. A document made by another tool or by hand may
// hold a text longer than the field lets the user type, or characters that the typing
// rule turns into others (the curly apostrophes become '): the field shows such a text
// whole, and the record gets it back exactly as read until the user changes what the
// field shows. While the record is shown the field takes as many characters as its text
// has, so an edit never loses the end of a text the user sees.
#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace zenkora {

void showStoredText(QLineEdit* field, const std::string& stored);
void showStoredText(QPlainTextEdit* field, const std::string& stored);

// What the record keeps: the text as read while the field still shows just it, else
// the field's text.
std::string storedText(const QLineEdit* field);
std::string storedText(const QPlainTextEdit* field);

// Leaves the record: the field keeps what it shows within its own capacity again.
void forgetStoredText(QLineEdit* field);
// Leaves the record and empties the field.
void clearStoredText(QLineEdit* field);
void clearStoredText(QPlainTextEdit* field);

}  // namespace zenkora
