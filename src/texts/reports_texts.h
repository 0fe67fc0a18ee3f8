#pragma once
#include <array>
#include <string>

namespace zenkora {

// A text that stands around a name: before + name + after.
struct Qurshov {
    std::string oldi;
    std::string keyin;
};

// The report texts of one list report: its title and its header captions.
struct RuyxatHisobotMatni {
    std::string sarlavha;
    std::array<std::string, 9> ustunlar;  // the header captions; the report knows how many it uses
};

// The print wizard's texts that depend on what a timetable report prints.
struct ChopTuri {
    std::string nomi;                  // the first page's caption and the tick-all box: "Sinflar"
    std::array<std::string, 3> nima;   // what to print: all, several, the one shown
    std::array<std::string, 2> kurinish;  // layouts 1 and 2
    std::string panel3;                // the choice page's heading
    std::string checkBox3;             // rooms column (rooms: subject names)
    std::string checkBox4;             // teachers, subjects or teachers
    std::string memo1;
};

struct ChopUstasiMatnlari {
    std::string sarlavha, yopish;
    std::array<std::string, 7> sahifalar;  // page captions 2..6 (1 is the kind's name)
    std::string nima;                      // "what to print" group
    std::string kurinish, kurinish0;       // layout group and its first item
    std::string tanlanganlar;              // "Tanlanganlar:"
    std::string parametrlar, checkBox2;
    std::string ranglar;
    std::array<std::string, 3> rangNomlari, rangNamunalari;
    std::string chopKurinishi, rangli, oqQora;
    std::string bichimTuri, html, word, excel, memo2;
    std::string ortga, olga, chop, chiqish;
    std::array<ChopTuri, 3> turlar;        // classes, teachers, rooms
};

struct ReportsTexts {
    ChopUstasiMatnlari usta;
    // Report files in the documents folder, by print mode 1..15 (0 and 14 unused).
    std::array<std::string, 16> fayllar;
    // The Word copy of the teacher list keeps its own name in the Uzbek edition.
    std::string ustozlarWordNusxa;

    // List reports, by print mode 1..5.
    std::array<RuyxatHisobotMatni, 6> ruyxatlar;
    std::string uquvReja;                       // the curriculum report's title and heading
    std::string darslarSarlavha;                // the lesson list
    std::array<std::string, 12> darslarUstunlar;
    std::string almashtirishlarSarlavha;        // the substitutions
    std::array<std::string, 8> almashtirishlarUstunlar;
    Qurshov tarifikatsiyaTitle;                 // the load statement: <title> text around the teacher's name
    Qurshov tarifikatsiyaSarlavha;              // and its heading
    std::array<std::string, 4> tarifikatsiyaUstunlar;

    // Timetable reports: <TITLE> and heading by kind (0 classes, 1 teachers, 2 rooms).
    std::array<std::string, 3> jadvalTitle;
    std::array<std::string, 3> jadvalSarlavha;
    std::string vaqt, kun, fan, xona, sinf;     // header cells
    std::array<std::string, 7> kunlar;          // full day headers, Monday..Saturday (1..6)
    std::array<std::string, 7> qisqaKunlar;     // short day headers, 1..6
    Qurshov sinfKunWord, sinfKunCaption;        // per-day title of the class report (Word, other formats)
    Qurshov ustozKunWord, ustozKunCaption;      // the same in the teacher report
    Qurshov sinfWord, sinfCaption;              // per-class title
    Qurshov ustozWord, ustozCaption;            // per-teacher title
    Qurshov xonaWord, xonaWordVaqtsiz, xonaCaption;  // per-room title: Word with and without times
    std::array<std::string, 4> xonaOstSarlavha; // room sub-headers: neither, teacher, both, subject
    // What follows an entry of the odd or the even week only: the marks the edition's
    // screens give the two halves.
    std::string toqBelgi, juftBelgi;

    // The print wizard's warning for an empty choice, around the first page's caption.
    Qurshov tanlanmadi;

    // Output: what the user is told when a report cannot be written or opened.
    std::string yozilmadi;       // the file could not be written: + one of the two below
    std::string faylTuribdi;     // %1 the full path of a file standing where the reports folder, or a folder on its path, must be
    std::string yuliVaSababi;    // %1 the full path of the folder or file that failed, %2 the system's reason
    std::string ochilmadi;       // the file is written but no program could open it: + its full path
    std::string officeYuq;       // no LibreOffice: the report opens in the browser instead
    std::string calcOchmadi;     // LibreOffice Calc could not show it: the report opens in the browser instead
    std::string aylantirilmadi;  // LibreOffice did not make the Word copy: + why
    Qurshov vaqtTugadi;          // why: the conversion ran past its limit, around the seconds
    std::string hisobotFayli;    // after why: + the report's full path
};

ReportsTexts reportsTextsUz();
ReportsTexts reportsTextsRu();

}  // namespace zenkora
