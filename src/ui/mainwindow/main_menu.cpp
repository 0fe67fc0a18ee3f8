// The main menu and the window's hidden shortcut items.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

// Makes one command: the action is owned by the window rather than the menu, named so it can be
// found by object name, and given a window-wide shortcut context so its key works wherever the
// focus is. An empty key sequence leaves it without a key. The caller keeps the returned pointer
// in a member.
QAction* item(QWidget* owner, QMenu* menu, const char* name, const std::string& caption, const QKeySequence& keys) {
    auto* a = new QAction(q(caption), owner);
    a->setObjectName(name);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(a);
    return a;
}

}  // namespace

// Every action pointer must be filled before the two command tables below read them; a table built
// earlier would connect null actions. Adding a command thus takes its item here, a row in a table
// and its handler.
void MainWindow::buildMenus() {
    const ShellTexts& t = tx().shell;
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    QMenu* fayl = bar->addMenu(q(t.menyuFayl));
    fayl->setObjectName("Fayl1");
    newAction_ = item(this, fayl, "Yaratish1", t.yaratish, QKeySequence("Ctrl+Y"));
    openAction_ = item(this, fayl, "Ochish1", t.ochish, QKeySequence("Ctrl+O"));
    saveAction_ = item(this, fayl, "Saqlash1", t.saqlash, QKeySequence("Ctrl+S"));
    saveAsAction_ = item(this, fayl, "Qandaysaqlash1", t.qandaySaqlash, QKeySequence("F12"));
    fayl->addSeparator();
    clearTimetableAction_ =
        item(this, fayl, "Darsjadvalinitozalash1", t.darsJadvaliniTozalash, QKeySequence("Ctrl+T"));
    printAction_ = item(this, fayl, "Eksport1", t.chopEtish, QKeySequence("Ctrl+P"));
    fayl->addSeparator();
    exitAction_ = item(this, fayl, "Chiqish1", t.chiqish, QKeySequence("Ctrl+C"));

    QMenu* sozlash = bar->addMenu(q(t.menyuSozlash));
    sozlash->setObjectName("Sozlash1");
    settingsAction_ = item(this, sozlash, "Sozlash2", t.parametrlar, QKeySequence("F2"));
    lessonTimesAction_ = item(this, sozlash, "Vaqt1", t.vaqt, QKeySequence("Ctrl+V"));
    fontAction_ = item(this, sozlash, "Shrift1", t.shrift, QKeySequence("F3"));
    coloursAction_ = item(this, sozlash, "Fonrangi1", t.rang, QKeySequence("Ctrl+R"));

    QMenu* malumot = bar->addMenu(q(t.menyuMalumot));
    malumot->setObjectName("Malumot1");
    helpAction_ = item(this, malumot, "Yoriqnoma1", t.yoriqnoma, QKeySequence("F1"));
    aboutAction_ = item(this, malumot, "Dasturhaqida1", t.dasturHaqida, QKeySequence("Ctrl+D"));

    // Only these four items carry icons; the other items show their caption alone.
    newAction_->setIcon(toolIcon(ToolIcon::add));
    printAction_->setIcon(toolIcon(ToolIcon::print));
    clearTimetableAction_->setIcon(toolIcon(ToolIcon::clear));
    helpAction_->setIcon(toolIcon(ToolIcon::help));

    // Pairs each of the thirteen main-menu actions with the member function it runs, so that one
    // loop connects them all.
    const std::pair<QAction*, void (MainWindow::*)()> menuCommands[] = {
        {newAction_, &MainWindow::newDocument},
        {openAction_, &MainWindow::openDocument},
        {saveAction_, &MainWindow::saveDocument},
        {saveAsAction_, &MainWindow::saveDocumentAs},
        {clearTimetableAction_, &MainWindow::clearTimetable},
        {printAction_, &MainWindow::printShownPage},
        {exitAction_, &MainWindow::exitProgram},
        {settingsAction_, &MainWindow::openSettings},
        {lessonTimesAction_, &MainWindow::openLessonTimes},
        {fontAction_, &MainWindow::chooseListFont},
        {coloursAction_, &MainWindow::openColours},
        {helpAction_, &MainWindow::openHelp},
        {aboutAction_, &MainWindow::showAbout},
    };
    // The init-capture copies the member-function pointer into the lambda: the table is local and
    // ends with this function, and a structured binding cannot be captured by name before C++20.
    // The window is the context object, so each connection ends with it.
    for (const auto& [action, handler] : menuCommands)
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });

    // The hidden context menu. Its items act wherever the focus is in the window. Those that
    // repeat a main-menu command leave the key to the main-menu item, which already acts
    // window-wide: one key bound twice would make Qt refuse both.
    shortcutMenu_ = new QMenu(this);
    shortcutMenu_->setObjectName("PopupMenu3");
    // The hidden items get empty captions because their menu is never shown. Only select-all,
    // insert and delete get keys here; the rest have none, because the main menu already holds
    // their keys.
    selectAllAction_ = item(this, shortcutMenu_, "tozalash1", "", QKeySequence("Ctrl+A"));
    insertAction_ = item(this, shortcutMenu_, "qushish1", "", QKeySequence(Qt::Key_Insert));
    hiddenPrintAction_ = item(this, shortcutMenu_, "chopetish2", "", QKeySequence());
    deleteAction_ = item(this, shortcutMenu_, "uchirish1", "", QKeySequence(Qt::Key_Delete));
    hiddenOpenAction_ = item(this, shortcutMenu_, "faylochish1", "", QKeySequence());
    hiddenNewAction_ = item(this, shortcutMenu_, "yaratish3", "", QKeySequence());
    hiddenSaveAction_ = item(this, shortcutMenu_, "saqlash2", "", QKeySequence());
    hiddenSaveAsAction_ = item(this, shortcutMenu_, "qandaysaqlash2", "", QKeySequence());
    hiddenExitAction_ = item(this, shortcutMenu_, "chiqish2", "", QKeySequence());
    // The hidden items that repeat a main-menu item run its command.
    const std::pair<QAction*, void (MainWindow::*)()> hiddenCommands[] = {
        {selectAllAction_, &MainWindow::selectAllInList},   {insertAction_, &MainWindow::insertOnPage},
        {hiddenPrintAction_, &MainWindow::printShownPage},  {deleteAction_, &MainWindow::deleteOnPage},
        {hiddenOpenAction_, &MainWindow::openDocument},     {hiddenNewAction_, &MainWindow::newDocument},
        {hiddenSaveAction_, &MainWindow::saveDocument},     {hiddenSaveAsAction_, &MainWindow::saveDocumentAs},
        {hiddenExitAction_, &MainWindow::exitProgram},
    };
    // Each hidden action is put on the window itself before it is connected, in the same way as
    // the main-menu actions.
    for (const auto& [action, handler] : hiddenCommands) {
        addAction(action);  // keeps its key active although its menu is never shown
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    }
}

}  // namespace zenkora
