#pragma once
// How a text box tells the user that the document cannot hold a letter given to it, the
// same in every box. A typed letter is left out with a beep and a note under the line being
// typed that names it; the note takes no keys and no clicks, so the typing goes on, and it
// goes when the box loses the keys or its window closes. A paste holding such a letter is
// refused whole, with a beep and a message the user answers: a word that lost letters from
// its middle would go unnoticed.
#include <functional>
#include <string>

class QWidget;

namespace zenkora {

struct DocumentTexts;

// The program's own ways to tell, which the main window gives here while it lives: its
// platform's beep and its message dialog. Without them a refusal is only noted.
struct RefusalServices {
    std::function<void()> beep;
    std::function<void(const std::string& message)> tell;
};
void setRefusalServices(RefusalServices services);

// `letter` (UTF-8), typed into `box`, was left out.
void typedLetterRefused(QWidget* box, const DocumentTexts& t, const std::string& letter);

// A paste into `box` was refused because of `letter` (UTF-8): the message comes once the
// box has undone the paste, since a modal dialog inside the box's own edit would run the
// event loop in the middle of it.
void pasteRefused(QWidget* box, const DocumentTexts& t, const std::string& letter);

}  // namespace zenkora
