#pragma once
// The way into the search window: the launch buttons of the class and teacher timetable
// pages, the question it asks through the program's message dialog, and the main
// window shown afresh when it closes.
namespace zenkora {

class WindowSet;

void connectSearchLaunch(WindowSet& w);

}  // namespace zenkora
