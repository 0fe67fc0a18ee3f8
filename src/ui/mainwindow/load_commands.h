#pragma once

namespace zenkora {

class MainWindow;

// Connects the loads page to the main window: its school, counts and hints, and the
// commands of the page that belong to the curriculum and the lesson list (clearing the
// curriculum, deleting lessons, lessons from the curriculum).
void yuklamaSahifasiniUlash(MainWindow& w);

// Lessons from the curriculum for the class the lesson list's filter shows, or for every
// class; run by the "Yaratish" button on the lesson-list view.
void rejadanDarslarYaratish(MainWindow& w);

}  // namespace zenkora
