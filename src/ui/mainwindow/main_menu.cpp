// The main menu and the window's hidden shortcut items.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

QAction* item(QWidget* owner, QMenu* menu, const char* name, const std::string& caption, const QKeySequence& keys) {
    auto* a = new QAction(q(caption), owner);
    a->setObjectName(name);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(a);
    return a;
}

}  // namespace

void MainWindow::menyularniQurish() {
    const ShellTexts& t = tx().shell;
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    QMenu* fayl = bar->addMenu(q(t.menyuFayl));
    fayl->setObjectName("Fayl1");
    Yaratish1 = item(this, fayl, "Yaratish1", t.yaratish, QKeySequence("Ctrl+Y"));
    Ochish1 = item(this, fayl, "Ochish1", t.ochish, QKeySequence("Ctrl+O"));
    Saqlash1 = item(this, fayl, "Saqlash1", t.saqlash, QKeySequence("Ctrl+S"));
    Qandaysaqlash1 = item(this, fayl, "Qandaysaqlash1", t.qandaySaqlash, QKeySequence("F12"));
    fayl->addSeparator();
    Darsjadvalinitozalash1 =
        item(this, fayl, "Darsjadvalinitozalash1", t.darsJadvaliniTozalash, QKeySequence("Ctrl+T"));
    Eksport1 = item(this, fayl, "Eksport1", t.chopEtish, QKeySequence("Ctrl+P"));
    fayl->addSeparator();
    Chiqish1 = item(this, fayl, "Chiqish1", t.chiqish, QKeySequence("Ctrl+C"));

    QMenu* sozlash = bar->addMenu(q(t.menyuSozlash));
    sozlash->setObjectName("Sozlash1");
    Sozlash2 = item(this, sozlash, "Sozlash2", t.parametrlar, QKeySequence("F2"));
    Vaqt1 = item(this, sozlash, "Vaqt1", t.vaqt, QKeySequence("Ctrl+V"));
    Shrift1 = item(this, sozlash, "Shrift1", t.shrift, QKeySequence("F3"));
    Fonrangi1 = item(this, sozlash, "Fonrangi1", t.rang, QKeySequence("Ctrl+R"));

    QMenu* malumot = bar->addMenu(q(t.menyuMalumot));
    malumot->setObjectName("Malumot1");
    Yoriqnoma1 = item(this, malumot, "Yoriqnoma1", t.yoriqnoma, QKeySequence("F1"));
    Dasturhaqida1 = item(this, malumot, "Dasturhaqida1", t.dasturHaqida, QKeySequence("Ctrl+D"));

    Yaratish1->setIcon(toolIcon(ToolIcon::add));
    Eksport1->setIcon(toolIcon(ToolIcon::print));
    Darsjadvalinitozalash1->setIcon(toolIcon(ToolIcon::clear));
    Yoriqnoma1->setIcon(toolIcon(ToolIcon::help));

    const std::pair<QAction*, void (MainWindow::*)()> menuCommands[] = {
        {Yaratish1, &MainWindow::Yaratish1Click},
        {Ochish1, &MainWindow::Ochish1Click},
        {Saqlash1, &MainWindow::Saqlash1Click},
        {Qandaysaqlash1, &MainWindow::Qandaysaqlash1Click},
        {Darsjadvalinitozalash1, &MainWindow::Darsjadvalinitozalash1Click},
        {Eksport1, &MainWindow::Eksport1Click},
        {Chiqish1, &MainWindow::Chiqish1Click},
        {Sozlash2, &MainWindow::Sozlash2Click},
        {Vaqt1, &MainWindow::Vaqt1Click},
        {Shrift1, &MainWindow::Shrift1Click},
        {Fonrangi1, &MainWindow::Fonrangi1Click},
        {Yoriqnoma1, &MainWindow::Yoriqnoma1Click},
        {Dasturhaqida1, &MainWindow::Dasturhaqida1Click},
    };
    for (const auto& [action, handler] : menuCommands)
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });

    // The hidden context menu. Its items act wherever the focus is in the window. Those that
    // repeat a main-menu command leave the key to the main-menu item, which already acts
    // window-wide: one key bound twice would make Qt refuse both.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    tozalash1 = item(this, PopupMenu3, "tozalash1", "", QKeySequence("Ctrl+A"));
    qushish1 = item(this, PopupMenu3, "qushish1", "", QKeySequence(Qt::Key_Insert));
    chopetish2 = item(this, PopupMenu3, "chopetish2", "", QKeySequence());
    uchirish1 = item(this, PopupMenu3, "uchirish1", "", QKeySequence(Qt::Key_Delete));
    faylochish1 = item(this, PopupMenu3, "faylochish1", "", QKeySequence());
    yaratish3 = item(this, PopupMenu3, "yaratish3", "", QKeySequence());
    saqlash2 = item(this, PopupMenu3, "saqlash2", "", QKeySequence());
    qandaysaqlash2 = item(this, PopupMenu3, "qandaysaqlash2", "", QKeySequence());
    chiqish2 = item(this, PopupMenu3, "chiqish2", "", QKeySequence());
    const std::pair<QAction*, void (MainWindow::*)()> hiddenCommands[] = {
        {tozalash1, &MainWindow::tozalash1Click},     {qushish1, &MainWindow::qushish1Click},
        {chopetish2, &MainWindow::chopetish2Click},   {uchirish1, &MainWindow::uchirish1Click},
        {faylochish1, &MainWindow::faylochish1Click}, {yaratish3, &MainWindow::yaratish3Click},
        {saqlash2, &MainWindow::saqlash2Click},       {qandaysaqlash2, &MainWindow::qandaysaqlash2Click},
        {chiqish2, &MainWindow::chiqish2Click},
    };
    for (const auto& [action, handler] : hiddenCommands) {
        addAction(action);  // keeps its key active although its menu is never shown
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    }
}

// The hidden items run the main menu's commands.
void MainWindow::chopetish2Click() { Eksport1Click(); }
void MainWindow::faylochish1Click() { Ochish1Click(); }
void MainWindow::yaratish3Click() { Yaratish1Click(); }
void MainWindow::saqlash2Click() { Saqlash1Click(); }
void MainWindow::qandaysaqlash2Click() { Qandaysaqlash1Click(); }
void MainWindow::chiqish2Click() { Chiqish1Click(); }

}  // namespace zenkora
