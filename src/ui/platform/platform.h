#pragma once
#include "ui/platform/cursor_slots.h"
#include "ui/platform/desktop.h"
#include "ui/platform/messages.h"
#include "ui/platform/sounds.h"

namespace zenkora {

// The services that stand in for the operating system's own: one per program run,
// made after the application object.
struct Platform {
    Sounds sounds;
    CursorSlots cursors;
    Desktop desktop;
    Messages messages{cursors};
};

}  // namespace zenkora
