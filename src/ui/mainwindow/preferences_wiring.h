#pragma once

namespace zenkora {

class ListAppearance;
class WindowSet;

// The interface preferences file between the colours window, the settings window and the
// lists' appearance, which the main window takes: the file is made, read and put in force,
// and whatever changes a colour or the striped rows stripes the lists again.
void wirePreferences(WindowSet& w, ListAppearance& lists);

}  // namespace zenkora
