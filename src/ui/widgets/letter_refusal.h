#pragma once
// How a text box tells the user that the document cannot hold a letter given to it, the
// same in every box. A typed letter is refused as refusal_note.h tells it, with a note that
// names it. A paste holding such a letter is refused whole, with a beep and a message the
// user answers: a word that lost letters from its middle would go unnoticed.
#include <string>

#include "ui/widgets/refusal_note.h"

class QWidget;

namespace zenkora {

struct DocumentTexts;

// `letter` (UTF-8), typed into `box`, was refused.
void typedLetterRefused(QWidget* box, const DocumentTexts& t, const std::string& letter);

// A paste into `box` was refused because of `letter` (UTF-8): the message comes once the
// box has undone the paste, since a modal dialog inside the box's own edit would run the
// event loop in the middle of it.
void pasteRefused(QWidget* box, const DocumentTexts& t, const std::string& letter);

}  // namespace zenkora
