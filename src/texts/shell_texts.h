#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zenkora {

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

    // Status-bar hints: control name and text.
    std::vector<std::pair<std::string, std::string>> izohlar;

    // About window.
    std::string haqidaMahsulot, haqidaKompaniya, haqidaDarsJadvali, haqidaNashr, haqidaMaktablar;
    std::string haqidaKompaniyaYorligi, haqidaMuallifYorligi, haqidaManzilYorligi, haqidaSaytYorligi,
        haqidaPochtaYorligi;
    std::string haqidaKompaniyaQiymati, haqidaMuallif, haqidaManzil, haqidaSayt, haqidaPochta, haqidaPastki;
};

ShellTexts shellTextsUz();
ShellTexts shellTextsRu();

}  // namespace zenkora
