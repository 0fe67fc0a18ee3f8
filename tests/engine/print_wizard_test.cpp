/*
 * Tests the print wizard's page logic. ustaBoshi starts a state for a report kind, olga moves to
 * the next page and ortga to the previous one, each returning a new state. Each state holds the
 * page number and the orqaga, keyingi and chop flags. The pages visited depend on the kind and on
 * nima, the choice held in the state: timetable kinds start on page 1 and run to format page 6,
 * while list kinds start on page 5. tanlanganlar turns picked names into indexes of the school's
 * classes, teachers or rooms.
 */
#include <gtest/gtest.h>

#include "engine/reports/print_wizard.h"
#include "engine/reports/report_request.h"

namespace zenkora {
namespace {

// The pages Next shows from the launcher on until the format page.
std::vector<int> oldinga(int chopturi, int nima) {
    // nima is set after ustaBoshi so that the choice steers every following step.
    UstaHolati h = ustaBoshi(chopturi);
    h.nima = nima;
    std::vector<int> pages{h.sahifa};
    // The walk stops at page 6, and the ten-page cap ends it if a kind never gets there.
    while (h.sahifa != 6 && pages.size() < 10) {
        h = olga(h, true);
        pages.push_back(h.sahifa);
    }
    return pages;
}

TEST(ChopUstasi, NextLeadsThroughThePagesOfEachKindAndChoice) {
    struct Row {
        int chopturi, nima;
        std::vector<int> pages;
        int kurinish;  // the layout on arrival at the format page (0 untouched)
    };
    // Timetable rows pass through page 3 or skip page 2 depending on kind and choice, and list
    // reports go straight from 5 to 6.
    const Row rows[] = {
        {chop::sinfJadvali, 0, {1, 2, 4, 5, 6}, 0},  {chop::ustozJadvali, 1, {1, 3, 2, 4, 5, 6}, 0},
        {chop::xonaJadvali, 0, {1, 4, 5, 6}, 1},     {chop::xonaJadvali, 1, {1, 3, 4, 5, 6}, 1},
        {chop::sinfJadvali, 2, {1, 4, 5, 6}, 1},     {chop::sinflar, 0, {5, 6}, 0},
        {chop::tarifikatsiya, 0, {5, 6}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.chopturi << "/" << r.nima);
        EXPECT_EQ(oldinga(r.chopturi, r.nima), r.pages);
    }
    // Leaving the first page of a room timetable sets layout 1 and enables orqaga; two more steps
    // reach page 6 with chop on and keyingi off.
    UstaHolati h = ustaBoshi(chop::xonaJadvali);
    h = olga(h, true);
    EXPECT_EQ(h.kurinish, 1);
    EXPECT_TRUE(h.orqaga);
    h = olga(olga(h, true), true);
    EXPECT_EQ(h.sahifa, 6);
    EXPECT_TRUE(h.chop);
    EXPECT_FALSE(h.keyingi);
}

TEST(ChopUstasi, BackRetracesAndDisablesItselfOnTheFirstPage) {
    struct Row {
        int chopturi, nima;
        std::vector<int> pages;  // Back from the format page
    };
    // Back from page 6 retraces the forward pages in reverse and ends where orqaga turns off.
    const Row rows[] = {{chop::sinfJadvali, 0, {5, 4, 2, 1}}, {chop::sinfJadvali, 1, {5, 4, 2, 3, 1}},
                        {chop::ustozJadvali, 2, {5, 4, 1}},  {chop::xonaJadvali, 0, {5, 4, 1}},
                        {chop::xonaJadvali, 1, {5, 4, 3, 1}}, {chop::fanlar, 0, {5}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.chopturi << "/" << r.nima);
        UstaHolati h = ustaBoshi(r.chopturi);
        h.nima = r.nima;
        while (h.sahifa != 6) h = olga(h, true);
        std::vector<int> pages;
        // Every step back re-enables keyingi and turns chop off.
        do {
            h = ortga(h);
            pages.push_back(h.sahifa);
            EXPECT_TRUE(h.keyingi);
            EXPECT_FALSE(h.chop);
        } while (h.orqaga && pages.size() < 10);
        EXPECT_EQ(pages, r.pages);
        // Back on a list report's colour page changes nothing.
        if (r.chopturi == chop::fanlar) {
            EXPECT_EQ(ortga(h).sahifa, 5);
        }
    }
}

TEST(ChopUstasi, AnEmptyChoiceWarnsAndStays) {
    UstaHolati h = ustaBoshi(chop::sinfJadvali);
    h.nima = 1;
    h = olga(h, true);
    bool ogoh = false;
    // With an empty selection, passed as false, the state stays on page 3 and the warning flag is
    // raised through the pointer.
    const UstaHolati qoldi = olga(h, false, &ogoh);
    EXPECT_TRUE(ogoh);
    EXPECT_EQ(qoldi.sahifa, 3);
    // tanlanmadiMatni puts the list name into the edition's warning sentence.
    EXPECT_EQ(tanlanmadiMatni(texts(Edition::uz).reports, "Sinflar"),
              "Sinflar tanlanmadi-ku! Davom etish uchun avval Sinflardan keraklarini tanlang.");
    EXPECT_EQ(tanlanmadiMatni(texts(Edition::ru).reports, "Классы"),
              "Классы не выбраны! Чтобы продолжить, сначала выберите нужные в списке Классы.");
}

TEST(ChopUstasi, SelectionFollowsTheNamesAndMatchesExactly) {
    School s;
    // The three classes get indexes 1, 2 and 3 in the order they are created.
    for (const char* n : {"5-B", "5-A", "10-A"}) s.sinfbaza[static_cast<std::size_t>(s.yangiSinf())].nomi = n;
    s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())].familiya = "Aliyev";
    s.xonabaza[static_cast<std::size_t>(s.yangiXona())].nomi = "101";
    // The result follows the order of the names given, not the index order.
    EXPECT_EQ(tanlanganlar(s, chop::sinfJadvali, {"10-A", "5-A", "5-B"}), (std::vector<int>{3, 2, 1}));
    // "5-a" does not match "5-A", and the match on "5-A" appears once.
    EXPECT_EQ(tanlanganlar(s, chop::sinfJadvali, {"5-a", "5-A"}), (std::vector<int>{2}));
    EXPECT_EQ(tanlanganlar(s, chop::ustozJadvali, {"Aliyev"}), (std::vector<int>{1}));
    // A class name is ignored when rooms are asked for.
    EXPECT_EQ(tanlanganlar(s, chop::xonaJadvali, {"101", "5-A"}), (std::vector<int>{1}));
}

}  // namespace
}  // namespace zenkora
