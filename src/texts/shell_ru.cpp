/*
 * Builds the Russian edition of the shell's texts: the window caption, message-dialog buttons,
 * menus, page and tab captions, status-bar hints, the About window and the messages of the
 * document commands. It fills one ShellTexts field by field and returns it by value. texts() in
 * texts.cpp calls it once, when it builds its cached Russian set. A few local strings are shared
 * between hints, so matching buttons on different timetable views show the same hint.
 */
#include "texts/shell_texts.h"

namespace zenkora {

ShellTexts shellTextsRu() {
    ShellTexts t;
    t.dasturNomi = "Зенкора расписание уроков";
    t.yangiHujjatNomi = "Расписание1";
    t.sarlavhaQushimchasi = " - Зенкора расписание уроков";

    t.dialogSarlavhasi = "Зенкора расписание уроков";
    // The eleven captions follow the header's order: Yes, No, OK, Cancel, Abort, Retry, Ignore,
    // All, No to all, Yes to all, Help. A button kind's position picks its caption, so reordering
    // these would put wrong labels on the buttons.
    t.standartTugmalar = {"&Да",   "&Нет", "OK",         "Отмена",     "&Прервать", "По&вторить",
                          "&Пропустить", "&Все", "Н&ет для всех", "Да для &всех", "&Справка"};
    // These captions are padded with spaces, unlike the standard set. They are the ones callers
    // pass when they set a button's caption themselves.
    t.tugmaOk = "     &Ok     ";
    t.tugmaHa = "     &Да     ";
    t.tugmaYuq = "     &Нет     ";
    t.tugmaBekor = "   &Отмена  ";
    t.tugmaHaHammasi = "    Да для всех    ";

    t.menyuFayl = " &Файл ";
    t.yaratish = "Создать";
    t.ochish = "Открыть...";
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

    // The array size fixes exactly four main pages. A fifth initializer would not compile, and a
    // missing one would leave an empty caption.
    t.sahifalar = {"    Списки     ", "    Нагрузка    ", "   Расписание    ", "  Замены  "};
    t.ruyxatVaraqlari = {"   Классы   ", "   Предметы   ", "   Кабинеты   ", "   Преподаватели   ", "   Ученики   "};
    t.yuklamaVaraqlari = {" Учебный план ", "     Уроки     ", " Тарификация"};
    // This copies the lower load-tab captions, so it must stay after their assignment. Placed
    // earlier, it would copy three empty strings.
    t.yuklamaVaraqlariYuqori = t.yuklamaVaraqlari;
    t.jadvalSahifalari = {"  Классы  ", "  Учителя  ", "  Кабинеты  ", "  Школа  "};
    // The row count is written between hammasi and ta. With ta empty here, a count of 12 reads
    // "Всего: 12".
    t.hammasi = "Всего: ";
    t.ta = "";
    t.guruhSinf = "Класс";
    t.guruhUstoz = "Учитель";
    t.guruhFan = "Предмет";
    t.barchasi = " [Все]";
    t.ustozlarQatori = "Учителя";
    t.sinflarQatori = "Классы";
    // Appended after a shift number, so shift 2 reads "2-смена".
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
    t.tugmaUtkazish = "Передать";

    // Each of these strings is assigned to several hints below. Editing one changes every button
    // that uses it.
    const std::string kengaytirish = " Распахнуть окно или восстановить его нормальные размеры";
    const std::string pechat = " Печатать расписание уроков";
    const std::string vsyaShkolaZakrepit = " Закрепить все расставленные уроки во всей школе";
    const std::string vsyaShkolaOsvobodit = " Освободить все закрепленные уроки во всей школе";

    // h refers to t.pageHints, so every assignment through it lands in the returned object.
    PageHints& h = t.pageHints;
    // A single space only empties status-bar panel 0, so these three filter controls get no
    // tooltip.
    h.lists.classFilterPanel = " ";
    h.lists.classFilterFrame = " ";
    h.lists.classFilterLabel = " ";

    h.load.transferButton = "  Передать урок другому учителю";
    h.load.groupingFrame = " Искать в списке уроков по классу, учителю или предмету";
    h.load.filterPanel = "";

    h.timetable.classPrintButton = " Запустить Мастер печати расписания";
    h.timetable.classCheckButton = " Проверить расписание текущего класса";
    h.timetable.classLockButton = " Закрепить все расставленные уроки в текущем классе";
    h.timetable.classUnlockButton = " Освободить все закрепленные уроки в текущем классе";
    h.timetable.classClearButton = " Стереть расписание класса";
    // The school-wide lock and unlock buttons take the same text on the classes view and the
    // teachers view.
    h.timetable.schoolLockOnClassesButton = vsyaShkolaZakrepit;
    h.timetable.schoolUnlockOnClassesButton = vsyaShkolaOsvobodit;
    h.timetable.classSearchButton = " Запустить Мастер поиска расписания";
    h.timetable.classExpandButton = kengaytirish;
    h.timetable.teacherPrintButton = pechat;
    h.timetable.teacherLockButton = " Закрепить все расставленные уроки текущего учителя";
    h.timetable.teacherUnlockButton = " Освободить все закрепленные уроки текущего учителя";
    h.timetable.teacherClearButton = " Стереть расписание учителя";
    h.timetable.schoolLockOnTeachersButton = vsyaShkolaZakrepit;
    h.timetable.schoolUnlockOnTeachersButton = vsyaShkolaOsvobodit;
    h.timetable.teacherSearchButton = " Запустить Мастер поиска расписания";
    h.timetable.teacherExpandButton = kengaytirish;
    h.timetable.roomPrintButton = pechat;
    h.timetable.roomExpandButton = kengaytirish;
    h.timetable.overviewPrintButton = " Вызвать Мастер печати расписания";
    h.timetable.lockWizardButton = " Вызвать Мастер закрепления уроков.";
    h.timetable.unlockWizardButton = " Вызвать Мастер освобождения уроков";
    h.timetable.clearWizardButton = " Вызвать Мастер стирания уроков";
    h.timetable.overviewExpandButton = kengaytirish;
    // An empty hint only clears the panel while the mouse is over the school grid.
    h.timetable.overviewGrid = "";

    h.substitutions.addButton = " Добавить замену";
    h.substitutions.changeButton = " Изменить свойства замены";
    h.substitutions.deleteButton = " Удалить замену ";
    h.substitutions.printButton = " Запустить Мастер печати для печати списка замен в файл ";
    h.substitutions.teacherFilterStrip = "";
    h.substitutions.substitutionList = "";
    h.substitutions.pageFrame = " ";

    t.haqidaMahsulot = "Зенкора ";
    t.haqidaKompaniya = "Образование Кельварон";
    t.haqidaDarsJadvali = "Расписание уроков";
    t.haqidaNashr = "3";
    t.haqidaMaktablar = "Для школ";
    t.haqidaKompaniyaYorligi = "Компания:";
    t.haqidaMuallifYorligi = "Автор:";
    t.haqidaManzilYorligi = "Адрес:";
    t.haqidaSaytYorligi = "Сайт:";
    t.haqidaPochtaYorligi = "Электронная почта:";
    t.haqidaKompaniyaQiymati = "КЕЛЬВАРОН,";
    t.haqidaMuallif = "Команда разработчиков Кельварон";
    t.haqidaManzil = "Ташкент, Узбекистан";
    t.haqidaSayt = "www.kelvaron.example";
    t.haqidaPochta = "info@kelvaron.example";
    t.haqidaPastki = "Программа составления и ведения школьного расписания";
    t.ochishSarlavhasi = "Открыть расписание уроков";
    // Open and Save filter on the same *.kvt pattern, so a file saved under this filter is listed
    // by the Open dialog.
    t.ochishFiltri = "Зенкора расписание уроков  (*.kvt)";
    t.saqlashSarlavhasi = "Сохранить расписание уроков";
    t.saqlashFiltri = "Зенкора расписание уроков  (*.kvt)";
    t.saqlashTaklifi = "Расписание1";
    t.saqlanganSarlavhaQushimchasi = " - Зенкора расписание уроков";
    t.saqlabQuyasizmi = "Сохранить текущее расписание?";
    t.uziMavjud = " уже существует!";
    // This follows uziMavjud, which follows the file's path, so the whole notice reads path + "
    // уже существует!" + "\r Заменить его?".
    t.almashtirilsinmi = "\r Заменить его?";
    t.tugmaHaAlmashtirish = "     &Да    ";
    // %1 is replaced by the document's name. The \n breaks split the notice into five lines.
    t.boshqaSaqlagan =
        "Документ \"%1\"\n"
        "изменила и сохранила другая программа (например, вторая копия этой программы)\n"
        "после того, как вы его открыли или в последний раз сохранили.\n"
        "Если заменить его, эти изменения пропадут.\n"
        "Вашу работу можно сохранить под другим именем.";
    t.tugmaAlmashtirish = "&Заменить";
    t.tugmaBoshqaNom = "Другое &имя";
    t.faylMavjudEmas = "Файл не найден!";
    t.ogohBuling = "Внимание!";
    // Only two of the three lines carry text here; the third is empty.
    t.saqlanmadiQatorlari = {"Сохранить текущее расписание", "перед выходом из программы?", ""};
    t.saqlanmadiIzohlari = {"Да", "Нет", "Отмена"};
    // Fifteen letters fill the 15-slot array exactly. More initializers would not compile, and
    // fewer would leave empty trailing slots.
    t.sinfHarflari = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "К", "Л", "М", "Н", "О", "П", "Р"};
    return t;
}

}  // namespace zenkora
