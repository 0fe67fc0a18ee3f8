#include "ui/shell/windows.h"

#include <QPointer>

#include "ui/editing/room_choice_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/room_picker.h"
#include "ui/load/transfer_wizard.h"
#include "ui/shell/about_window.h"
#include "ui/shell/colours_window.h"
#include "ui/shell/lesson_times_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/settings_window.h"
#include "ui/shell/splash_window.h"
#include "ui/shell/unsaved_prompt.h"
#include "ui/substitutions/substitution_editor.h"

namespace zenkora {

QDialog* Windows::placeholder(const char* name) {
    // No owner: the main window is disabled while a secondary window works, and an
    // owned window would be disabled with it.
    auto* dialog = new QDialog(nullptr);
    dialog->setObjectName(QString::fromLatin1(name));
    return dialog;
}

Windows::Windows(School& s) : school(s) {
    // One line per window, in the order the program makes them.
    Form1 = made(new TForm1(*this));
    Form2 = made(new TForm2(school, this));
    Form3 = made(new TForm3(*this));
    Form4 = made(new TForm4(*this));
    Form5 = made(placeholder("Form5"));
    Form6 = made(placeholder("Form6"));
    Form7 = made(new TForm7);
    Form8 = made(placeholder("Form8"));  // leaves the clipboard alone: it may hold the user's work
    Form9 = made(new TForm9(*this));
    Form10 = made(new TForm10);
    Form11 = made(new TForm11(school.tx()));
    Form12 = made(new TForm12);
    Form13 = made(new TForm13);
    Form14 = made(new TForm14(school.tx()));
    Form15 = made(placeholder("Form15"));
    Form16 = made(placeholder("Form16"));
    Form17 = made(placeholder("Form17"));
    Form18 = made(placeholder("Form18"));
    Form21 = made(new TForm21(*Form2));
    Form22 = made(new TForm22);
    Form23 = made(placeholder("Form23"));
    Form24 = made(new TForm24);
    Form25 = made(placeholder("Form25"));
    Form26 = made(placeholder("Form26"));
    Form28 = made(new TForm28);
    Form29 = made(placeholder("Form29"));
    Form30 = made(placeholder("Form30"));
    Form20 = made(new TForm20(*this));
    Form31 = made(new TForm31(*this));
    Form32 = made(new TForm32(*this));
    Form2->timetablePage->setSwatches([colours = QPointer<TForm32>(static_cast<TForm32*>(Form32))](int shape) {
        return colours ? colours->rang(shape) : TForm32::standartRang(shape);
    });
}

Windows::~Windows() {
    // Later windows may lean on earlier ones, so they go first. A window owned by another
    // (a dialog parented to the main window) is deleted before its owner, which forgets it.
    for (auto it = all_.rbegin(); it != all_.rend(); ++it) delete *it;
}

}  // namespace zenkora
