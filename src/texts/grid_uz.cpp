/*
 * Fills a GridTexts with the Uzbek wording of the slot checks, the drag-over verdict, the
 * timetable pages and the lesson popup. Suffixes made with "ning" have no leading space so they
 * join the surname as one word, while " band!" starts with a space and class suffixes start with
 * "- ".
 */
#include "texts/grid_texts.h"

namespace zenkora {

GridTexts gridTextsUz() {
    GridTexts t;
    t.xonaBand = "Biriktirilgan xona(lar) band!";
    t.ustozIshVaqtiEmas = "ning ish vaqti emas!";
    t.ustozBand = " band!";
    t.ustozMetodKuni = "ning metod kuni!";
    t.sinfIshVaqtiEmas = "- sinfning ish vaqti emas!";
    t.sinfBand = "- sinf band!";
    // The plain slot check and the odd half of kind 1 use the same sentence; only the other
    // verdict cases add "qilingan".
    t.xonaBandToq = "Biriktirilgan xona(lar) band!";
    t.xonaBandQilingan = "Biriktirilgan xona(lar) band qilingan!";
    t.sinfBandQilingan = "- sinf band qilingan!";
    t.ustozIshVaqtiEmasVerdikt = "ning ish vaqti emas!";
    t.ustozBandQilingan = " band qilingan!";
    t.ustozMetodKuniNuqta = "ning metod kuni.";
    t.ustozUslubiyKuni = "ning uslubiy kuni.";
    t.ok = " Ok";
    t.navbatYorligi = "Navbat:";
    t.turiYorligi = "Turi: ";
    t.xonalarBandKatak = "Xona(lar) band!";
    t.hammasiUmumiy = "Hammasi: ";
    t.oqituvchi = "O'qituvchi";
    t.sinf = "Sinf";
    t.xonalarniBerkitish = "Xonalarni berkitish";
    t.xonalarniKorsatish = "Xonalarni ko'rsatish";
    t.taxrirlash = "Taxrirlash";
    t.oynaniYoyish = "Oynani yoyish";
    t.darsniOchirish = "Darsni o'chirish";
    t.xonaniTanlash = "Xonani tanlash";
    t.ornigaQuyish = "O'rniga qo'yish";
    return t;
}

}  // namespace zenkora
