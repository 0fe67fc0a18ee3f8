// One document serves both editions: each reads the other's pairing, position and
// vacancy words as its own, builds by the same rules and writes the document back as it was.
#include <gtest/gtest.h>

#include <memory>

#include "engine/builder/lesson_facts.h"
#include "engine/builder/timetable_builder.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/grid/page_facts.h"
#include "engine/grid/placement.h"
#include "engine/editing/locks.h"
#include "engine/load/lesson_editor.h"
#include "engine/load/lesson_editor_lists.h"
#include "engine/load/lesson_list.h"
#include "engine/lists/teachers.h"
#include "engine/samples/school_generator.h"
#include "engine/school/word_lists.h"
#include "load_fixture.h"

using namespace zenkora;
using namespace zenkora::test;

namespace {

const Edition editions[] = {Edition::uz, Edition::ru};
const char* nomi(Edition e) { return e == Edition::uz ? "uz" : "ru"; }
const StoredWords& suzlar(Edition e) { return texts(e).words; }

// The document `s` as the other edition reads it.
School boshqasida(const School& s, Edition e) {
    ReadResult r = jadvalniOqish(jadvalMatni(s), e, {});
    if (!r.school) ADD_FAILURE() << (r.error ? r.error->message : "no school");
    return r.school ? std::move(*r.school) : School(e);
}

}  // namespace

// Every reader of the builder's facts (construction, costs, evaluation) decodes both
// editions' words, whichever edition reads them; a word neither writes is no rule.
TEST(EditionWords, TheBuilderReadsBothEditionsWords) {
    for (Edition reader : editions)
        for (Edition writer : editions) {
            SCOPED_TRACE(std::string(nomi(reader)) + " reads " + nomi(writer));
            const StoredWords& w = suzlar(writer);
            YukMaktab s(reader);
            struct Row {
                std::string juftligi, urni;
                Juftlik juftlik;
                Urin urin;
            };
            const Row rows[] = {
                {w.ha, w.birinchi, Juftlik::ha, Urin::birinchi},
                {w.yuq, w.oxirgi, Juftlik::yuq, Urin::oxirgi},
                {w.agar, w.chiziq, Juftlik::agar, Urin::yuq_belgi},
                {w.chiziq, "", Juftlik::yuq_belgi, Urin::yuq_belgi},
                {"ha", "oxirgi ", Juftlik::yuq_belgi, Urin::yuq_belgi},  // exact words only
            };
            for (const Row& r : rows) {
                const int L = s.dars(s.a5, {{s.mat, s.karimov, {}}});
                s.darsbaza[L].juftligi = r.juftligi;
                s.darsbaza[L].guruhlar[1].urni = r.urni;
            }
            LessonFacts f;
            f.build(s);
            for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
                EXPECT_EQ(f.dars[i + 1].juftlik, rows[i].juftlik) << rows[i].juftligi;
                EXPECT_EQ(f.dars[i + 1].guruh[1].urni, rows[i].urin) << rows[i].urni;
            }
        }
}

// A document written by either edition, read and written by the other, is the same bytes,
// and the two editions' builders make the same timetables from it.
TEST(EditionWords, EitherEditionKeepsAndBuildsTheOthersDocument) {
    for (Edition writer : editions) {
        const Edition reader = writer == Edition::uz ? Edition::ru : Edition::uz;
        SCOPED_TRACE(std::string(nomi(reader)) + " reads " + nomi(writer));
        const School original = makeMidSizeSchool(writer, 3);
        ASSERT_NE(original.vakantindeks, 0);
        School other = boshqasida(original, reader);
        EXPECT_EQ(jadvalMatni(other), jadvalMatni(original));
        EXPECT_EQ(other.vakantindeks, original.vakantindeks) << "the vacancy teacher under the other name";

        School own = boshqasida(original, writer);
        TimetableBuilder a(own, PenaltyWeights{}, BuilderParams::fromSchool(own), std::make_unique<SeededRandom>(5));
        TimetableBuilder b(other, PenaltyWeights{}, BuilderParams::fromSchool(other), std::make_unique<SeededRandom>(5));
        EXPECT_EQ(a.qabuljarima(), b.qabuljarima());
        for (int i = 0; i < 2; ++i) {
            const jarimatype ja = a.construct();
            const jarimatype jb = b.construct();
            EXPECT_EQ(ja, jb) << "construction " << i + 1;
        }
        a.commit();
        b.commit();
        for (int L = 1; L <= own.darssoni; ++L)
            ASSERT_EQ(own.darsbaza[L].quyilgan, other.darsbaza[L].quyilgan) << "lesson " << L;
    }
}

// The lesson editor and the lists show the other edition's words as the edition's own;
// a change keeps each stored word whose rule it leaves alone and writes its own word for
// the field the user changed. Its check reads both editions' "Ha".
TEST(EditionWords, TheLessonEditorShowsOwnWordsAndKeepsStoredOnes) {
    const StoredWords& uz = suzlar(Edition::uz);
    const StoredWords& ru = suzlar(Edition::ru);
    YukMaktab s(Edition::ru);
    const int L = s.dars(s.a5, {{s.mat, s.karimov, {}}, {s.fiz, s.aliyev, {}}});
    s.darsbaza[L].juftligi = uz.ha;
    s.darsbaza[L].guruhlar[1].urni = uz.birinchi;
    s.darsbaza[L].guruhlar[2].urni = uz.oxirgi;
    rebuildLessonLists(s);

    DarsLoyihasi l = darsLoyihasi(s, L);
    EXPECT_EQ(l.juftligi, ru.ha);
    ASSERT_EQ(l.guruhlar.size(), 2u);
    EXPECT_EQ(l.guruhlar[0].urni, ru.birinchi);
    EXPECT_EQ(l.guruhlar[1].urni, ru.oxirgi);
    const std::vector<SyukQatori> qatorlar = darsqatori(s, L, 1);
    ASSERT_EQ(qatorlar.size(), 2u);
    EXPECT_EQ(qatorlar[0][3], ru.ha);
    EXPECT_EQ(qatorlar[1][10], ru.oxirgi);
    const std::vector<DarsQatori> sahifa = darsQatorlari(s, L, 1);
    ASSERT_EQ(sahifa.size(), 2u);
    EXPECT_EQ(sahifa[0][3], ru.ha);
    EXPECT_EQ(sahifa[0][10], ru.birinchi);

    // The stored "Ha" still refuses odd hours.
    DarsLoyihasi toq = l;
    toq.juftligi = uz.ha;
    toq.soatBandi = 5;  // 2,5 hours
    EXPECT_NE(darsnitekshirish(s, toq), "");

    // Only the hours change: the Uzbek words stay.
    l.soatBandi = 8;
    ASSERT_EQ(darsniSaqlash(s, l, L).rad, "");
    EXPECT_EQ(s.darsbaza[L].juftligi, uz.ha);
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].urni, uz.birinchi);
    EXPECT_EQ(s.darsbaza[L].guruhlar[2].urni, uz.oxirgi);
    // The pairing and the second position change: those two take the Russian words.
    l.juftligi = ru.agar;
    l.guruhlar[1].urni = ru.chiziq;
    ASSERT_EQ(darsniSaqlash(s, l, L).rad, "");
    EXPECT_EQ(s.darsbaza[L].juftligi, ru.agar);
    EXPECT_EQ(s.darsbaza[L].guruhlar[1].urni, uz.birinchi);
    EXPECT_EQ(s.darsbaza[L].guruhlar[2].urni, ru.chiziq);
}

// The vacancy teacher is found under either edition's name: no second one is added.
TEST(EditionWords, TheVacancyTeacherUnderEitherName) {
    for (Edition e : editions) {
        SCOPED_TRACE(nomi(e));
        const std::string& boshqa = suzlar(e == Edition::uz ? Edition::ru : Edition::uz).vakant;
        YukMaktab s(e);
        EXPECT_FALSE(vakantBormi(s));
        const int v = s.ustoz(boshqa);
        EXPECT_TRUE(vakantBormi(s));
        const int oldin = s.ustozsoni;
        const NomNatijasi n = vakantQushish(s);
        EXPECT_EQ(n.holat, NomHolati::takror);
        EXPECT_EQ(n.nomi, boshqa);
        EXPECT_EQ(s.ustozsoni, oldin);
        EXPECT_EQ(s.vakantindeks, v);
    }
}

// Before a change takes a placed lesson out of the timetable the editor learns how many
// placed half-hours go and how many of them are locked; a change that stores the lesson
// as it is takes nothing, and neither does an add.
TEST(EditionWords, WhatAChangeTakesOutOfTheTimetable) {
    YukMaktab s;
    const int L = s.dars(s.a5, {{s.mat, s.karimov, {s.x102}}});
    s.darsbaza[L].juftligi = "-";
    s.darsbaza[L].guruhlar[1].urni = "-";
    darsniquyish(s, L, 0, 1, 1, 3);  // Monday period 1, both halves
    darsniquyish(s, L, 0, 2, 3, 1);  // Tuesday period 3, odd half
    qulfQoidasi(s, L, 1, 1, 1, juft, true);
    const DarsLoyihasi asli = darsLoyihasi(s, L);

    EXPECT_TRUE(darsOlinishi(s, asli, L).bush());
    EXPECT_TRUE(darsOlinishi(s, asli, 0).bush());
    DarsLoyihasi l = asli;
    l.guruhlar[0].daftar = true;
    const DarsOlinishi o = darsOlinishi(s, l, L);
    EXPECT_EQ(o.yarimSoatlar, 3);
    EXPECT_EQ(o.qulflangan, 1);
    ASSERT_EQ(o.qatorlar.size(), 5u);
    EXPECT_EQ(o.qatorlar[0], "Darsning jadvalga qo'yilgan 3 yarim soati jadvaldan olib tashlanadi, shundan qulflangani: 1.");
    EXPECT_EQ(o.qatorlar[2], "Dushanba, 1- soat: Toq xafta");
    EXPECT_EQ(o.qatorlar[3], "Dushanba, 1- soat: Juft xafta (qulflangan)");
    EXPECT_EQ(o.qatorlar[4], "Seshanba, 3- soat: Toq xafta");
    l.soatBandi = 0;  // refused: nothing would go
    EXPECT_TRUE(darsOlinishi(s, l, L).bush());

    // Saved unchanged, the placements and the document stay as they are.
    s.uzgardi = 0;
    ASSERT_EQ(darsniSaqlash(s, asli, L).rad, "");
    EXPECT_EQ(s.darsbaza[L].quyilgan[1], 3);
    EXPECT_EQ(s.uzgardi, 0);
}

// A field picked from a fixed list reads either edition's word (or one an older document
// stored cut) as the item it names, shows the edition's own word, and stores the word it
// had until another item is picked.
TEST(EditionWords, FixedListWordsAreReadShownAndKeptInEitherEdition) {
    struct Row {
        Edition edition;
        WordList list;
        std::string stored;
        int index;
        std::string shown;
        int picked;  // another item
        std::string storedAfterPick;
    };
    const Row rows[] = {
        {Edition::ru, WordList::education, "Oliy", 0, "Высшее", 2, "Среднее"},
        {Edition::uz, WordList::education, "Неполное высшее", 1, "To'ldirilmagam oliy", 3, "-"},
        {Edition::uz, WordList::education, "To'ldirilmagam ", 1, "To'ldirilmagam oliy", 0, "Oliy"},
        {Edition::ru, WordList::districtKind, "Shaxar", 0, "Город", 1, "Район"},
        {Edition::ru, WordList::districtKind, "Tuman", 1, "Район", 0, "Город"},
        {Edition::uz, WordList::districtKind, "Город", 1, "Shaxar", 0, "Tuman"},
        {Edition::ru, WordList::fieldOfEducation, "  Ma'naviyat", 2, "  Обществознание", 4, "  Искусство"},
        {Edition::uz, WordList::fieldOfEducation, "  Обществознание", 2, "  Ijtimoiy bilimlar", 4, "  Ma'naviyat"},
        {Edition::uz, WordList::fieldOfEducation, "  Физическая культур", 7, "  Sog'lomlashtirish", 8, "  -"},
        {Edition::ru, WordList::pupilGender, "Ayol", 1, "Женский", 0, "Erkak"},
        {Edition::uz, WordList::pupilGender, "Erkak", 0, "Erkak", 1, "Ayol"},
        {Edition::ru, WordList::profile, "Gumanitar", 2, "Гуманитарный", 0, "-"},
        {Edition::uz, WordList::profile, "Естественно-математический", 3, "Tabiiy-matematik", 1, "Gumanitar-filiolog"},
        {Edition::uz, WordList::teacherGender, "Женской", 1, "Ayol", 0, "Erkak"},
        // The Russian editor offers "Женский" but stores "Женской", as documents hold it.
        {Edition::ru, WordList::teacherGender, "Женской", 1, "Женский", 0, "Мужской"},
        {Edition::ru, WordList::teacherGender, "Мужской", 0, "Мужской", 1, "Женской"},
        {Edition::ru, WordList::teacherGender, "Ayol", 1, "Женский", 0, "Мужской"},
        // Words no edition offers are shown as they are; exact words only.
        {Edition::ru, WordList::education, "Oliy toifali", -1, "Oliy toifali", 0, "Высшее"},
        {Edition::uz, WordList::education, "oliy", -1, "oliy", 3, "-"},
        {Edition::uz, WordList::districtKind, "", -1, "", 1, "Shaxar"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(nomi(r.edition)) + " " + r.stored);
        EXPECT_EQ(wordListIndex(r.edition, r.list, r.stored), r.index);
        EXPECT_EQ(shownWord(r.edition, r.list, r.stored), r.shown);
        EXPECT_EQ(wordToStore(r.edition, r.list, r.stored, r.index), r.stored);
        EXPECT_EQ(wordToStore(r.edition, r.list, r.stored, r.picked), r.storedAfterPick);
        EXPECT_EQ(wordToStore(r.edition, r.list, r.stored, 99), r.stored);
    }
    // Every item of either edition names an item of the other and comes back as itself.
    for (Edition e : editions)
        for (WordList list : {WordList::education, WordList::teacherGender, WordList::pupilGender, WordList::profile,
                              WordList::districtKind, WordList::fieldOfEducation}) {
            const std::vector<std::string>& items = wordListItems(e, list);
            ASSERT_FALSE(items.empty());
            for (std::size_t i = 0; i < items.size(); ++i) {
                EXPECT_EQ(wordListIndex(e, list, items[i]), static_cast<int>(i)) << items[i];
                const Edition other = e == Edition::uz ? Edition::ru : Edition::uz;
                EXPECT_GE(wordListIndex(other, list, items[i]), 0) << items[i];
            }
        }
}
