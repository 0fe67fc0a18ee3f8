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
    lessonMenu = new QMenu(this);
    lessonMenu->setObjectName("PopupMenu2");
    auto item = [&](const char* name, const std::string& caption) {
        QAction* a = lessonMenu->addAction(q(caption));
        a->setObjectName(name);
        return a;
    };
    auto separator = [&](const char* name) { lessonMenu->addSeparator()->setObjectName(name); };
    deleteLessonAction = item("Ochirish2", tx.grid.darsniOchirish);
    deleteLessonAction->setShortcut(QKeySequence(Qt::Key_Delete));
    separator("N7");
    chooseRoomAction = item("Xonanialmashtirish1", tx.grid.xonaniTanlash);
    separator("N8");
    lockLessonAction = item("Darsniqotirish1", tx.editing.darsniQulflash);
    unlockLessonAction = item("Darsniboshatirsh1", tx.editing.darsniOchish);
    separator("N9");
    substituteAction = item("Almashtirish1", tx.grid.ornigaQuyish);

    connect(deleteLessonAction, &QAction::triggered, this, &TimetablePage::deletePickedLesson);
    // Delete on a grid deletes the lesson picked on it by a left click or the popup's
    // press, ahead of the window's own Delete (which has nothing to delete on this page);
    // with nothing picked, or with the current
    // cell moved off the pick by the arrow keys, the key is left alone. In the open menu
    // the key does what its entry does.
    for (QTableWidget* grid : {classGrid, teacherGrid})
        menuKeysFirst(grid, lessonMenu, [this, grid](const QAction* entry) {
            return entry == deleteLessonAction && tanlangan.grid == grid && tanlangan.bor() &&
                   grid->currentRow() == tanlangan.soat && grid->currentColumn() == tanlangan.kun;
        });
    menuKeysWhileOpen(lessonMenu);
    connect(lockLessonAction, &QAction::triggered, this, [this] { lockPickedLesson(true); });
    connect(unlockLessonAction, &QAction::triggered, this, [this] { lockPickedLesson(false); });
    connect(chooseRoomAction, &QAction::triggered, this, [this] {
        if (tanlangan.bor())
            emit roomChoiceRequested(tanlangan.dars, tanlangan.guruh, tanlangan.kun, tanlangan.soat, tanlangan.xafta);
    });
    connect(substituteAction, &QAction::triggered, this, [this] {
        if (tanlangan.bor())
            emit substitutionRequested(tanlangan.dars, tanlangan.guruh, tanlangan.kun, tanlangan.soat, tanlangan.xafta);
    });

    connect(classLockButton, &QToolButton::clicked, this, [this] { lockClass(true); });
    connect(classUnlockButton, &QToolButton::clicked, this, [this] { lockClass(false); });
    connect(teacherLockButton, &QToolButton::clicked, this, [this] { lockTeacher(true); });
    connect(teacherUnlockButton, &QToolButton::clicked, this, [this] { lockTeacher(false); });
    connect(classClearButton, &QToolButton::clicked, this, &TimetablePage::clearClass);
    connect(teacherClearButton, &QToolButton::clicked, this, &TimetablePage::clearTeacher);
}

void TimetablePage::popupniTayyorlash(QTableWidget* grid) {
    const bool bor = tanlangan.bor();
    for (QAction* a : {deleteLessonAction, chooseRoomAction, substituteAction}) a->setVisible(bor);
    bool qulf = false;
    if (bor) {
        const auto kun = static_cast<std::size_t>(tanlangan.kun), soat = static_cast<std::size_t>(tanlangan.soat);
        const Xafta h = bosilganYarim(tanlangan.bosishy);
        if (grid == classGrid) {
            if (const sinftype* c = sinfi(*school_, joriysinf)) qulf = c->jadval[kun][soat].qulf(h)[static_cast<std::size_t>(tanlangan.guruh)] != 0;
        } else if (const ustoztype* u = ustozi(*school_, joriyustoz)) {
            const soattype& k = u->jadval[kun].soatlar[soat];
            qulf = (h == toq ? k.toqqulf : k.juftqulf) != 0;
        }
    }
    lockLessonAction->setVisible(bor && !qulf);
    unlockLessonAction->setVisible(bor && qulf);
}

void TimetablePage::deletePickedLesson() {
    if (!tanlangan.bor()) return;
    const QTableWidget* grid = tanlangan.grid;
    school_->uzgardi = 1;
    darsniuchirish(*school_, tanlangan.dars, tanlangan.guruh, tanlangan.kun, tanlangan.soat);
    tanlangan = {};
    sahifaniYangilash(grid);
}

void TimetablePage::lockPickedLesson(bool qulf) {
    if (!tanlangan.bor()) return;
    school_->uzgardi = 1;
    darsniQulflash(*school_, tanlangan.dars, tanlangan.guruh, tanlangan.kun, tanlangan.soat, bosilganYarim(tanlangan.bosishy), qulf);
    repaintGrid(tanlangan.grid == classGrid ? classGrid : teacherGrid);
}

void TimetablePage::lockClass(bool qulf) {
    school_->uzgardi = 1;
    sinfniQulflash(*school_, joriysinf, qulf);
    repaintGrid(classGrid);
}

void TimetablePage::lockTeacher(bool qulf) {
    school_->uzgardi = 1;
    ustozniQulflash(*school_, joriyustoz, qulf);
    repaintGrid(teacherGrid);
}

void TimetablePage::clearClass() {
    const EditingTexts& tx = school_->tx().editing;
    const sinftype* c = sinfi(*school_, joriysinf);
    const std::string savol = tx.sinfniTozalashSavolOldi + (c ? c->nomi : std::string()) + tx.sinfniTozalashSavolKeyin;
    if (c && confirm_ && confirm_(savol)) {
        sinfniTozalash(*school_, joriysinf);
        forgetPick();
    }
    sahifaniYangilash(classGrid);
}

void TimetablePage::clearTeacher() {
    const EditingTexts& tx = school_->tx().editing;
    const ustoztype* u = ustozi(*school_, joriyustoz);
    const std::string savol = tx.ustozniTozalashSavolOldi + (u ? u->familiya : std::string()) + tx.ustozniTozalashSavolKeyin;
    if (u && confirm_ && confirm_(savol)) {
        ustozniTozalash(*school_, joriyustoz);
        forgetPick();
    }
    sahifaniYangilash(teacherGrid);
}

}  // namespace zenkora
