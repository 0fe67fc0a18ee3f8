/*
 * Fills the Russian edition of the report texts and returns it by value. Fields it does not assign
 * stay empty strings. These include the odd and even week marks, the detailed output messages and
 * the print wizard's captions. Titles built with Qurshov put the Russian words before the name, so
 * class 5A gets " Класс - 5A", where the Uzbek edition puts its words after the name.
 */
#include "texts/reports_texts.h"

namespace zenkora {

ReportsTexts reportsTextsRu() {
    ReportsTexts t;
    // Indexed by print mode. Slots 0 and 14 are empty, and modes 7, 8 and 9 share one name, so
    // each of those modes writes the same file. The names at 10 to 13 contain spaces.
    t.fayllar = {"",
                 "список_классы.html",
                 "список_предметов.html",
                 "список_кабинетов.html",
                 "список_учителей.html",
                 "Список_учеников.html",
                 "Учебний_план.html",
                 "Список_нагрузки.html",
                 "Список_нагрузки.html",
                 "Список_нагрузки.html",
                 "Список замен.html",
                 "Расписание уроков для классов.html",
                 "Расписание уроков для учителей.html",
                 "Расписание кабинетов.html",
                 "",
                 "tarifikatsiya.html"};
    t.ustozlarWordNusxa = "список_учителей1.doc";
    // A list report is a title followed by up to nine header captions. The class list fills six,
    // so captions 6 to 8 stay empty. The <br> tags split the header cells over several lines in
    // the HTML.
    t.ruyxatlar[1] = {"Список классы",
                      {"<br>№<br>", "<br>Класс<br>", "<br>Смена<br>", "<br>Учеников", "<br>Уроков/день<br>(min)",
                       "<br>Уроков/день<br>(max)"}};
    t.ruyxatlar[2] = {"Список предметов",
                      {"<br>№<br>", "<br>Предмет<br>", "<br>Уровень<br>трудности<br>", "<br>Образовательная<br>область<br> "}};
    t.ruyxatlar[3] = {"Список кабинетов", {"<br>№<br>", "<br>Кабинет<br>", "<br>Число мест ", "<br>Корпус<br>"}};
    t.ruyxatlar[4] = {"Список учителей",
                      {"<br>№<br>", "<br>Фамилия И.О.<br>", "<br>Должность ", "<br>Предмет<br>", "<br>Кабинет<br>",
                       "<br>Выходные<br>(неч)", "<br> Выходные<br>(чет)", "<br>Метод.<br>дни", "<br>Окна"}};
    t.ruyxatlar[5] = {"Список учеников",
                      {"<br>№<br>", "<br>Ф.И.О.<br>", "<br>Класс", "<br>Профиль", "<br>Комментарий<br>", "<br>Пол<br>",
                       "<br>Дата <br>рождение "}};
    t.uquvReja = "Учебний план";
    t.darslarSarlavha = "Список нагрузки";
    // Twelve captions fill the 12-slot array in the order given.
    t.darslarUstunlar = {"№",       "Класс",   "Часы",    "Пары",    "+",    "#",
                         "Предмет", "Учитель", "Кабинет", "Запретнай предмет", "Урок", "Т"};
    t.almashtirishlarSarlavha = "Список замен";
    t.almashtirishlarUstunlar = {"№", "Дата", "Недель", "Ден", "Урок", "Класс", "Было", "Стало:"};
    // Empty text after the name, so the teacher's name ends the title: "Тарификация для " + name.
    t.tarifikatsiyaTitle = {"Тарификация для ", ""};
    t.tarifikatsiyaSarlavha = {"Тарификация для ", ""};
    t.tarifikatsiyaUstunlar = {"<br>№<br>", "<br>Предмет<br>", "<br>Класс ", "<br>Час"};
    t.tarifikatsiyaJami = "Всего:";
    t.tarifikatsiyaIzoh = {"Примечание:", "Первое число равно произведению нагрузку на количество числа недель;",
                           "Число после кривой линий равно количеству нагрузку."};

    t.jadvalTitle = {"Расписание уроков для классов", "Расписание уроков для учителей", "Расписание кабинетов"};
    // Copying the titles makes each timetable heading equal its <TITLE> text, for classes,
    // teachers and rooms alike.
    t.jadvalSarlavha = t.jadvalTitle;
    t.vaqt = "Время";
    t.kun = "День";
    t.fan = "Предмет";
    t.xona = "Каб.";
    t.sinf = "Класс";
    // Index 0 is empty so day numbers 1..6 index straight in, Monday at 1.
    t.kunlar = {"", "Понидельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота"};
    t.qisqaKunlar = {"", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"};
    t.sinfKunWord = {" День- ", ""};
    t.sinfKunCaption = {" День - ", ""};
    t.ustozKunWord = {" День - ", ""};
    t.ustozKunCaption = {" День - ", ""};
    t.sinfWord = {" Класс - ", ""};
    t.sinfCaption = {" Класс - ", ""};
    t.ustozWord = {" Учитель - ", ""};
    t.ustozCaption = {" Учитель - ", ""};
    t.xonaWord = {" Кабинет - ", ""};
    t.xonaWordVaqtsiz = {" Кабинет - ", ""};
    t.xonaCaption = {" Кабинет - ", ""};
    // Room sub-headers, in order: neither teacher nor subject, teacher, both, subject.
    t.xonaOstSarlavha = {"Класс", "Класс, Учитель", "Класс, Учитель, Предмет", "Класс, Предмет"};
    // Each message ends in a colon and space because a path or a reason is appended right after
    // it.
    t.yozilmadi = "Не удалось записать файл отчёта: ";
    t.ochilmadi = "Не найдена программа, чтобы открыть отчёт: ";
    t.officeYuq = "LibreOffice не установлен, поэтому отчёт открыт в браузере. Для форматов Word и Excel "
                  "установите LibreOffice Writer и Calc.";
    t.aylantirilmadi = "LibreOffice не смог преобразовать отчёт в документ Word: ";
    // The Russian edition keeps the Uzbek words here.
    t.tanlanmadi = {" tanlanmadi-ku! Davom etish uchun avval ", "dan keraklarini tanlang."};
    return t;
}

}  // namespace zenkora
