// The lesson popup menu of the class and teacher grids and the lock and clear buttons of
// their pages. The menu acts on the lesson the right press picked; the room choice and
// the substitution open windows of their own, which the main window wires.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include "engine/editing/erase.h"
#include "engine/editing/locks.h"
#include "engine/grid/cells.h"
#include "engine/grid/placement.h"
#include "ui/grid/timetable_page.h"
#include "ui/widgets/menu_keys.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

void TimetablePage::popupniQurish() {
    const Texts& tx = school_->tx();
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    auto item = [&](const char* name, const std::string& caption) {
        QAction* a = PopupMenu2->addAction(q(caption));
        a->setObjectName(name);
        return a;
    };
    auto separator = [&](const char* name) { PopupMenu2->addSeparator()->setObjectName(name); };
    Ochirish2 = item("Ochirish2", tx.grid.darsniOchirish);
    Ochirish2->setShortcut(QKeySequence(Qt::Key_Delete));
    separator("N7");
    Xonanialmashtirish1 = item("Xonanialmashtirish1", tx.grid.xonaniTanlash);
    separator("N8");
    Darsniqotirish1 = item("Darsniqotirish1", tx.editing.darsniQulflash);
    Darsniboshatirsh1 = item("Darsniboshatirsh1", tx.editing.darsniOchish);
    separator("N9");
    Almashtirish1 = item("Almashtirish1", tx.grid.ornigaQuyish);

    connect(Ochirish2, &QAction::triggered, this, &TimetablePage::Ochirish2Click);
    // Delete on a grid deletes the lesson picked on it, ahead of the window's own Delete
    // (which has nothing to delete on this page); with nothing picked the key is left alone.
    for (QTableWidget* grid : {sinfr, ustozr})
        menuKeysFirst(grid, PopupMenu2, [this, grid](const QAction* entry) {
            return entry == Ochirish2 && tanlangan.grid == grid && tanlangan.bor();
        });
    connect(Darsniqotirish1, &QAction::triggered, this, [this] { darsniQulflashClick(true); });
    connect(Darsniboshatirsh1, &QAction::triggered, this, [this] { darsniQulflashClick(false); });
    connect(Xonanialmashtirish1, &QAction::triggered, this, [this] {
        if (tanlangan.bor())
            emit roomChoiceRequested(tanlangan.dars, tanlangan.guruh, tanlangan.kun, tanlangan.soat, tanlangan.xafta);
    });
    connect(Almashtirish1, &QAction::triggered, this, [this] {
        if (tanlangan.bor())
            emit substitutionRequested(tanlangan.dars, tanlangan.guruh, tanlangan.kun, tanlangan.soat, tanlangan.xafta);
    });

    connect(SpeedButton26, &QToolButton::clicked, this, [this] { sinfniQulflashClick(true); });
    connect(SpeedButton27, &QToolButton::clicked, this, [this] { sinfniQulflashClick(false); });
    connect(SpeedButton31, &QToolButton::clicked, this, [this] { ustozniQulflashClick(true); });
    connect(SpeedButton32, &QToolButton::clicked, this, [this] { ustozniQulflashClick(false); });
    connect(SpeedButton20, &QToolButton::clicked, this, &TimetablePage::SpeedButton20Click);
    connect(SpeedButton30, &QToolButton::clicked, this, &TimetablePage::SpeedButton30Click);
}

void TimetablePage::popupniTayyorlash(QTableWidget* grid) {
    const bool bor = tanlangan.bor();
    for (QAction* a : {Ochirish2, Xonanialmashtirish1, Almashtirish1}) a->setVisible(bor);
    bool qulf = false;
    if (bor) {
        const auto kun = static_cast<std::size_t>(tanlangan.kun), soat = static_cast<std::size_t>(tanlangan.soat);
        const Xafta h = bosilganYarim(tanlangan.bosishy);
        if (grid == sinfr) {
            if (const sinftype* c = sinfi(*school_, joriysinf)) qulf = c->jadval[kun][soat].qulf(h)[static_cast<std::size_t>(tanlangan.guruh)] != 0;
        } else if (const ustoztype* u = ustozi(*school_, joriyustoz)) {
            const soattype& k = u->jadval[kun].soatlar[soat];
            qulf = (h == toq ? k.toqqulf : k.juftqulf) != 0;
        }
    }
    Darsniqotirish1->setVisible(bor && !qulf);
    Darsniboshatirsh1->setVisible(bor && qulf);
}

void TimetablePage::Ochirish2Click() {
    if (!tanlangan.bor()) return;
    const QTableWidget* grid = tanlangan.grid;
    school_->uzgardi = 1;
    darsniuchirish(*school_, tanlangan.dars, tanlangan.guruh, tanlangan.kun, tanlangan.soat);
    tanlangan = {};
    sahifaniYangilash(grid);
}

void TimetablePage::darsniQulflashClick(bool qulf) {
    if (!tanlangan.bor()) return;
    school_->uzgardi = 1;
    darsniQulflash(*school_, tanlangan.dars, tanlangan.guruh, tanlangan.kun, tanlangan.soat, bosilganYarim(tanlangan.bosishy), qulf);
    repaintGrid(tanlangan.grid == sinfr ? sinfr : ustozr);
}

void TimetablePage::sinfniQulflashClick(bool qulf) {
    school_->uzgardi = 1;
    sinfniQulflash(*school_, joriysinf, qulf);
    repaintGrid(sinfr);
}

void TimetablePage::ustozniQulflashClick(bool qulf) {
    school_->uzgardi = 1;
    ustozniQulflash(*school_, joriyustoz, qulf);
    repaintGrid(ustozr);
}

void TimetablePage::SpeedButton20Click() {
    const EditingTexts& tx = school_->tx().editing;
    const sinftype* c = sinfi(*school_, joriysinf);
    const std::string savol = tx.sinfniTozalashSavolOldi + (c ? c->nomi : std::string()) + tx.sinfniTozalashSavolKeyin;
    if (c && savol_ && savol_(savol)) sinfniTozalash(*school_, joriysinf);
    sahifaniYangilash(sinfr);
}

void TimetablePage::SpeedButton30Click() {
    const EditingTexts& tx = school_->tx().editing;
    const ustoztype* u = ustozi(*school_, joriyustoz);
    const std::string savol = tx.ustozniTozalashSavolOldi + (u ? u->familiya : std::string()) + tx.ustozniTozalashSavolKeyin;
    if (u && savol_ && savol_(savol)) ustozniTozalash(*school_, joriyustoz);
    sahifaniYangilash(ustozr);
}

}  // namespace zenkora
