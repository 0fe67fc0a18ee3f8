#include "ui/settings/settings_window_main.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <string>

#include "texts/settings_texts.h"
#include "ui/platform/cursor_slots.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// The eighteen toolbar buttons and their captions in the large style.
struct Tugma {
    const char* nomi;
    std::string SettingsTexts::*izoh;
};
const Tugma tugmalar[] = {
    {"SpeedButton1", &SettingsTexts::qushish},      {"SpeedButton2", &SettingsTexts::uchirish},
    {"SpeedButton3", &SettingsTexts::uzgartirish},  {"SpeedButton4", &SettingsTexts::qushish},
    {"SpeedButton5", &SettingsTexts::uzgartirish},  {"SpeedButton6", &SettingsTexts::tozalash},
    {"SpeedButton7", &SettingsTexts::nusxalash},    {"SpeedButton8", &SettingsTexts::tekshirish},
    {"SpeedButton10", &SettingsTexts::chopEtish},   {"SpeedButton11", &SettingsTexts::chopEtish},
    {"SpeedButton12", &SettingsTexts::yaratish},    {"SpeedButton13", &SettingsTexts::yaratish},
    {"SpeedButton43", &SettingsTexts::vakant},      {"SpeedButton44", &SettingsTexts::utkazish},
    {"SpeedButton46", &SettingsTexts::qushish},     {"SpeedButton47", &SettingsTexts::uzgartirish},
    {"SpeedButton48", &SettingsTexts::uchirish},    {"SpeedButton49", &SettingsTexts::chopEtish},
};
const char* const sahifaAlmashtirgichlar[] = {"TabSet1",     "TabSet2",     "TabbedNotebook1",
                                              "TabbedNotebook2", "Tabcontrol1", "TabControl2"};
const char* const ruyxatlar[] = {"sinflist", "fanlist", "xonalist", "ustozlist", "uquvchilist",
                                 "syuk",     "sinfj",   "ustozj",   "reja"};

// Sizes and places per style (index 1..3).
struct UslubOlchami {
    int balandlik, kenglik;
    int chap[4];         // the buttons of `chaplar` below, left edges
    int almashChap[3];   // the substitutions page's buttons of `almash` below, left edges
    int filtrBalandlik;  // the filter strips of `filtrlar` below
    int ichkiYuqori;     // the strips inside them, tops
    int filtrChap[3];    // the filter strips, left edges
};
const UslubOlchami olchamlar[4] = {
    {},
    {71, 72, {72, 144, 216, 288}, {72, 144, 216}, 71, 19, {509, 290, 288}},
    {55, 57, {57, 114, 171, 228}, {57, 114, 171}, 55, 10, {403, 232, 230}},
    {33, 30, {31, 62, 93, 124}, {31, 62, 93}, 33, 0, {215, 125, 123}},
};

// A left edge or top only means something where no layout places the control.
void joyla(QWidget* w, int x, int y) {
    if (!w || (w->parentWidget() && w->parentWidget()->layout())) return;
    w->move(x < 0 ? w->x() : x, y < 0 ? w->y() : y);
}

// A list shows the cursor of its viewport and a tab set that of its tab bar: both carry
// their own cursor from the start, so a cursor given to the outer control would not show.
void kursor(const CursorSlots* c, QWidget* w, int slot) {
    if (!w || !c) return;
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(w)) w = scrolled->viewport();
    else if (auto* tabs = qobject_cast<QTabWidget*>(w)) w = tabs->tabBar();
    c->setControlSlot(w, slot);
}

}  // namespace

QWidget* asosiyOynadan(QWidget* mainWindow, const char* name) {
    // The dialogs the main window owns have controls of the same names.
    for (QWidget* w : mainWindow->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (w->window() == mainWindow) return w;
    return nullptr;
}

MainWindowControls::MainWindowControls(QWidget* mainWindow) {
    if (!mainWindow) return;
    for (QWidget* w : mainWindow->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->window() == mainWindow && !byName_.contains(w->objectName()))
            byName_.insert(w->objectName(), w);
}

void asosiyOynaniSozlash(QWidget* mainWindow, const MainWindowLayout& l, const SettingsTexts& t,
                         const CursorSlots* cursors) {
    if (!mainWindow || l.uslub < 1 || l.uslub > 3) return;
    const UslubOlchami& o = olchamlar[l.uslub];
    const MainWindowControls top(mainWindow);

    // Cursors: blinking or steady, as the cursor service was told.
    if (cursors) {
        for (const Tugma& b : tugmalar) kursor(cursors, top(b.nomi), cursors->buttonSlot());
        for (const char* n : sahifaAlmashtirgichlar) kursor(cursors, top(n), cursors->handSlot());
        for (const char* n : ruyxatlar) kursor(cursors, top(n), cursors->listSlot());
    }

    // The filter strips are shown again by the page switch that follows.
    for (const char* n : {"Panel2", "Panel1"})
        if (QWidget* w = top(n)) w->hide();

    // Buttons: size, caption in the large style, hints where the captions are gone.
    for (const Tugma& b : tugmalar) {
        auto* w = qobject_cast<QAbstractButton*>(top(b.nomi));
        if (!w) continue;
        if (!w->property("uslubIzohi").isValid()) w->setProperty("uslubIzohi", w->toolTip());
        w->setToolTip(l.uslub == 1 ? QString() : w->property("uslubIzohi").toString());
        w->setText(l.uslub == 1 ? q(t.*b.izoh) : QString());
        w->setFixedSize(o.kenglik, o.balandlik);
    }
    for (const char* n : {"Panel4", "Panel5"})
        if (QWidget* w = top(n)) {
            w->setVisible(true);
            if (n[5] == '4') w->setFixedHeight(o.balandlik);
        }
    const char* chaplar[] = {"SpeedButton3", "SpeedButton2", "SpeedButton11", "SpeedButton12"};
    for (int i = 0; i < 4; ++i) joyla(top(chaplar[i]), o.chap[i], -1);
    const char* almash[] = {"SpeedButton47", "SpeedButton48", "SpeedButton49"};
    for (int i = 0; i < 3; ++i) joyla(top(almash[i]), o.almashChap[i], -1);
    const char* filtrlar[] = {"Panel1", "Panel2", "Panel14"};
    for (int i = 0; i < 3; ++i)
        if (QWidget* w = top(filtrlar[i])) {
            w->setFixedHeight(o.filtrBalandlik);
            joyla(w, o.filtrChap[i], -1);
        }
    for (const char* n : {"Panel11", "Panel13", "Panel15", "Panel16"}) joyla(top(n), -1, o.ichkiYuqori);
    mainWindow->setProperty("tugmaUslubi", l.uslub);

    // Page indicators: tab sets at the bottom or tab controls at the top.
    for (const char* n : {"TabSet1", "TabSet2"})
        if (QWidget* w = top(n)) w->setVisible(!l.yuqorida);
    for (const char* n : {"Tabcontrol1", "TabControl2"})
        if (QWidget* w = top(n)) w->setVisible(l.yuqorida);

    // The overview offers one item per shift, the first one chosen.
    if (auto* c = qobject_cast<QComboBox*>(top("ComboBox3"))) {
        const QSignalBlocker jim(c);
        c->clear();
        for (int k = 1; k <= l.navbatlar; ++k) c->addItem(QString::number(k) + q(t.navbatQushimchasi));
        c->setCurrentIndex(0);
    }
}

}  // namespace zenkora
