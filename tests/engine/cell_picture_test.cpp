/*
 * Tests how the cells of the grid are drawn. It first checks the geometry of segment rectangles
 * and of text and lock points at widths 128 and 130. Table-driven cases then build a fresh Maktab,
 * write placements with joylashuvniYozish and draw one cell into a KatakRasmi. The drawing
 * functions covered are sinfKatagi, the two teacher variants, xonaKatagi and imkoniyatKatagi. Each
 * result is printed by yoz and compared with the expected B rows printed by kutil in the same
 * format, so a failure shows both lists in full.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/grid/cell_picture.h"
#include "engine/grid/placement.h"
#include "grid_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

// One expected segment. matn and qulf default to empty and false, so rows can list only a segment
// and its state.
struct B {
    int segment, holat;
    std::string matn = {};
    bool qulf = false;
};

// The casts to int make segment and state print as numbers, the same way kutil prints the plain
// ints of B.
std::string yoz(const KatakRasmi& r) {
    std::ostringstream o;
    for (const Bulak& b : r) o << "{" << int(b.segment) << "," << int(b.holat) << ",\"" << b.matn << "\"," << b.qulf << "} ";
    return o.str();
}
// Uses exactly the format of yoz, so matching pictures give equal strings and a mismatch prints
// both sequences.
std::string kutil(const std::vector<B>& v) {
    std::ostringstream o;
    for (const B& b : v) o << "{" << b.segment << "," << b.holat << ",\"" << b.matn << "\"," << b.qulf << "} ";
    return o.str();
}

// The default member initializers run before the constructor body, so the subjects exist when
// their short names are set. Group segments show these short names, as in "Ing, 11", while
// whole-class segments show the full name.
struct Maktab : GridMaktab {
    int c = sinf("6V"), c2 = sinf("9A");
    int t1 = ustoz("Qodirov"), t2 = ustoz("Rahimova"), t3 = ustoz("Saidov");
    int r1 = xona("11"), r2 = xona("12");
    int mat = fan("Matematika"), ing = fan("Ingliz tili"), nem = fan("Nemis tili"), fra = fan("Fransuz tili");
    Maktab() {
        fanbaza[mat].qisqanomi = "Mat";
        fanbaza[ing].qisqanomi = "Ing";
        fanbaza[nem].qisqanomi = "Nem";
        fanbaza[fra].qisqanomi = "Fra";
    }
};

// Every case uses day 2, period 3, apart from the methodical-day loop over day 3.
constexpr int kun = 2, soat = 3;

}  // namespace

TEST(CellPicture, SegmentGeometryOfTheWorkedWidths) {
    // k = 128: W = 131, H = 66, T = 44.
    EXPECT_EQ(bulakChegarasi(0, 128), (Tortburchak{0, 0, 131, 31}));
    // The two halves overlap by one column: the left one ends at 67 and the right one starts at
    // 66.
    EXPECT_EQ(bulakChegarasi(1, 128), (Tortburchak{0, 0, 67, 31}));
    EXPECT_EQ(bulakChegarasi(8, 128), (Tortburchak{66, 0, 131, 16}));
    // The thirds start at 0, 44 and 88, and each one ends a column past the next one's start (45
    // and 89).
    EXPECT_EQ(bulakChegarasi(15, 128), (Tortburchak{0, 15, 45, 31}));
    EXPECT_EQ(bulakChegarasi(16, 128), (Tortburchak{44, 15, 89, 31}));
    EXPECT_EQ(bulakChegarasi(17, 128), (Tortburchak{88, 15, 131, 31}));
    // Shapes s, s + 6 and s + 12 share the text x and differ only in y (8, 1 and 16). Lock points
    // use y 1 for shapes 0..5 and y 16 for shapes 12..17.
    const int matnX[] = {2, 2, 68, 2, 46, 90}, qulfX[] = {118, 54, 118, 33, 76, 118};
    for (int shakl = 0; shakl < 6; ++shakl) {
        EXPECT_EQ(matnNuqtasi(shakl, 128), (Nuqta{matnX[shakl], 8})) << shakl;
        EXPECT_EQ(matnNuqtasi(shakl + 6, 128), (Nuqta{matnX[shakl], 1})) << shakl;
        EXPECT_EQ(matnNuqtasi(shakl + 12, 128), (Nuqta{matnX[shakl], 16})) << shakl;
        EXPECT_EQ(qulfNuqtasi(shakl, 128), (Nuqta{qulfX[shakl], 1})) << shakl;
        EXPECT_EQ(qulfNuqtasi(shakl + 12, 128), (Nuqta{qulfX[shakl], 16})) << shakl;
    }
    // k = 130: 66.5 goes to the even 66, so the halves meet at column 66.
    EXPECT_EQ(bulakChegarasi(2, 130), (Tortburchak{66, 0, 133, 31}));
    // At width 130 the right-edge lock points move from 118 to 120, the left-half point moves from
    // 54 to 55, and the thirds' points at 33 and 76 stay put.
    const int qulf130[] = {120, 55, 120, 33, 76, 120};
    for (int shakl = 0; shakl < 6; ++shakl) EXPECT_EQ(qulfNuqtasi(shakl, 130).x, qulf130[shakl]) << shakl;
    // Segment indices outside 0..17 give an empty rectangle.
    EXPECT_EQ(bulakChegarasi(18, 128), Tortburchak{});
    EXPECT_EQ(bulakChegarasi(-1, 128), Tortburchak{});
}

TEST(CellPicture, ClassCells) {
    struct Row {
        const char* nom;
        std::function<void(Maktab&)> qur;
        std::vector<B> kutilgan;
    };
    // Writes group 1 only, which for the one-group lessons used with it is the whole class.
    auto whole = [](Maktab& s, Xafta h, int L, int xona, int qulf) { joylashuvniYozish(s, L, 1, kun, soat, h, uint8_t(xona), uint8_t(qulf)); };
    const Row rows[] = {
        {"closed both weeks, whatever it holds",
         [&](Maktab& s) {
             whole(s, toq, s.dars(s.c, {{s.mat, s.t1}}), s.r1, 0);
             // Closing both halves wins over the lesson placed in the line above: the cell draws
             // as a single non-working segment.
             s.k(s.c, kun, soat).toqyopiq = s.k(s.c, kun, soat).juftyopiq = 1;
         },
         {{0, holatIshEmas}}},
        {"empty working cell", [](Maktab&) {}, {{0, holatIsh}}},
        {"whole class both weeks: odd room, no lock for an even-only lock",
         [&](Maktab& s) {
             int L = s.dars(s.c, {{s.mat, s.t1}});
             whole(s, toq, L, s.r1, 0);
             // Both halves hold the same lesson, so one whole-cell segment is drawn. It carries
             // the odd half's room 11 and lock 0, even though the even half is locked.
             whole(s, juft, L, s.r2, 1);
         },
         {{0, holatIsh, "Matematika, 11", false}}},
        {"odd week only",
         [&](Maktab& s) { whole(s, toq, s.dars(s.c, {{s.mat, s.t1}}), s.r1, 1); },
         {{6, holatIsh, "Matematika, 11", true}, {12, holatIsh}}},
        {"even week only",
         [&](Maktab& s) { whole(s, juft, s.dars(s.c, {{s.mat, s.t1}}), 0, 0); },
         {{6, holatIsh}, {12, holatIsh, "Matematika"}}},
        {"odd closed, even free", [](Maktab& s) { s.k(s.c, kun, soat).toqyopiq = 1; }, {{6, holatIshEmas}, {12, holatIsh}}},
        {"even closed, odd lesson",
         [&](Maktab& s) {
             whole(s, toq, s.dars(s.c, {{s.mat, s.t1}}), 0, 0);
             s.k(s.c, kun, soat).juftyopiq = 1;
         },
         {{6, holatIsh, "Matematika"}, {12, holatIshEmas}}},
        {"two groups, group 2 alternating",
         [&](Maktab& s) {
             // Bd rather than B, since B names the expected-segment struct in this file.
             int A = s.dars(s.c, {{s.ing, s.t1}, {s.nem, s.t2}}), Bd = s.dars(s.c, {{s.ing, s.t1}, {s.fra, s.t3}});
             for (Xafta h : {toq, juft}) joylashuvniYozish(s, A, 1, kun, soat, h, uint8_t(s.r1), 1);
             joylashuvniYozish(s, A, 2, kun, soat, toq, 0, 0);
             joylashuvniYozish(s, Bd, 2, kun, soat, juft, uint8_t(s.r2), 0);
             // The counts are written directly so that both halves report two groups. Group 1
             // matches across the weeks and fills segment 1; group 2 differs and splits into 8
             // (odd) and 14 (even).
             s.k(s.c, kun, soat).toqsoni = s.k(s.c, kun, soat).juftsoni = 2;
         },
         {{1, holatIsh, "Ing, 11", true}, {8, holatIsh, "Nem"}, {14, holatIsh, "Fra, 12"}}},
        {"three groups every week",
         [&](Maktab& s) {
             int A = s.dars(s.c, {{s.ing, s.t1}, {s.nem, s.t2}, {s.fra, s.t3}}, true);
             for (Xafta h : {toq, juft})
                 for (int g = 1; g <= 3; ++g) joylashuvniYozish(s, A, g, kun, soat, h, 0, 0);
             // Three groups identical in both weeks give the thirds, segments 3, 4 and 5.
             s.k(s.c, kun, soat).toqsoni = s.k(s.c, kun, soat).juftsoni = 3;
         },
         {{3, holatIsh, "Ing"}, {4, holatIsh, "Nem"}, {5, holatIsh, "Fra"}}},
        {"odd two groups, even whole class",
         [&](Maktab& s) {
             int A = s.dars(s.c, {{s.ing, s.t1}, {s.nem, s.t2}}, true), W = s.dars(s.c, {{s.mat, s.t3}});
             joylashuvniYozish(s, A, 1, kun, soat, toq, 0, 0);
             joylashuvniYozish(s, A, 2, kun, soat, toq, 0, 0);
             s.k(s.c, kun, soat).toqsoni = 2;
             whole(s, juft, W, s.r2, 0);
             // Odd half split into two groups (segments 7 and 8), even half a whole-class lesson
             // (segment 12).
             s.k(s.c, kun, soat).juftsoni = 1;
         },
         {{7, holatIsh, "Ing"}, {8, holatIsh, "Nem"}, {12, holatIsh, "Matematika, 12"}}},
        {"a lock on an empty slot writes nothing", [](Maktab& s) { s.k(s.c, kun, soat).toqqulf[1] = 1; }, {{0, holatIsh, "", true}}},
    };
    // A fresh Maktab per row, so no row's placements reach the next row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nom);
        Maktab s;
        row.qur(s);
        KatakRasmi r;
        sinfKatagi(s, s.c, kun, soat, true, r);
        EXPECT_EQ(yoz(r), kutil(row.kutilgan));
    }
}

TEST(CellPicture, RoomsHiddenOnTheOverview) {
    Maktab s;
    int L = s.dars(s.c, {{s.mat, s.t1}});
    joylashuvniYozish(s, L, 1, kun, soat, toq, uint8_t(s.r1), 0);
    joylashuvniYozish(s, L, 1, kun, soat, juft, uint8_t(s.r1), 0);
    KatakRasmi r;
    // With false, the class cell drops the room and shows only the subject.
    sinfKatagi(s, s.c, kun, soat, false, r);
    EXPECT_EQ(yoz(r), kutil({{0, holatIsh, "Matematika"}}));
    // uustozKatagi shows the class, and adds the room only when its flag is true. ustozKatagi
    // below also adds the subject.
    uustozKatagi(s, s.t1, kun, soat, false, r);
    EXPECT_EQ(yoz(r), kutil({{0, holatIsh, "6V"}}));
    uustozKatagi(s, s.t1, kun, soat, true, r);
    EXPECT_EQ(yoz(r), kutil({{0, holatIsh, "6V, 11"}}));
    ustozKatagi(s, s.t1, kun, soat, r);
    EXPECT_EQ(yoz(r), kutil({{0, holatIsh, "6V, Matematika, 11"}}));
}

TEST(CellPicture, TeacherCells) {
    struct Row {
        const char* nom;
        std::function<void(Maktab&, int L, int L2)> qur;
        std::vector<B> kutilgan;
    };
    const Row rows[] = {
        {"methodical day hides the lessons",
         [](Maktab& s, int L, int) {
             joylashuvniYozish(s, L, 1, kun, soat, toq, 0, 0);
             s.ustozbaza[s.t1].jadval[kun].uslubiykun = 1;
         },
         {{0, holatUslubiy}}},
        {"methodical day over a period without work",
         [](Maktab& s, int, int) {
             // The period is not worked, yet the methodical day still adds its own whole-cell
             // segment after the non-working one.
             s.t(s.t1, kun, soat).toqish = s.t(s.t1, kun, soat).juftish = 0;
             s.ustozbaza[s.t1].jadval[kun].uslubiykun = 1;
         },
         {{0, holatIshEmas}, {0, holatUslubiy}}},
        {"no work", [](Maktab& s, int, int) { s.t(s.t1, kun, soat).toqish = s.t(s.t1, kun, soat).juftish = 0; }, {{0, holatIshEmas}}},
        {"odd week only working, with its lesson",
         [](Maktab& s, int L, int) {
             joylashuvniYozish(s, L, 1, kun, soat, toq, uint8_t(s.r1), 1);
             s.t(s.t1, kun, soat).juftish = 0;
         },
         {{6, holatIsh, "6V, Matematika, 11", true}, {12, holatIshEmas}}},
        {"even week only working, free", [](Maktab& s, int, int) { s.t(s.t1, kun, soat).toqish = 0; }, {{6, holatIshEmas}, {12, holatIsh}}},
        {"two lessons alternating",
         [](Maktab& s, int L, int L2) {
             joylashuvniYozish(s, L, 1, kun, soat, toq, 0, 0);
             joylashuvniYozish(s, L2, 1, kun, soat, juft, 0, 0);
         },
         {{6, holatIsh, "6V, Matematika"}, {12, holatIsh, "9A, Ingliz tili"}}},
        {"free", [](Maktab&, int, int) {}, {{0, holatIsh}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nom);
        Maktab s;
        // Both lessons are taught by t1 in different classes, so the alternating row shows 6V in
        // the odd half and 9A in the even half.
        int L = s.dars(s.c, {{s.mat, s.t1}}), L2 = s.dars(s.c2, {{s.ing, s.t1}});
        row.qur(s, L, L2);
        KatakRasmi r;
        ustozKatagi(s, s.t1, kun, soat, r);
        EXPECT_EQ(yoz(r), kutil(row.kutilgan));
    }
}

TEST(CellPicture, RoomCells) {
    Maktab s;
    int L = s.dars(s.c, {{s.mat, s.t1}}), L2 = s.dars(s.c2, {{s.ing, s.t2}});
    KatakRasmi r;
    // An empty room gives one plain working segment.
    xonaKatagi(s, s.r1, kun, soat, r);
    EXPECT_EQ(yoz(r), kutil({{0, holatIsh}}));
    joylashuvniYozish(s, L, 1, kun, soat, toq, uint8_t(s.r1), 1);
    joylashuvniYozish(s, L, 1, kun, soat, juft, uint8_t(s.r1), 0);
    xonaKatagi(s, s.r1, kun, soat, r);
    // A room holding a lesson draws the base working segment first, then the lesson segment with
    // class, teacher and subject. The lock comes from the odd half.
    EXPECT_EQ(yoz(r), kutil({{0, holatIsh}, {0, holatIsh, "6V, Qodirov, Matematika", true}}));
    joylashuvniYozish(s, L2, 1, kun, soat + 1, juft, uint8_t(s.r1), 0);
    xonaKatagi(s, s.r1, kun, soat + 1, r);
    // An even-only lesson adds only segment 12 after the base; the free odd half gets no segment
    // of its own.
    EXPECT_EQ(yoz(r), kutil({{0, holatIsh}, {12, holatIsh, "9A, Rahimova, Ingliz tili"}}));
    xonaKatagi(s, 99, kun, soat, r);  // no such room: nothing painted
    // r still held the previous picture, so a count of 0 shows the call empties the picture before
    // drawing.
    EXPECT_EQ(r.soni, 0);
}

TEST(PlacementOverlay, Verdicts) {
    struct Row {
        const char* nom;
        std::function<void(Maktab&, int L, int L2)> qur;
        std::vector<B> kutilgan;
    };
    const Row rows[] = {
        {"methodical day", [](Maktab& s, int, int) { s.ustozbaza[s.t1].jadval[kun].uslubiykun = 1; }, {{0, holatUslubiy, "Qodirov"}}},
        {"teacher busy elsewhere both weeks",
         [](Maktab& s, int, int L2) {
             for (Xafta h : {toq, juft}) joylashuvniYozish(s, L2, 1, kun, soat, h, 0, 0);
         },
         {{0, holatBand, "Qodirov 9A"}}},
        {"the picked lesson itself both weeks",
         [](Maktab& s, int L, int) {
             for (Xafta h : {toq, juft}) joylashuvniYozish(s, L, 1, kun, soat, h, 0, 0);
         },
         {{0, holatJoriy, "Qodirov 6V"}}},
        {"picked lesson odd, another even",
         [](Maktab& s, int L, int L2) {
             joylashuvniYozish(s, L, 1, kun, soat, toq, 0, 0);
             joylashuvniYozish(s, L2, 1, kun, soat, juft, 0, 0);
         },
         {{6, holatJoriy, "Qodirov 6V"}, {12, holatBand, "Qodirov 9A"}}},
        {"teacher works odd week only: class's odd half filled in",
         [](Maktab& s, int, int) {
             s.t(s.t1, kun, soat).juftish = 0;
             int W = s.dars(s.c, {{s.ing, s.t2}});
             joylashuvniYozish(s, W, 1, kun, soat, toq, uint8_t(s.r2), 1);
         },
         {{12, holatIshEmas, "Qodirov"}, {6, holatIsh, "Ingliz tili"}}},
        {"class closed both weeks", [](Maktab& s, int, int) { s.k(s.c, kun, soat).toqyopiq = s.k(s.c, kun, soat).juftyopiq = 1; },
         {{0, holatIshEmas, "6V"}}},
        {"the only room taken in the even week",
         [](Maktab& s, int, int) { s.r(s.r1, kun, soat).juftdars = 99; },
         {{12, holatXonaBand, "Xona(lar) band!"}, {6, holatIsh}}},
        {"room taken both weeks beats a teacher strip verdict",
         [](Maktab& s, int, int L2) {
             s.r(s.r1, kun, soat).toqdars = s.r(s.r1, kun, soat).juftdars = 99;
             joylashuvniYozish(s, L2, 1, kun, soat, toq, 0, 0);
         },
         {{6, holatBand, "Qodirov 9A"}, {12, holatXonaBand, "Xona(lar) band!"}, {0, holatXonaBand, "Xona(lar) band!"}}},
        {"no verdict: the class cell as on the class page",
         [](Maktab& s, int, int) {
             int W = s.dars(s.c, {{s.ing, s.t2}});
             for (Xafta h : {toq, juft}) joylashuvniYozish(s, W, 1, kun, soat, h, uint8_t(s.r2), 1);
         },
         {{0, holatIsh, "Ingliz tili, 12", true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nom);
        Maktab s;
        // L can use only room r1, and L2 gives t1 a lesson in the other class, so rows can make
        // the teacher or the room busy.
        int L = s.dars(s.c, {{s.mat, s.t1, {s.r1}}}), L2 = s.dars(s.c2, {{s.ing, s.t1}});
        row.qur(s, L, L2);
        KatakRasmi r;
        // Asks whether group 1 of L could go into the class cell at kun, soat.
        imkoniyatKatagi(s, L, 1, kun, soat, s.c, r);
        EXPECT_EQ(yoz(r), kutil(row.kutilgan));
    }
}

TEST(PlacementOverlay, TogetherGroupsAskEveryTeacher) {
    Maktab s;
    int L = s.dars(s.c, {{s.ing, s.t1}, {s.nem, s.t2}}, true);
    s.ustozbaza[s.t2].jadval[kun].uslubiykun = 1;
    KatakRasmi r;
    imkoniyatKatagi(s, L, 1, kun, soat, s.c, r);
    // Dragging group 1 still reports the methodical day of group 2's teacher, because the groups
    // are placed together.
    EXPECT_EQ(yoz(r), kutil({{0, holatUslubiy, "Rahimova"}}));
    // Separately placed groups look at the dragged group's teacher only.
    s.darsbaza[L].birvaqtda = 0;
    imkoniyatKatagi(s, L, 1, kun, soat, s.c, r);
    EXPECT_EQ(yoz(r), kutil({{0, holatIsh}}));
    // Every Wednesday cell of a one-group lesson whose teacher has the methodical day then.
    int M = s.dars(s.c, {{s.mat, s.t3}});
    s.ustozbaza[s.t3].jadval[3].uslubiykun = 1;
    // The same verdict holds for every period of day 3.
    for (int p = 1; p <= soatlar; ++p) {
        imkoniyatKatagi(s, M, 1, 3, p, s.c, r);
        EXPECT_EQ(yoz(r), kutil({{0, holatUslubiy, "Saidov"}})) << p;
    }
}
