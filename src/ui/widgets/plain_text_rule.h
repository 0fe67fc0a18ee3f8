#pragma once
// The document's text rule on a multi-line text field: what the document cannot hold is
// left out as it is typed and a paste holding it is refused whole, with the same
// messages as the line edits show, and the text keeps within the field's capacity.
class QPlainTextEdit;

namespace zenkora {

struct DocumentTexts;

// `sigim` > 0 is the field's capacity in characters.
void kupQatorliMatnQoidasi(QPlainTextEdit* field, const DocumentTexts& t, int sigim = 0);
// Changes the capacity of a field under the rule: a window widens it to show a stored text
// longer than it lets the user type, whole, and narrows it again when the record goes.
void kupQatorliMatnSigimi(QPlainTextEdit* field, int sigim);

}  // namespace zenkora
