#pragma once

namespace zenkora {

class MainWindow;

// The substitution list carries the shared context menu: its add, change, delete and print
// entries, and their keys, do this page's work while the page is shown.
void wireSubstitutionsMenu(MainWindow& m);

}  // namespace zenkora
