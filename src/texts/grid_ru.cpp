#include "texts/grid_texts.h"

namespace zenkora {

GridTexts gridTextsRu() {
    GridTexts t;
    t.xonaBand = "На этом уроке кабинет уже занят!";
    t.ustozIshVaqtiEmas = " не работать в данном время!";
    t.ustozBand = " уже занят!";
    t.ustozMetodKuni = " метод дни!";
    t.sinfIshVaqtiEmas = "- Класс не работат в данном время!";
    t.sinfBand = "- класс уже занят!";
    // The drag-over verdict keeps the Uzbek words for a room refused in the odd half of a
    // single-half placement and for its methodical-day text, as the Russian edition always has.
    t.xonaBandToq = "Biriktirilgan xona(lar) band!";
    t.xonaBandQilingan = "Кабинет(ы) уже занят!";
    t.sinfBandQilingan = "- класс уже занят qilingan!";
    t.ustozIshVaqtiEmasVerdikt = " не работат в данном время!";
    t.ustozBandQilingan = " уже занят!";
    t.ustozMetodKuniNuqta = "ning metod kuni.";
    t.ustozUslubiyKuni = " метод дни";
    t.ok = " Ok";
    t.navbatYorligi = "Смена:";
    t.turiYorligi = "Вид: ";
    t.xonalarBandKatak = "Кабинет(ы) заняты!";
    t.hammasiUmumiy = "Все: ";
    t.oqituvchi = "Учитель";
    t.sinf = "Класс";
    t.xonalarniBerkitish = "Спрятать кабинеты";
    t.xonalarniKorsatish = "Показать кабинеты";
    t.taxrirlash = "Изменить";
    t.oynaniYoyish = "Развернуть окно";
    t.darsniOchirish = "Удалить урок";
    t.xonaniTanlash = "Выбрать кабинет";
    t.ornigaQuyish = "Заменить";
    return t;
}

}  // namespace zenkora
