#pragma once
// What one timetable cell shows: the segments it is split into, each with its state
// colour, its label and its lock mark, in painting order. The window only turns this
// into pixels, so every rule of what a cell shows lives here and is tested here.
//
// A cell picture is W = katakeni + 3 pixels wide and 31 rows high, drawn one pixel left
// of and above the cell so that it covers the grid lines around the cell.
#include <array>
#include <cstdint>
#include <string>

#include "engine/school/school.h"

namespace zenkora {

// Cell states; the window reads each state's colour from the colours window at paint time.
enum KatakHolati : uint8_t {
    holatIshEmas = 0,   // not working time of the class or teacher
    holatIsh = 1,       // working time, and every segment that shows lessons
    holatUslubiy = 2,   // the teacher's methodical day
    holatJoriy = 3,     // the picked lesson already stands there
    holatBand = 4,      // the teacher teaches another lesson there
    holatXonaBand = 5,  // the attached rooms are taken
};
inline constexpr int katakHolatlariSoni = 6;

// Segments: 0..5 full height, 6..11 the upper (odd-week) strip, 12..17 the lower
// (even-week) strip; within each: whole, left half, right half, left, middle, right third.
inline constexpr int bulaklarSoni = 18;

struct Bulak {
    uint8_t segment = 0;
    uint8_t holat = holatIsh;
    bool qulf = false;    // draw the lock mark (only when there is a text)
    std::string matn;     // empty: the segment alone, no text and no lock mark
};

// The segments of one cell, in the order they are painted (a later one covers an earlier).
struct KatakRasmi {
    static constexpr int sigim = 24;
    std::array<Bulak, sigim> bulaklar{};
    int soni = 0;
    // Extra vertical lines of the school overview's day edges: -1 for none.
    int oqChiziq = -1;   // a near-white line at this column (first period of a day)
    int qoraChiziq = -1; // a black line at this column (last period of a day)

    void qush(int segment, int holat, std::string matn = {}, bool qulf = false);
    void tozala() { soni = 0, oqChiziq = -1, qoraChiziq = -1; }
    const Bulak* begin() const { return bulaklar.data(); }
    const Bulak* end() const { return bulaklar.data() + soni; }
};

// Rectangle of a segment in picture coordinates: first column and row, and the column and
// row after the last. Neighbouring segments share their border line.
struct Tortburchak {
    int chap = 0, yuqori = 0, ung = 0, past = 0;
    bool operator==(const Tortburchak&) const = default;
};
struct Nuqta {
    int x = 0, y = 0;
    bool operator==(const Nuqta&) const = default;
};

// Geometry of segment `segment` (0..17) for a cell width `katakeni`; an empty rectangle
// for any other number.
Tortburchak bulakChegarasi(int segment, int katakeni);
// Top-left corner of the text and of the 11 by 11 lock mark of a segment.
Nuqta matnNuqtasi(int segment, int katakeni);
Nuqta qulfNuqtasi(int segment, int katakeni);

// The nearest whole number, an exact half going to the even neighbour.
int juftgaYaxlitla(double x);

// The class cell (day kun, period soat) of class `sinf`. `xonalar`: whether room names
// are shown (the school overview may hide them).
void sinfKatagi(const School& s, int sinf, int kun, int soat, bool xonalar, KatakRasmi& r);
// The teacher cell on the teacher page: class, subject and room of each lesson.
void ustozKatagi(const School& s, int ustoz, int kun, int soat, KatakRasmi& r);
// The teacher cell on the school overview: class and, when `xonalar`, room.
void uustozKatagi(const School& s, int ustoz, int kun, int soat, bool xonalar, KatakRasmi& r);
// The room cell: class, teacher and subject of each lesson.
void xonaKatagi(const School& s, int xona, int kun, int soat, KatakRasmi& r);

// The placement overlay of one cell: where group `guruh` of lesson `dars` may go and why
// not; cells without a verdict show class `sinf`'s own cell (normally the lesson's class).
void imkoniyatKatagi(const School& s, int dars, int guruh, int kun, int soat, int sinf, KatakRasmi& r);

}  // namespace zenkora
