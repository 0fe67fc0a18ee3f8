#include "ui/mainwindow/load_refresh_wiring.h"

#include <memory>

#include "engine/school/school.h"
#include "ui/grid/timetable_page.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/curriculum_update_window.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "ui/load/transfer_wizard.h"
#include "ui/mainwindow/main_window.h"
#include "ui/settings/settings_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"

namespace zenkora {

void wireLoadRefresh(WindowSet& w) {
    LoadPage* page = w.mainWindow->loadPage();
    QObject::connect(w.lessonEditor, &LessonEditor::lessonsChanged, page, &LoadPage::refill);
    QObject::connect(w.copyWizard, &CopyWizard::lessonsChanged, page, &LoadPage::refill);
    QObject::connect(w.transferWizard, &TransferWizard::lessonsChanged, page, &LoadPage::refill);
    // Changed lessons lose or keep their placements: the timetable pages show which.
    TimetablePage* timetable = w.mainWindow->timetablePage();
    QObject::connect(w.lessonEditor, &LessonEditor::lessonsChanged, timetable, &TimetablePage::showPlacements);
    QObject::connect(w.copyWizard, &CopyWizard::lessonsChanged, timetable, &TimetablePage::showPlacements);
    QObject::connect(w.transferWizard, &TransferWizard::lessonsChanged, timetable, &TimetablePage::showPlacements);
    // A curriculum change can be seen on the lesson list's hours too, not only in the grid.
    QObject::connect(w.copyWizard, &CopyWizard::curriculumChanged, page, &LoadPage::refill);
    QObject::connect(w.curriculumUpdate, &CurriculumUpdateWindow::rejaOzgardi, page, &LoadPage::refill);
    // The load statement counts the weeks the settings put in force: it shows the new ones at
    // once, not when another teacher is chosen.
    QObject::connect(w.settingsWindow, &SettingsWindow::loadStatementWeeksChanged, page, &LoadPage::showTeacherLoad);

    // The picker serves whichever window asked; the lesson editor checks its own request
    // the same way, so a room picked for a transfer never lands in a hidden lesson.
    auto kutilmoqda = std::make_shared<bool>(false);
    TransferWizard* transfer = w.transferWizard;
    RoomPicker* picker = w.roomPicker;
    QObject::connect(transfer, &TransferWizard::roomPickerWanted, picker, [transfer, picker, kutilmoqda] {
        std::vector<std::string> tanlangan;
        for (const QString& n : transfer->roomChoice) tanlangan.push_back(s(n));
        *kutilmoqda = true;
        picker->openToPick(tanlangan, transfer);
    });
    QObject::connect(picker, &RoomPicker::roomsChanged, transfer, [transfer, kutilmoqda](const QStringList& nomlar) {
        if (*kutilmoqda) transfer->takeRooms(nomlar);
    });
    // The field follows the picker's own text: a name, the no-room text, or the names on
    // "Ok"; a cancelled picker leaves it as it was.
    QObject::connect(picker, &RoomPicker::textChosen, transfer, [transfer, kutilmoqda](const QString& matn) {
        if (*kutilmoqda) transfer->showRoomText(matn);
    });
    QObject::connect(picker, &RoomPicker::closed, transfer, [kutilmoqda] { *kutilmoqda = false; });
}

}  // namespace zenkora
