// The loads page's commands on the main window: the view and grouping switches, the
// load statement's teacher, the curriculum grid's fill, the clear and delete command and
// lessons created from the curriculum.
#include "ui/mainwindow/load_commands.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include "engine/editing/lesson_deletion.h"
#include "engine/load/curriculum.h"
#include "engine/load/curriculum_lessons.h"
#include "engine/load/name_lookup.h"
#include "ui/grid/timetable_page.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// Beeps and asks a yes/no question; true only for OK, so Cancel or closing the dialog counts as
// no.
bool tasdiq(MainWindow& w, const std::string& savol) {
    const ShellTexts& t = w.tx().shell;
    w.platform().sounds.beep();
    return w.platform().messages.show(savol, DialogKind::confirmation, mbOK | mbCancel, {t.tugmaHa, t.tugmaYuq}) == mrOk;
}

// Returns void, so a void command can end with "return ogohlantir(...)".
void ogohlantir(MainWindow& w, const std::string& matn) {
    w.platform().sounds.beep();
    w.platform().messages.show(matn, DialogKind::warning, mbOK, {w.tx().shell.tugmaOk});
}

// The busy cursor while a command works, back also when it ends early.
class Band {
public:
    // Saves the cursor's current screen slot and shows the busy one; the destructor puts the saved
    // slot back on every exit from the scope. Copying is disabled so the restore happens once.
    explicit Band(MainWindow& w) : c_(w.platform().cursors), eski_(c_.screenSlot()) { c_.setScreenSlot(CursorSlots::band); }
    ~Band() { c_.setScreenSlot(eski_); }
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

private:
    CursorSlots& c_;
    int eski_;
};

void rejaniTozalashBuyrugi(MainWindow& w) {
    School& s = w.school();
    // The delete sound below plays whether the answer was yes or no.
    if (tasdiq(w, w.tx().loadPage.rejaTozalashSavol)) {
        const Band band(w);
        rejaniTozalash(s);
        w.loadPage()->fillCurriculum();
    }
    w.platform().sounds.play(Sound::udalit);
}

void darslarniUchirish(MainWindow& w) {
    School& s = w.school();
    LoadPage& page = *w.loadPage();
    const LoadPageTexts& t = w.tx().loadPage;
    const std::vector<int> darslar = page.selectedLessons();
    if (darslar.empty()) return ogohlantir(w, t.uchirishTanlanmadi);
    // The school is marked changed before the question, so it stays marked even when the answer is
    // no.
    s.uzgardi = 1;
    const int qatorlar = static_cast<int>(page.selectedRowLessons().size());
    // The question's form depends on the selected rows, not on the lessons: one row picks text 0,
    // and two or more rows pick text 1.
    if (!tasdiq(w, t.uchirishSavol[qatorlar == 1 ? 0 : 1])) return;
    {
        // The inner scope ends the busy cursor before the sound and the refill.
        const Band band(w);
        yuklamaniuchirish(s, darslar);
    }
    w.platform().sounds.play(Sound::udalit);
    // Cleared before the refill, which comes after this command's own sound.
    page.withSound = false;
    page.fillLessonList();
    w.timetablePage()->showPlacements();
}

}  // namespace

void rejadanDarslarYaratish(MainWindow& w) {
    School& s = w.school();
    LoadPage& page = *w.loadPage();
    const LoadPageTexts& t = w.tx().loadPage;
    // Lessons are created only from the lessons view; other views do nothing.
    if (page.currentView() != LoadPage::darslar) return;
    // Lessons of subjects no teacher has as main subject go to "Vakant": it is added first,
    // whatever the answer to the question below.
    if (s.vakantindeks == 0) w.addVacancyTeacher();
    // 0 stands for the whole school in rejadanDarslar; otherwise it is the filtered class's
    // record.
    int sinf = 0;
    if (page.classFilterOnAll()) {
        // With the filter on all, the question is asked only when lessons already exist; with
        // none, creation goes ahead at once.
        if (s.darssoni > 0 && !tasdiq(w, t.rejadanMaktabSavol)) return;
    } else {
        sinf = sinfNomidan(s, zenkora::s(page.classFilterText()));
        // A filter text that names no class ends the command without a message.
        if (sinf == 0) return;
        if (!page.lessonListEmpty() && !tasdiq(w, s.sinfbaza[static_cast<std::size_t>(sinf)].nomi + t.rejadanSinfSavol))
            return;
    }
    RejadanNatija natija;
    {
        const Band band(w);
        natija = rejadanDarslar(s, sinf);
    }
    // A non-empty refusal text is shown as a warning, and the lesson list and placements are left
    // as they were.
    if (!natija.rad.empty()) return ogohlantir(w, natija.rad);
    w.platform().sounds.play(Sound::tushdi);
    page.withSound = false;
    page.fillLessonList();
    w.timetablePage()->showPlacements();
}

void yuklamaSahifasiniUlash(MainWindow& w) {
    LoadPage* page = w.loadPage();
    page->attach(w.school(), &w.platform(), w.sinftanlov, w.ustoztanlov);
    QObject::connect(page, &LoadPage::countChanged, &w, &MainWindow::showCount);
    QObject::connect(page, &LoadPage::hintChanged, &w, [&w](const QString& text) { w.setStatusText(0, text); });
    QObject::connect(page, &LoadPage::clearRequested, &w, &MainWindow::clearOrDeleteLoads);
    QObject::connect(page, &LoadPage::createRequested, &w, [&w] { rejadanDarslarYaratish(w); });
}

// The main window's handlers of the page.
void MainWindow::clearOrDeleteLoads() {
    // Views other than the curriculum and the lessons ignore the request.
    switch (loadPage_->currentView()) {
    case LoadPage::reja_: rejaniTozalashBuyrugi(*this); break;
    case LoadPage::darslar: darslarniUchirish(*this); break;
    default: break;
    }
}
void MainWindow::showLoadView(int newTab) { loadPage_->openView(newTab); }
void MainWindow::switchGrouping() { loadPage_->switchGrouping(); }
void MainWindow::showLoadStatement() { loadPage_->showTeacherLoad(); }
void MainWindow::refreshCurriculum() { loadPage_->fillCurriculum(); }

}  // namespace zenkora
