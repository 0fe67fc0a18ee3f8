#pragma once
// How a box tells the user it refused what was typed into it, the same in every box and for
// every refusal (a letter the document cannot hold, a number outside the box's range, a date
// that does not exist): the program's one beep, and a note in the edition's words beside the
// box saying what was refused and why. The note takes no keys and no clicks, so the typing
// goes on, and it never covers a box the user may type into next; it goes when the box
// loses the keys or its window closes.
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace zenkora {

struct DocumentTexts;

// The program's own ways to tell, which the main window gives here while it lives: its
// platform's beep, its message dialog and the edition's texts. Without them a refusal is
// only noted, and a box that has no texts of its own tells nothing.
struct RefusalServices {
    std::function<void()> beep;
    std::function<void(const std::string& message)> tell;
    const DocumentTexts* texts = nullptr;
};
void setRefusalServices(RefusalServices services);
const RefusalServices& refusalServices();

// `box` refused a key or a typing: the beep, and the note `why` beside it. A refusal told
// once more (at the OK that found it waiting) shows the note without another beep.
void refusalTold(QWidget* box, const QString& why, bool beep = true);

// What a box that refused a typing the user then left (by the focus, or by its page) keeps
// of it: the refusal waits for the user to come back to the box, or for the window's OK,
// which then shows it once more rather than storing anything. A window that closes drops it.
class LeftRefusal {
public:
    void left(bool refused) { waiting_ = waiting_ || refused; }
    // The user is back in the box, or its window closed.
    void forget() { waiting_ = false; }
    // Asked by OK: true once for a refusal left waiting.
    bool take() {
        const bool waiting = waiting_;
        waiting_ = false;
        return waiting;
    }

private:
    bool waiting_ = false;
};

// Brings a box back to the user after a refusal its window's OK found: the page it stands
// on to the front, the keys in it and its text selected.
void bringBackRefused(QWidget* box);

}  // namespace zenkora
