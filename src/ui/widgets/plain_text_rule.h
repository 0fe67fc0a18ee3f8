#pragma once
// The document's text rule on a multi-line text field: a key the document cannot hold, or
// one past the field's capacity, never reaches it; a paste holding such a letter is refused
// whole, told as the line edits tell it, and the text keeps within the field's capacity.
class QPlainTextEdit;

namespace zenkora {

struct DocumentTexts;

// `sigim` > 0 is the field's capacity in characters.
void kupQatorliMatnQoidasi(QPlainTextEdit* field, const DocumentTexts& t, int sigim = 0);
// The capacity the rule keeps the field within now (0: none). A record whose stored text
// is longer raises it while the record is shown (stored_text.h).
int memoCapacity(const QPlainTextEdit* field);
void setMemoCapacity(QPlainTextEdit* field, int sigim);

}  // namespace zenkora
