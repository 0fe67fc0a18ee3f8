#pragma once

namespace zenkora {

class ClassEditor;
class SettingsWindow;
class TeacherEditor;
class WindowSet;

// The class and teacher editors with the change-confirmation window, the colours of
// their working-time grids, and the rows, counts and pick lists their changes refresh.
void wireReferenceEditors(WindowSet& w);

// The class editor's shift and lessons-a-day boxes and the teacher editor's methodical
// days follow what the settings window shows and puts in force.
void wireSettingsToEditors(SettingsWindow& settings, ClassEditor& classEditor, TeacherEditor& teacherEditor);

}  // namespace zenkora
