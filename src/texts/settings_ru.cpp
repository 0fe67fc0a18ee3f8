/*
 * Fills the Russian texts for the settings, colours and lesson-times windows and for the class and
 * teacher editors, and returns them by value. It sets tilGuruhiBor to false and leaves the
 * language group's three strings empty. Penalty captions go into jarimaIzohlari at the spin edit's
 * number rather than in sequence. Slots 0 to 6 and 20 stay empty.
 */
#include "texts/settings_texts.h"

namespace zenkora {

SettingsTexts settingsTextsRu() {
    SettingsTexts t;
    // The window caption and the header strip carry the same word here.
    t.sozlashSarlavha = "Параметры";
    t.sozlashNomi = "Параметры";
    t.sahifalar = {" Атрибуты ", "  Интерфейс  ", "  Штрафы  "};
    t.jarimaSahifalari = {"Для расписания классов", "Для расписания учителей",
                          "Санитарно-гигиенические правила"};
    t.viloyat = "Область: ";
    t.tuman = "Район(город):";
    t.muassasa = "Название учреждения:";
    t.direktor = "Директор: ";
    // The city item comes first here. The default below names the district, which is the list's
    // second item.
    t.tumanTurlari = {"Город", "Район"};
    t.tumanTuriStandart = "Район";
    t.ishKuni = "Рабочих дней: ";
    t.xaftalarMiqdori = "Количество недель: ";
    t.navbatlarGuruhi = "Смены:";
    t.navbatMiqdori = "Количество смен:";
    t.navbatBoshlanishi = {"Первая смена начинается с урока:", "Вторая смена начинается с урока:",
                           "Третья смена начинается с урока:"};
    // The whole sentence sits in darslarMiqdori, so danOshmasin only closes it with a period. The
    // Uzbek edition splits the phrase between the two strings.
    t.darslarMiqdori = "Количество уроков в каждой смене не более ";
    t.danOshmasin = ".";
    t.tilGuruhiBor = false;
    t.tugmachalarGuruhi = "Кнопки";
    t.tovushGuruhi = "Звук в диалоге";
    t.tovushliInterfeys = "Звуковой интерфейс";
    t.indikatorGuruhi = "Индикатор страниц";
    t.indikatorYuqorida = "Индикатор страниц сверху";
    t.indikatorPastda = "Индикатор страниц снизу";
    t.kursorGuruhi = "Курсор";
    t.kursorUchibYonsin = "Мигающий курсор";
    t.rangGuruhi = "Цвет страницы";
    t.shaxmatQatorlar = "Строки списков в шахматном порядке";
    // Keys 10 and 16 carry the same text under different spin edits.
    t.jarimaIzohlari[10] = "За непоставленный урок";
    t.jarimaIzohlari[11] = "Число уроков в день больше верхней границы";
    t.jarimaIzohlari[12] = "Число уроков в день меньше нижней границы";
    t.jarimaIzohlari[13] = "Первые, последние и крайние уроки не на своих местах";
    t.jarimaIzohlari[14] = "За окна";
    t.jarimaIzohlari[16] = "За непоставленный урок";
    t.jarimaIzohlari[17] = "За одно окно";
    t.jarimaIzohlari[18] = "За несколько окон подряд";
    t.jarimaIzohlari[19] = "За день с одним уроком";
    t.jarimaIzohlari[21] = "За переход из одного здания в другое";
    t.jarimaIzohlari[15] = "За урок в методический день";
    // The \n splits this long caption over two lines.
    t.jarimaIzohlari[7] = "В 1-7 классах наибольшая нагрузка не приходится\nна дни со ВТОРНИКА по ЧЕТВЕРГ";
    t.jarimaIzohlari[8] = "В 8-9 классах наибольшая нагрузка не приходится\nна дни со ВТОРНИКА по ПЯТНИЦУ";
    t.jarimaIzohlari[9] = "Самые трудные предметы на краях дня ";
    t.ok = "ОК";
    t.standart = "Стандарт";
    t.oynaniYopish = "Закрыть окно";
    t.qushish = "Добавить";
    t.uzgartirish = "Изменить";
    t.uchirish = "Удалить";
    t.tozalash = "Очистить";
    t.nusxalash = "Копировать";
    t.tekshirish = "Проверить";
    t.chopEtish = "Печать";
    t.yaratish = "Создать";
    t.utkazish = "Передать";
    t.vakant = "Вакант";
    // Appended to a shift number: 1 gives "1-смена".
    t.navbatQushimchasi = "-смена";
    // %1 gets the new shift count: 2 gives "Количество смен теперь 2.", and the class names follow
    // the colon.
    t.navbatiTashqari = "Количество смен теперь %1. Следующие классы остались в смене с большим номером:";
    t.darslariTashqari = "Количество уроков в смене теперь %1. У следующих классов уроков в день больше:";
    t.tashqariOxiri = "Настройки этих классов не изменены. При необходимости измените их в окне классов.";

    t.ranglarSarlavha = "Цвета";
    t.ranglarNomi = "Цвета";
    t.royxatlarGuruhi = "Страница списков";
    t.yuklamalarGuruhi = "Таблица нагрузок";
    t.ishchiSoxaGuruhi = "Рабочая область";
    t.darsJadvaliGuruhi = "Расписание";
    // Ten labels fill swatches 2 to 11 in order, from the background at 2 to the busy rooms at 11.
    t.rangIzohlari = {"Фон:",          "Шахматка: ",     "Все поставлены: ", "Не все поставлены:",
                      "Рабочее время:", "Нерабочее время:", "Методический день:", "Занято: ",
                      "Текущий урок: ", "Кабинет(ы) заняты: "};
    t.bekorQilish = "Отмена";

    t.vaqtSarlavha = "Время";
    t.vaqtNomi = "Времена уроков";
    t.darsUstuni = "Урок";
    t.darsVaqtiUstuni = "Время урока";
    // Each element is one line of the note, and the empty strings separate its three paragraphs,
    // 16 lines in all.
    t.vaqtIzohi = {"",
                   "Введите время начала ",
                   "и конца каждого урока ",
                   "в произвольной форме.",
                   "",
                   "Эти данные будут ",
                   "использованы при ",
                   "выводе расписаний ",
                   "классов и учителей на ",
                   "печать.",
                   "",
                   "Печать расписаний ",
                   "доступна в разделе ",
                   "<Расписание> на ",
                   "страницах <Классы> и ",
                   "<Учителя>."};
    t.vaqtOk = "ОК";
    t.vaqtChiqish = "Отмена";

    t.kunlikDarsSoni = "Уроков в день";
    // Captions for the per-day lesson bounds and the shift in the class and teacher editors.
    t.kamida = "Не менее:";
    t.kupiBilan = "Не более:";
    t.navbat = "Смена:";
    return t;
}

}  // namespace zenkora
