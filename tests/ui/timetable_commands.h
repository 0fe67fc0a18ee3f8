#pragma once
// The commands that replace a timetable, driven as the user drives them, for the checks of
// what a replaced timetable leaves behind (a pick, a tab's colour).
#include <QAbstractButton>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "document_fixture.h"
#include "ui/builder/search_window.h"
#include "ui/editing/lock_wizard_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/load/load_page.h"

namespace zenkora::fixture {

inline void answerYes() {
    whenModal<MessageDialog>([](MessageDialog* m) { bos(m, "     &Ha     "); });
}

// The school overview's lock or erase wizard (its button `wizardButton`), run with Yes.
inline void runLockWizard(Dastur& d, const char* wizardButton) {
    TimetablePage& page = *d.mainWindow.timetablePage();
    named<QTabWidget>(&page, "TabbedNotebook2")->setCurrentIndex(TimetablePage::maktab);
    named<QToolButton>(&page, wizardButton)->click();
    QVERIFY(waitsOver(&d.mainWindow, d.windows.lockWizard));
    answerYes();
    named<QAbstractButton>(d.windows.lockWizard, "Button1")->click();
    QTRY_VERIFY(backTo(&d.mainWindow));
}

// The search window opened by `searchButton` on the timetable page, started, its first
// better trial accepted; `whileOpen` looks behind the window before it is closed.
inline void acceptSearch(Dastur& d, const char* searchButton, const std::function<void()>& whileOpen = {}) {
    named<QToolButton>(d.mainWindow.timetablePage(), searchButton)->click();
    auto* search = qobject_cast<SearchWindow*>(QApplication::activeModalWidget());
    QVERIFY(search);
    named<QAbstractButton>(search, "SpeedButton1")->click();
    auto* accept = named<QAbstractButton>(search, "SpeedButton3");
    QTRY_VERIFY_WITH_TIMEOUT(accept->isVisible(), 30000);
    accept->click();
    if (whileOpen) whileOpen();
    named<QAbstractButton>(search, "Button1")->click();
    QVERIFY(backTo(&d.mainWindow));
}

// The first lesson of class `sinf` in the loads page's lesson list, deleted with Yes.
inline void deleteFirstLessonOnLoads(Dastur& d, const QString& sinf) {
    const int lessons = d.school.darssoni;
    d.mainWindow.showPage(MainWindow::yuklamalar);
    LoadPage* load = d.mainWindow.loadPage();
    named<QTabBar>(load, "TabSet2")->setCurrentIndex(LoadPage::darslar);
    auto* filter = named<QComboBox>(load, "Comsinf");
    filter->setCurrentIndex(filter->findText(sinf));
    emit filter->activated(filter->currentIndex());
    QTreeWidget* list = named<QTreeWidget>(load, "syuk");
    QTRY_VERIFY(list->topLevelItemCount() > 0);
    list->setCurrentItem(list->topLevelItem(0));
    list->topLevelItem(0)->setSelected(true);
    answerYes();
    named<QToolButton>(load, "SpeedButton6")->click();
    QTRY_COMPARE(d.school.darssoni, lessons - 1);
}

}  // namespace zenkora::fixture
