/*
 * Fills a GridTexts with the Russian wording of the slot checks and the verdicts, the timetable
 * page labels and the lesson popup items. The name suffixes start with a space, with "- " or with
 * ": ", so they read as separate words after a teacher or class name.
 */
#include "texts/grid_texts.h"

namespace zenkora {

GridTexts gridTextsRu() {
    GridTexts t;
    t.xonaBand = "На этом уроке кабинет уже занят!";
    t.ustozIshVaqtiEmas = " не работает в данное время!";
    t.ustozBand = " уже занят!";
    t.ustozMetodKuni = ": методический день!";
    t.sinfIshVaqtiEmas = "- класс не работает в данное время!";
    t.sinfBand = "- класс уже занят!";
    t.xonaBandToq = "Закреплённый кабинет(ы) занят!";
    t.xonaBandQilingan = "Кабинет(ы) уже занят!";
    t.sinfBandQilingan = "- класс уже занят!";
    t.ustozIshVaqtiEmasVerdikt = " не работает в данное время!";
    t.ustozBandQilingan = " уже занят!";
    // In Russian, only the full stop tells the odd-half wording of kind 1 apart from the wording
    // used in every other case.
    t.ustozMetodKuniNuqta = ": методический день.";
    t.ustozUslubiyKuni = ": методический день";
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
