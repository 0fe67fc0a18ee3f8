#pragma once
// What the settings put in force on the main working window: the toolbar style,
// hints and cursors, the page indicators and the overview's shift list. The
// window's controls are found by name, so a page not built yet is skipped.
#include <QHash>
#include <QString>

class QWidget;

namespace zenkora {

class CursorSlots;
struct SettingsTexts;

struct MainWindowLayout {
    int uslub = 1;          // toolbar style: 1 large, 2 medium, 3 small
    bool yuqorida = false;  // page indicators at the top
    int navbatlar = 1;      // number of shifts offered by the overview
};

// A control of the main window itself by name (not one of the windows it owns).
QWidget* asosiyOynadan(QWidget* mainWindow, const char* name);

// The main window's own controls by name, gathered in one walk of its children: a
// look-up by name walks every child of the window, and the settings and the lists'
// appearance look up dozens of names at each refresh. Valid while no control is added or
// removed; each name gives what asosiyOynadan gives.
class MainWindowControls {
public:
    explicit MainWindowControls(QWidget* mainWindow);
    QWidget* operator()(const char* name) const { return byName_.value(QString::fromLatin1(name)); }

private:
    QHash<QString, QWidget*> byName_;
};

void asosiyOynaniSozlash(QWidget* mainWindow, const MainWindowLayout& l, const SettingsTexts& t,
                         const CursorSlots* cursors);

}  // namespace zenkora
