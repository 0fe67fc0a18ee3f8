/*
 * Builds the Russian edition of the load texts by setting the fields of a fresh LoadTexts and
 * returning it by value. Messages that wrap a name or a number are split into Oldi and Keyin
 * pieces, which are joined around that value, and a piece a language does not need stays empty.
 * This edition fills the Oldi pieces that the Uzbek edition leaves empty, such as those for
 * repeats, capacity refusals and the timetable check.
 */
#include "texts/load_texts.h"

namespace zenkora {

LoadTexts loadTextsRu() {
    LoadTexts t;
    // These are fourteen captions in column order. The last three stay in Latin letters, as in the
    // Uzbek list.
    t.syukUstunlari = {"№",       "Класс",   "Часы",             "Пары", "+", "#",      "Предмет",
                       "Учитель", "Кабинет", "Запретная предмет", "Урок", "D", "Sekret", "nomerr"};

    t.yukYorligi = "Нагр.-";
    t.soatQushimcha = {" час", " soat"};
    t.tarifUstunlari = {"№", "Предмет", "Класс", "Часы"};

    t.sinfTanlanmadi = "Не выбрано наименование класса. Нет возможности сохранени!";
    t.fanTanlanmadi = "Не выбрано наименование предмета. Нет возможности сохранени!";
    t.ustozTanlanmadi = "Не выбрано наименование учителя. Нет возможности сохранени!";
    t.ustozTakror2Oldi = "Повторение учителя \"";
    t.ustozTakror2Keyin = "\" Нет возможности сохранени!";
    // These copies must come after the two assignments above, or they would copy empty strings.
    // The result is one wording for both two and three groups.
    t.ustozTakror3Oldi = t.ustozTakror2Oldi;
    t.ustozTakror3Keyin = t.ustozTakror2Keyin;
    t.xonaTakror2Oldi = "Повторение кабинета \"";
    t.xonaTakror3Oldi = "Повторение кабина \"";
    t.xonaTakrorKeyin = "\" Нет возможности сохранени!";
    t.nolSoat = "Нет возможности введения урока в 0 час!";
    // Joined around the hours. For example, 1 gives "Дано парное введение урока, но нагрузка в 1
    // час. Нет возможности сохранени!".
    t.juftKamOldi = "Дано парное введение урока, но нагрузка в ";
    t.juftKamKeyin = " час. Нет возможности сохранени!";
    t.juftToq =
        "Дано парное введение урока, но нагрузка нечетное число часов.\n\r"
        "Выберите строку \"Если\" из области \"Спаривание уроков\".";
    t.joyOldi = "В кабинете ";
    t.joyXonada = " всего ";
    t.joySinf = " мест.  Этого недостаточно для ";
    t.joyKeyin = " учащихся.";
    // Unlike the Uzbek edition, this one fills all four seat pieces and turns on the seat and
    // pupil figures.
    t.joyRaqamli = true;
    t.daftarliFanlar = {"Ona tili", "Rus tili", "Ingliz tili"};

    t.sigimDarslar = "Число уроков превысит 3750. Команда не выполнена!";
    t.sigimSinfOldi = "У класса ";
    // Each sigim pair wraps a class, teacher or subject name, e.g. "У класса 5A будет больше 75
    // уроков. Команда не выполнена!".
    t.sigimSinfKeyin = " будет больше 75 уроков. Команда не выполнена!";
    t.sigimUstozOldi = "У учителя ";
    t.sigimUstozKeyin = " будет больше 500 уроков. Команда не выполнена!";
    t.sigimFanOldi = "У предмета ";
    t.sigimFanKeyin = " будет больше 150 уроков. Команда не выполнена!";
    t.sigimNomsiz = "У урока не найден класс, предмет или учитель. Команда не выполнена!";
    t.vakantYuq = "Не удалось добавить учителя \"Вакант\". Уроки не созданы!";

    t.nusxaMaqsad = {" sinfning joriy soatlari ro'yxati o'chirilib, o'rniga\n\r",
                     " sinfning joriy darslar ro'yxati o'chirilib, o'rniga\n\r"};
    t.nusxaManba = {" sinfning soatlar ro'yxati nusxalanmoqda. Maylimi?",
                    " sinfning darslar ro'yxati nusxalanmoqda. Maylimi?"};

    t.uzigaUtkazish = "Зачем передавать урок учителя ему же самому?";

    // For [1], the class name follows "Уроки " and comes before mosKeyin[1]. For [0], the whole
    // sentence sits in mosOldi and mosKeyin is empty.
    t.mosOldi = {"Уроки школа проверени. Уроки соответствуют учебному плану.", "Уроки "};
    t.mosKeyin = {"", " класса проверени. Уроки соответствуют учебному плану"};
    t.mosEmasOldi = {"Уроки школа проверени. Уроки не соответствуют учебному прлану.", "Уроки "};
    t.mosEmasKeyin = {"", " класса проверени. Уроки не соответствуют учебному плану."};
    t.xatolar = "Найденные ошибки следующие:";
    t.rejada = ": учебному плану ";
    // A mismatch line reads rejada, the curriculum hours, yuklamada, the load hours and then
    // yuklamaOxiri. For example, 2 and 3 give ": учебному плану 2- час, нагрузку 3- час.".
    t.yuklamada = {"- час, нагрузку ", "- soat, нагрузку "};
    t.yuklamaOxiri = "- час.";
    t.yuklamaYuq = {"- soat, нагрузку  нет.", "- soat, нагрузку нет."};

    // For example, class 5A with period 3 gives "При проверке расписания класса 5A обнаружено окно
    // в день- " + day + " на 3 уроке".
    t.jadvalOldi = "При проверке расписания класса ";
    t.bushliqOrta = " обнаружено окно в день- ";
    t.bushliqKun = " на ";
    t.bushliqKeyin = " уроке";
    t.kamOrta = " обнаружено, что в день ";
    t.kamKun = " число уроков меньше допустимого - (";
    t.kamKeyin = ")";
    t.tushmagan = " обнаружено, что не все нагрузки расставлены";
    t.gigiyenaOldi = "Расписание составлено, но нарушены требования СанПин, смотрите ";
    t.gigiyenaKeyin = " в расписании класса";
    t.tartibliOldi = "Расписание класса ";
    t.tartibliKeyin = " в порядке";

    t.jami = "Всего:";
    t.eslatma = {"Примечание:", "Первое число равно произведению нагрузку на количество числа недель;",
                 "Число после кривой линий равно количеству нагрузку."};
    return t;
}

}  // namespace zenkora
