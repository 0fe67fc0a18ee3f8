#pragma once
// What one run of the report generator is asked for: the print mode, the colours and the
// format from the print wizard, the choices of the timetable pages, and the rows of the
// main window's lists that the list reports print as they are shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/reports/html_text.h"

namespace zenkora {

// Print modes (`chopturi`): 1..5 the reference lists, 6 the curriculum, 7..9 the lesson
// list by class, teacher or subject, 10 the substitutions, 11..13 the class, teacher and
// room timetables, 15 the load statement. There is no mode 14.
namespace chop {
inline constexpr int sinflar = 1, fanlar = 2, xonalar = 3, ustozlar = 4, uquvchilar = 5, uquvReja = 6,
                     darslarSinf = 7, darslarUstoz = 8, darslarFan = 9, almashtirishlar = 10, sinfJadvali = 11,
                     ustozJadvali = 12, xonaJadvali = 13, tarifikatsiya = 15;
}
// True for the modes that write a report.
bool chopturiBormi(int chopturi);
// True for the three timetable modes.
bool jadvalHisobotimi(int chopturi);

// Rows of a list as the window shows them, top to bottom, each the texts of its columns.
using KuringanQatorlar = std::vector<std::vector<std::string>>;

enum class Bichim { html, word, excel };

struct HisobotRanglari {
    Rang sarlavxa = rgb(0xA6, 0xCA, 0xF0);      // clSkyBlue: the title
    Rang sarlavxaOsti = rgb(0xC0, 0xDC, 0xC0);  // clMoneyGreen: the header
    Rang qolgan = rgb(0xFF, 0xFF, 0xE1);        // every other cell
};

// The timetable choices of the wizard.
struct JadvalTanlovi {
    std::vector<int> tanlanganlar;  // class, teacher or room indexes in print order
    int kurinish = 0;               // 0 one table a day, 1 one table each, 2 all in one
    bool vaqtlar = false;           // period times column
    bool xonalar = false;           // classes and teachers: room column; rooms: subject name
    bool qushimcha = false;         // classes: teacher under the subject; teachers: subject; rooms: teacher
};

// The load statement as the loads page built it: the teacher it belongs to and its rows
// (number, subject, class, hours), the total row and the three note rows last.
struct YuklamaVaraqasi {
    int ustoz = 0;
    KuringanQatorlar qatorlar;
};

struct HisobotSorovi {
    int chopturi = 0;
    HisobotRanglari ranglar;
    bool oqQora = false;  // black and white: every colour white for this run
    Bichim bichim = Bichim::html;
    JadvalTanlovi jadval;
    KuringanQatorlar uquvchilar;       // mode 5: running number and six columns
    KuringanQatorlar reja;             // mode 6: every row of the curriculum grid, row 0 first
    KuringanQatorlar darslar;          // modes 7..9: the lesson list
    KuringanQatorlar almashtirishlar;  // mode 10: the substitution list
    YuklamaVaraqasi tarifikatsiya;     // mode 15
};

// The progress gauge, 0..100.
using Gauge = std::function<void(int)>;

}  // namespace zenkora
