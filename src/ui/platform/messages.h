#pragma once
#include <string>
#include <vector>

#include "ui/platform/message_dialog.h"

class QWidget;

namespace zenkora {

class CursorSlots;
struct ShellTexts;

// The program's messages to the user: every window asks here, so none needs to know the
// main window. A message is owned by whichever window has the keys; while another window
// works the main window is blocked, and a dialog owned by it would be blocked too.
class Messages {
public:
    explicit Messages(const CursorSlots& cursors) : cursors_(cursors) {}

    // The edition's dialog caption and button captions; until given, the dialog shows
    // none of its own.
    void setTexts(const ShellTexts* texts) { texts_ = texts; }
    // The window that owns a message when no enabled window has the keys.
    void setFallbackOwner(QWidget* owner) { fallbackOwner_ = owner; }

    // Shows a message and waits for its answer: the result is that of the pressed button
    // (DialogResult). Captions relabel the buttons in their order; see message_dialog.h.
    int show(const std::string& message, DialogKind kind, Buttons buttons,
             const std::vector<std::string>& captions) const;

private:
    const CursorSlots& cursors_;
    const ShellTexts* texts_ = nullptr;
    QWidget* fallbackOwner_ = nullptr;
};

}  // namespace zenkora
