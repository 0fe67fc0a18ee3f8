/*
 * Builds the Uzbek edition of the wizard, check report, state-standard editor and curriculum
 * update texts. It sets every field of a fresh LoadWizardsTexts and returns it by value.
 */
#include "texts/load_wizards_texts.h"

namespace zenkora {

LoadWizardsTexts loadWizardsTextsUz() {
    LoadWizardsTexts t;
    t.oynaniYopish = "Oynani yopish";
    t.chiqish = "Chiqish";

    t.nusxaOyna = "Nusxalash";
    t.nusxaUsta = "Nusxalash ustasi";
    t.sinfdan = "Sinfdan";
    t.sinflarga = "Sinf(lar)ga";
    t.nusxalash = "Nusxalash";
    t.nusxaSinfYuq = "Nusxalash uchun sinf tanlanmadi!";

    t.utkazishUsta = "Dars o'tkazish ustasi";
    t.yangiUstoz = "Yangi ustoz:";
    t.xonaGuruhi = "O'quv xona";
    t.xonaUzgarmasin = "O'quv xona o'zgarishsiz qolsin";
    // This caption ends with ": ", while the Russian one has no colon.
    t.xonaYorligi = "O'quv xona(lar): ";
    t.ok = "Ok";
    t.qulda = "Qo'lda topshiriladi";
    t.darsTanlanmadi = "Boshqa ustozga o'tkazish uchun dars(lar) tanlanmadi!";
    t.kichikXonalar = "Quyidagi darslarga biriktirilgan xonalarda guruhning o'quvchilariga joy yetmaydi:";
    // A room entry reads, for example, "101 (joylar soni: 20, o'quvchilar soni: 25)".
    t.kichikXonaJoy = " (joylar soni: ";
    t.kichikXonaUquvchi = ", o'quvchilar soni: ";
    // Yana1 and Yana2 wrap the count of lesson groups not listed. For example, 4 gives "... va
    // yana 4 ta dars guruhi.".
    t.kichikXonalarYana1 = "... va yana ";
    t.kichikXonalarYana2 = " ta dars guruhi.";

    t.diqqat = "Diqqat!";

    t.dtsOyna = "Davlat ta'lim standarti -DTS";
    t.dtsTasma = "Tayanch o'quv reja";
    t.dtsGuruh = "Davlat ta'lim standartining tayanch o'quv rejasi";
    t.saqlash = "Saqlash";
    t.jami = " Jami:";
    t.fanlar = " Fanlar ro'yxati:";
    t.raqam = " №";
    // Grade 5's column caption becomes " 5-sinf".
    t.sinf = "-sinf";
    t.saqlansinmi = "O'zgartirishlar saqlansinmi?";
    t.keypadChiqish = "Chiqish";

    t.yangilashOyna = "O'quv rejani yangilash";
    t.yangilashSavol = "Jadvaldagi joqiy o'quv reja o'chirilib, DTS bo'yicha yangilanmoqda. Maylimi?";
    t.dts = "DTS";
    t.ha = "Ha";
    t.yuq = "Yo'q";
    return t;
}

}  // namespace zenkora
