#pragma once
// How the loads page opens the lesson editor, and what the editor asks of the lists page.
namespace zenkora {

class WindowSet;

// Connects the loads page's add and change buttons and its lesson list to the lesson
// editor, and the editor to its two pickers.
void wireLessonEditor(WindowSet& w);

// The change command of the loads page: opens the editor on the one selected lesson of
// the lesson list, or says why not.
void darsniUzgartirishgaOchish(WindowSet& w);

}  // namespace zenkora
