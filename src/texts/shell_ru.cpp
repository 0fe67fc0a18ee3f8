#include "texts/shell_texts.h"

namespace zenkora {

ShellTexts shellTextsRu() {
    // The Russian set is a partial translation: where no Russian text exists, the
    // Uzbek one stands.
    ShellTexts t = shellTextsUz();
    t.dasturNomi = "Зенкора расписание уроков";
    t.yangiHujjatNomi = "Расписание1";
    t.sarlavhaQushimchasi = " - Зенкора расписание уроков";

    t.dialogSarlavhasi = "Зенкора расписание уроков";
    t.standartTugmalar = {"&Да",   "&Нет", "OK",         "Отмена",     "&Прервать", "По&вторить",
                          "&Пропустить", "&Все", "Н&ет для всех", "Да для &всех", "&Справка"};
    t.tugmaOk = "     &Ok     ";
    t.tugmaHa = "     &Да     ";
    t.tugmaYuq = "     &Нет     ";
    t.tugmaBekor = "   &Отмена  ";

    t.menyuFayl = " &Файл ";
    t.yaratish = "Создать";
    t.ochish = "Открить...";
    t.saqlash = "Сохранить";
    t.qandaySaqlash = "Сохранить как...";
    t.darsJadvaliniTozalash = "Стереть расписание...";
    t.chopEtish = "Печать";
    t.chiqish = "Выход";
    t.menyuSozlash = " &Настройка ";
    t.parametrlar = "Параметры";
    t.vaqt = "Время";
    t.shrift = "Шрифт";
    t.rang = "Цвет";
    t.menyuMalumot = " &Справка ";
    t.yoriqnoma = "Руководство";
    t.dasturHaqida = "О программе";

    t.sahifalar = {"    Списки     ", "    Нагрузка    ", "   Расписание    ", "  Замены  "};
    t.ruyxatVaraqlari = {"   Классы   ", "   Предметы   ", "   Кабинеты   ", "   Преподавателы   ", "   Ученики   "};
    t.yuklamaVaraqlari = {" Учебный план ", "     Уроки     ", " Тарификация"};
    t.yuklamaVaraqlariYuqori = t.yuklamaVaraqlari;
    t.jadvalSahifalari = {"  Классы  ", "  Учителя  ", "  Кабинеты  ", "  Школа  "};
    t.hammasi = "Всего: ";
    t.ta = "";
    t.guruhSinf = "Класс";
    t.guruhUstoz = "Учитель";
    t.guruhFan = "Предмет";
    t.barchasi = " [Все]";
    t.ustozlarQatori = "Учителя";
    t.sinflarQatori = "Классы";
    t.navbat = "-смена";
    t.sinfYorligi = "Класс:";
    t.ustozYorligi = "Учитель:";
    t.xonaYorligi = "Кабинет:";

    t.tugmaQushish = "Добавить";
    t.tugmaUzgartirish = "Изменить";
    t.tugmaUchirish = "Удалить";
    t.tugmaChopEtish = "Печатать";
    t.tugmaYaratish = "Создать";
    t.tugmaVakant = "Вакант";
    t.tugmaTozalash = "Стереть";
    t.tugmaNusxalash = "Копировать";
    t.tugmaTekshirish = "Проверить";
    t.tugmaUtkazish = "Передовать";

    const std::string kengaytirish = " Распахнуть окно или восстановить его нормальные размеры";
    const std::string pechat = " Печатать расписание уроков";
    const std::string vsyaShkolaZakrepit = " Закрепить все расставленные уроки во всей школе";
    const std::string vsyaShkolaOsvobodit = " Освободить все закрепленные уроки во всей школе";
    const std::pair<const char*, std::string> russian[] = {
        {"SpeedButton44", "  Преподавать урок на другим учителя"},
        {"SpeedButton19", " Запустить Мастер печати расписания"},
        {"SpeedButton16", " Проверить расписание текущего класса"},
        {"SpeedButton26", " Закрепить все расставленные уроки в текущем классе"},
        {"SpeedButton27", " Освободить все закрепленные уроки в текущем классе"},
        {"SpeedButton20", " Стереть расписание класса"},
        {"SpeedButton36", vsyaShkolaZakrepit},
        {"SpeedButton37", vsyaShkolaOsvobodit},
        {"SpeedButton28", " Запустить Мастер поиска расписания"},
        {"SpeedButton17", kengaytirish},
        {"SpeedButton29", pechat},
        {"SpeedButton31", " Закрепить все расставленные уроки текущего учителя"},
        {"SpeedButton32", " Освободить все закрепленные уроки текущего учителя"},
        {"SpeedButton30", " Стереть расписание учителя"},
        {"SpeedButton38", vsyaShkolaZakrepit},
        {"SpeedButton39", vsyaShkolaOsvobodit},
        {"SpeedButton33", " Запустить Мастер поиска расписания"},
        {"SpeedButton18", kengaytirish},
        {"SpeedButton50", pechat},
        {"SpeedButton51", kengaytirish},
        {"SpeedButton25", " Вызвать Мастер печати расписания"},
        {"SpeedButton40", " Вызвать Мастер закрепления уроков."},
        {"SpeedButton41", " Вызвать Мастер освобождения уроков"},
        {"SpeedButton42", " Вызвать Мастер стирания уроков"},
        {"SpeedButton45", kengaytirish},
        {"SpeedButton46", " Добавить замену"},
        {"SpeedButton47", " Изменить свойства замены"},
        {"SpeedButton48", " Удалить замену "},
        {"SpeedButton49", " Запустить Мастер печати для печати списка замен в файл "},
    };
    for (const auto& [name, text] : russian)
        for (auto& hint : t.izohlar)
            if (hint.first == name) hint.second = text;

    t.haqidaMahsulot = "Зенкора ";
    t.haqidaKompaniya = "Образование Кельварон";
    t.haqidaDarsJadvali = "Расписание уроков";
    t.haqidaMaktablar = "Для школ";
    t.haqidaKompaniyaYorligi = "Компания:";
    t.haqidaMuallifYorligi = "Автор:";
    t.haqidaManzilYorligi = "Адрес:";
    t.haqidaSaytYorligi = "Сайт:";
    t.haqidaPochtaYorligi = "Электронная почта:";
    t.haqidaMuallif = "Команда разработчиков Кельварон";
    t.haqidaManzil = "Ташкент, Узбекистан";
    t.haqidaPastki = "Программа составления и ведения школьного расписания";
    t.ochishSarlavhasi = "Открыть расписание уроков";
    t.ochishFiltri = "Zenkora dars jadvali  (*.kvt)";
    t.saqlashSarlavhasi = "Сохранить расписание уроков";
    t.saqlashFiltri = "Zenkora Dars jadvali  (*.kvt)";
    t.saqlashTaklifi = "Dars jadvali1";
    t.saqlanganSarlavhaQushimchasi = " - Zenkora Dars jadvali";
    t.saqlabQuyasizmi = "Joriy dars jadvalini saqlab qo'yasizmi?";
    t.uziMavjud = " o'zi mavjud!";
    t.almashtirilsinmi = "\r Almashtirilsinmi?";
    t.tugmaHaAlmashtirish = "     &Да    ";
    t.boshqaSaqlagan =
        "Документ \"%1\"\n"
        "изменила и сохранила другая программа (например, вторая копия этой программы)\n"
        "после того, как вы его открыли или в последний раз сохранили.\n"
        "Если заменить его, эти изменения пропадут.\n"
        "Вашу работу можно сохранить под другим именем.";
    t.tugmaAlmashtirish = "&Заменить";
    t.tugmaBoshqaNom = "Другое &имя";
    t.faylMavjudEmas = "Файл не найден!";
    t.ogohBuling = "Ogoh bo'ling!";
    t.saqlanmadiQatorlari = {"Сохранить текущее расписание", "перед выходом из программы?", ""};
    t.saqlanmadiIzohlari = {"Да", "Нет", "Отмена"};
    t.sinfHarflari = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "К", "Л", "М", "Н", "О", "П", "Р"};
    return t;
}

}  // namespace zenkora
