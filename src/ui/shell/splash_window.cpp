/*
 * Shows a borderless, rounded splash picture centred on the primary screen and carries out the
 * program's start-up from a 100 ms timer, one step per tick. The count in taymersanoq picks the
 * step: the early ticks reset the document, fill the editors' working-time grids and share button
 * icons, and tick 8 swaps the splash for the main window. Ticks arrive only through the event
 * loop, after Windows has made every window, so the steps can reach windows made after this one.
 */
#include "ui/shell/splash_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include "engine/school/name_compare.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/shell/colours_window.h"
#include "ui/shell/lesson_times_window.h"
#include "ui/shell/settings_window.h"
#include "ui/platform/window_shape.h"
#include "ui/shell/artwork.h"
#include "ui/shell/main_window.h"
#include "ui/shell/qt_text.h"
#include "ui/shell/windows.h"

namespace zenkora {

namespace {
constexpr int splashWidth = 373;
constexpr int splashHeight = 192;
}  // namespace

TForm1::TForm1(Windows& windows) : QWidget(nullptr, Qt::FramelessWindowHint), windows_(windows) {
    setObjectName("Form1");
    setWindowTitle(q(windows.school.tx().shell.dasturNomi));
    setFixedSize(splashWidth, splashHeight);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, splashWidth, splashHeight);
    Image1->setPixmap(splashPicture(windows.school.tx(), QSize(splashWidth, splashHeight)));
    // Centres on the primary screen's usable area; with no primary screen the window keeps the
    // position Qt gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // At 100 ms a tick, the main window appears at tick 8, about 800 ms after start.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

void TForm1::FormCreate() {
    setRoundedShape(this, splashWidth + 1, splashHeight + 1, 98);
    // The window has no frame, so dragging the picture is what moves it.
    moveWindowByPressing(Image1);
}

void TForm1::Timer1Timer() {
    ++taymersanoq;
    switch (taymersanoq) {
    case 1: tick1(); break;
    case 2: tick2(); break;
    case 3: tick3(); break;
    case 4: tick4(); break;
    case 8: tick8(); break;
    // Ticks 5 to 7 and 9 run nothing; reaching 10 sets the count back to 9, so it then goes 10, 9,
    // 10 and no step runs again.
    case 10: taymersanoq = 9; break;
    default: break;  // the splash simply stays on screen
    }
}

void TForm1::tick1() {
    School& school = windows_.school;
    // A new, unnamed, unchanged document; the caption is refreshed only after jadvalnomi is set,
    // since it is built from it.
    school.uzgardi = 0;
    school.nomsiz = 1;
    school.jadvalnomi = school.tx().shell.yangiHujjatNomi;
    windows_.Form2->sarlavhaniYangilash();
    Sozlamalar& s = school.sozlamalar;
    s.ishkuni = 6;
    s.navbatsoni = 1;
    s.navbatboshi1 = 1;
    s.navbatboshi2 = 5;
    s.navbatboshi3 = 9;
    s.navbatdarslar = 6;
}

void TForm1::tick2() { windows_.Form2->boshlanishQadami2(); }

void TForm1::tick3() {
    // The working-time grids of the class and teacher editors.
    const Texts& tx = windows_.school.tx();
    struct Grid {
        QWidget* window;
        const char* name;
        const char* sunday;  // what the Sunday column holds
    };
    // The class editor's (Form3) Sunday cells hold a space, the teacher editor's (Form4) stay
    // empty.
    const Grid grids[] = {{windows_.Form3, "StringGrid2", " "},
                          {windows_.Form3, "StringGrid3", " "},
                          {windows_.Form4, "StringGrid1", ""},
                          {windows_.Form4, "StringGrid2", ""}};
    for (const Grid& g : grids) {
        // A missing window, or one with no grid of that name, is passed over.
        auto* grid = g.window ? g.window->findChild<QTableWidget*>(g.name) : nullptr;
        if (!grid) continue;
        // Grows to at least 15 by 8, a header row and column plus 14 periods and 7 days; a larger
        // grid keeps its size.
        if (grid->rowCount() < 15) grid->setRowCount(15);
        if (grid->columnCount() < 8) grid->setColumnCount(8);
        // put takes (column, row), the reverse of QTableWidget's order, and makes the cell's item
        // when there is none.
        auto put = [grid](int col, int row, const QString& text) {
            QTableWidgetItem* item = grid->item(row, col);
            if (!item) grid->setItem(row, col, item = new QTableWidgetItem);
            item->setText(text);
        };
        put(0, 0, "  #");
        // Right-aligned to three characters: row 7 reads "  7", row 12 " 12".
        for (int r = 1; r <= 14; ++r) put(0, r, QString::number(r).rightJustified(3, ' '));
        // Column c shows qisqakunnomlari[c], so that array is read at indexes 1 to 7.
        for (int c = 1; c <= 7; ++c) put(c, 0, " " + q(tx.qisqakunnomlari[c]));
        for (int r = 1; r <= 14; ++r) put(7, r, g.sunday);
        grid->viewport()->setCursor(Qt::PointingHandCursor);
    }
}

void TForm1::tick4() {
    // One picture serves every button of one kind.
    struct Copy {
        QWidget* from;
        const char* source;
        std::vector<std::pair<QWidget*, const char*>> to;
    };
    Windows& w = windows_;
    QWidget* f2 = w.Form2;
    // frame turns a list of names into targets that all live in the main window.
    auto frame = [f2](std::initializer_list<const char*> names) {
        std::vector<std::pair<QWidget*, const char*>> out;
        for (const char* n : names) out.emplace_back(f2, n);
        return out;
    };
    // SpeedButton10's icon, for example, goes to six main-window buttons, and Form3's SpeedButton7
    // to one button in each of fifteen other windows.
    const std::vector<Copy> copies = {
        {f2, "SpeedButton4", frame({"SpeedButton1", "SpeedButton46"})},
        {f2, "SpeedButton5", frame({"SpeedButton3", "SpeedButton47"})},
        {f2, "SpeedButton6", frame({"SpeedButton2", "SpeedButton48"})},
        {f2, "SpeedButton10",
         frame({"SpeedButton11", "SpeedButton49", "SpeedButton19", "SpeedButton29", "SpeedButton50", "SpeedButton25"})},
        {f2, "SpeedButton17", frame({"SpeedButton18", "SpeedButton45", "SpeedButton51"})},
        {f2, "SpeedButton20", frame({"SpeedButton42", "SpeedButton30"})},
        {f2, "SpeedButton27", frame({"SpeedButton41", "SpeedButton32"})},
        {f2, "SpeedButton26", frame({"SpeedButton31", "SpeedButton40"})},
        {w.Form3, "SpeedButton7",
         {{w.Form4, "SpeedButton7"},
          {w.Form5, "SpeedButton2"},
          {w.Form6, "SpeedButton2"},
          {w.Form7, "SpeedButton3"},
          {w.Form10, "SpeedButton1"},
          {w.Form13, "SpeedButton2"},
          {w.Form16, "SpeedButton1"},
          {w.Form18, "SpeedButton4"},
          {w.Form20, "SpeedButton1"},
          {w.Form23, "SpeedButton1"},
          {w.Form24, "SpeedButton1"},
          {w.Form28, "SpeedButton1"},
          {w.Form30, "SpeedButton4"},
          {w.Form32, "SpeedButton1"},
          {w.Form9, "SpeedButton4"}}},
    };
    for (const Copy& c : copies) {
        auto* source = c.from ? c.from->findChild<QAbstractButton*>(c.source) : nullptr;
        // A missing source or one without an icon is skipped, so its targets keep whatever icon
        // they had.
        if (!source || source->icon().isNull()) continue;
        // A target whose window is null or holds no button of that name is passed over.
        for (const auto& [window, name] : c.to)
            if (auto* target = window ? window->findChild<QAbstractButton*>(name) : nullptr)
                target->setIcon(source->icon());
    }
}

void TForm1::tick8() {
    hide();
    windows_.Form2->show();
}

void TForm1::beeb() { windows_.platform.sounds.beep(); }
void TForm1::moynachiq() { windows_.platform.sounds.play(Sound::oynachiq); }
void TForm1::mciqish() { windows_.platform.sounds.play(Sound::ciqish); }
void TForm1::mtushdi() { windows_.platform.sounds.play(Sound::tushdi); }
void TForm1::mudalit() { windows_.platform.sounds.play(Sound::udalit); }
void TForm1::mclick() { windows_.platform.sounds.play(Sound::click); }
void TForm1::mmhmm() { windows_.platform.sounds.play(Sound::mhmm); }

// The qualified name reaches the namespace's free function, not this member, which would call
// itself.
bool TForm1::matnbirxil(const std::string& a, const std::string& b) { return zenkora::matnbirxil(a, b); }

}  // namespace zenkora
