#pragma once
#include <QDialog>
#include <QWidget>
#include <vector>

#include "engine/school/school.h"
#include "ui/platform/platform.h"

namespace zenkora {

class TForm1;
class TForm2;
class TForm31;

// Every window of the program. They are all made once, at start, in this order, and from
// then on only shown and hidden, never made again; the colours window comes last because
// making it applies the interface preferences to windows that must already exist.
//
// A window whose own class is still to come is a plain dialog carrying its name
// ("Form9"). To put a real window in its place, change the member's type below and its
// one line in Windows::Windows; the constructor receives this set, so it can reach the
// school, the platform services and every window made before it.
class Windows {
public:
    explicit Windows(School& school);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    School& school;
    Platform platform;

    TForm1* Form1 = nullptr;    // splash; the application's main window
    TForm2* Form2 = nullptr;    // main working window
    QDialog* Form3 = nullptr;   // class editor
    QDialog* Form4 = nullptr;   // teacher editor
    QDialog* Form5 = nullptr;   // subject editor
    QDialog* Form6 = nullptr;   // room editor
    QDialog* Form7 = nullptr;   // lesson editor
    QDialog* Form8 = nullptr;   // list entry dialog
    QDialog* Form9 = nullptr;   // settings
    QDialog* Form10 = nullptr;  // copy wizard
    QDialog* Form11 = nullptr;  // class picker of the lesson editor
    QDialog* Form12 = nullptr;  // room picker
    QDialog* Form13 = nullptr;  // pupil editor
    QDialog* Form14 = nullptr;  // class picker of the class editor
    QDialog* Form15 = nullptr;  // curriculum update
    QDialog* Form16 = nullptr;  // state-standard curriculum editor
    QDialog* Form17 = nullptr;  // hours popup
    QDialog* Form18 = nullptr;  // builder window
    QDialog* Form21 = nullptr;  // unsaved-changes prompt
    QDialog* Form22 = nullptr;  // room choice
    QDialog* Form23 = nullptr;  // lock wizard
    QDialog* Form24 = nullptr;  // transfer wizard
    QDialog* Form25 = nullptr;  // check report
    QDialog* Form26 = nullptr;  // change confirmation
    QDialog* Form28 = nullptr;  // substitution editor
    QDialog* Form29 = nullptr;  // substitution help
    QDialog* Form30 = nullptr;  // print wizard
    QDialog* Form20 = nullptr;  // lesson times
    TForm31* Form31 = nullptr;  // about
    QDialog* Form32 = nullptr;  // colours

    // The windows in the order they were made.
    const std::vector<QWidget*>& all() const { return all_; }

private:
    template <class W>
    W* made(W* window) {
        all_.push_back(window);
        return window;
    }
    QDialog* placeholder(const char* name);

    std::vector<QWidget*> all_;
};

}  // namespace zenkora
