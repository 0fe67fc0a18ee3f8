#include "ui/shell/windows.h"

#include "ui/lists/class_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/shell/about_window.h"
#include "ui/shell/colours_window.h"
#include "ui/shell/lesson_times_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/settings_window.h"
#include "ui/shell/splash_window.h"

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
    Form7 = made(placeholder("Form7"));
    Form8 = made(placeholder("Form8"));  // leaves the clipboard alone: it may hold the user's work
    Form9 = made(new TForm9(*this));
    Form10 = made(placeholder("Form10"));
    Form11 = made(placeholder("Form11"));
    Form12 = made(placeholder("Form12"));
    Form13 = made(placeholder("Form13"));
    Form14 = made(placeholder("Form14"));
    Form15 = made(placeholder("Form15"));
    Form16 = made(placeholder("Form16"));
    Form17 = made(placeholder("Form17"));
    Form18 = made(placeholder("Form18"));
    Form21 = made(placeholder("Form21"));
    Form22 = made(placeholder("Form22"));
    Form23 = made(placeholder("Form23"));
    Form24 = made(placeholder("Form24"));
    Form25 = made(placeholder("Form25"));
    Form26 = made(placeholder("Form26"));
    Form28 = made(placeholder("Form28"));
    Form29 = made(placeholder("Form29"));
    Form30 = made(placeholder("Form30"));
    Form20 = made(new TForm20(*this));
    Form31 = made(new TForm31(*this));
    Form32 = made(new TForm32(*this));
}

Windows::~Windows() {
    // Later windows may lean on earlier ones, so they go first. A window owned by another
    // (a dialog parented to the main window) is deleted before its owner, which forgets it.
    for (auto it = all_.rbegin(); it != all_.rend(); ++it) delete *it;
}

}  // namespace zenkora
