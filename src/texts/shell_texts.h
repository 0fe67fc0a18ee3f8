#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zenkora {

// Status-bar hints of the pages' controls, one per control, named as the page names it.
// A hint is written into panel 0 while the mouse moves over its control, and a hint with
// words is also the control's tooltip; "" and " " only empty the panel.
struct ListsPageHints {
    std::string classFilterPanel, classFilterFrame, classFilterLabel;
};
struct LoadPageHints {
    std::string transferButton, groupingFrame, filterPanel;
};
struct TimetablePageHints {
    // Classes view.
    std::string classPrintButton, classCheckButton, classLockButton, classUnlockButton, classClearButton,
        schoolLockOnClassesButton, schoolUnlockOnClassesButton, classSearchButton, classExpandButton;
    // Teachers view.
    std::string teacherPrintButton, teacherLockButton, teacherUnlockButton, teacherClearButton,
        schoolLockOnTeachersButton, schoolUnlockOnTeachersButton, teacherSearchButton, teacherExpandButton;
    // Rooms view.
    std::string roomPrintButton, roomExpandButton;
    // School view.
    std::string overviewPrintButton, lockWizardButton, unlockWizardButton, clearWizardButton, overviewExpandButton,
        overviewGrid;
};
struct SubstitutionsPageHints {
    std::string addButton, changeButton, deleteButton, printButton, teacherFilterStrip, substitutionList, pageFrame;
};
struct PageHints {
    ListsPageHints lists;
    LoadPageHints load;
    TimetablePageHints timetable;
    SubstitutionsPageHints substitutions;
};

struct ShellTexts {
    std::string dasturNomi;       // the application title
    std::string yangiHujjatNomi;  // name of the untitled document
    std::string sarlavhaQushimchasi;  // appended to the document name in the main window's caption

    // Message dialog: its title, the standard captions of the eleven button kinds
    // (Yes, No, OK, Cancel, Abort, Retry, Ignore, All, No to all, Yes to all, Help) and
    // the captions the callers give.
    std::string dialogSarlavhasi;
    std::array<std::string, 11> standartTugmalar;
    std::string tugmaOk;     // "     &Ok     "
    std::string tugmaHa;     // "     &Ha     "
    std::string tugmaYuq;    // "     &Yo'q     "
    std::string tugmaBekor;  // "   &Bekor qilish  "
    std::string tugmaHaHammasi;

    // Main menu.
    std::string menyuFayl, yaratish, ochish, saqlash, qandaySaqlash, darsJadvaliniTozalash, chopEtish, chiqish;
    std::string menyuSozlash, parametrlar, vaqt, shrift, rang;
    std::string menyuMalumot, yoriqnoma, dasturHaqida;

    // Pages, tabs and the status bar.
    std::array<std::string, 4> sahifalar;          // the four main pages
    std::array<std::string, 5> ruyxatVaraqlari;    // lists page tabs
    std::array<std::string, 3> yuklamaVaraqlari;   // loads page tabs
    std::array<std::string, 3> yuklamaVaraqlariYuqori;  // the same at the top of the page
    std::array<std::string, 4> jadvalSahifalari;   // timetable sub-pages
    std::string hammasi;  // "Hammasi: " before the row count
    std::string ta;       // " ta" after it
    std::string guruhSinf, guruhUstoz, guruhFan;  // captions of the lesson list's grouping switch
    std::string barchasi;                         // " [Hammasi]": first item of the filters
    std::string ustozlarQatori, sinflarQatori;    // row kinds of the school overview
    std::string navbat;                           // "-Navbat" after a shift number
    std::string sinfYorligi, ustozYorligi;        // "Sinf:", "Ustoz:" beside the timetable choosers
    std::string xonaYorligi;

    // Toolbar button captions of the pages.
    std::string tugmaQushish, tugmaUzgartirish, tugmaUchirish, tugmaChopEtish, tugmaYaratish, tugmaVakant,
        tugmaTozalash, tugmaNusxalash, tugmaTekshirish, tugmaUtkazish;

    PageHints pageHints;

    // About window.
    std::string haqidaMahsulot, haqidaKompaniya, haqidaDarsJadvali, haqidaNashr, haqidaMaktablar;
    std::string haqidaKompaniyaYorligi, haqidaMuallifYorligi, haqidaManzilYorligi, haqidaSaytYorligi,
        haqidaPochtaYorligi;
    std::string haqidaKompaniyaQiymati, haqidaMuallif, haqidaManzil, haqidaSayt, haqidaPochta, haqidaPastki;

    // Document commands: the Open and Save dialogs, their questions and notices, the
    // unsaved-changes window, and the letters of the class-name pickers.
    std::string ochishSarlavhasi, ochishFiltri;      // Open dialog: title, filter
    std::string saqlashSarlavhasi, saqlashFiltri;    // Save dialog: title, filter
    std::string saqlashTaklifi;                      // the name the Save dialog first proposes
    std::string saqlanganSarlavhaQushimchasi;        // caption suffix after Save as
    std::string saqlabQuyasizmi;                     // New with unsaved changes
    std::string uziMavjud, almashtirilsinmi;         // after the path of a file to replace
    std::string tugmaHaAlmashtirish;                 // "Ha" of the replace question
    std::string boshqaSaqlagan;                      // Save: %1 the document another program saved since
    std::string tugmaAlmashtirish, tugmaBoshqaNom;   // its answers besides tugmaBekor
    std::string faylMavjudEmas;                      // Open on a missing file
    std::string ogohBuling;                          // title of the unsaved-changes window
    std::array<std::string, 3> saqlanmadiQatorlari;  // its three text lines
    std::array<std::string, 3> saqlanmadiIzohlari;   // hints of save, don't save, back
    std::array<std::string, 15> sinfHarflari;        // letter columns of the class pickers
};

ShellTexts shellTextsUz();
ShellTexts shellTextsRu();

}  // namespace zenkora
