/*
 * Fills a ListsTexts with the Russian wording of the lists page: the five lists' column captions,
 * the pick lists, the built-in subject catalogue, the refusals to delete records in use, the
 * change-confirmation pieces, and the editors' labels and refusals. Each Oldi and Keyin pair wraps
 * a name or number placed between them. The per-tab hint arrays follow the tab order classes,
 * subjects, rooms, teachers, pupils.
 */
#include "texts/lists_texts.h"

namespace zenkora {

ListsTexts listsTextsRu() {
    ListsTexts t;
    // The column counts match the Uzbek set list for list: 7, 4, 4, 9 and 8 captions, each list
    // starting with "№".
    t.sinflistUstunlari = {"№", "Классы", "Смена", "Учеников", "Уроков/день (min)", "Уроков/день (max)", "Nomer"};
    t.fanlistUstunlari = {"№", "Предмет", "Уровень трудности", "Образовательная область"};
    t.xonalistUstunlari = {"№", "Кабинет", "Число мест", "Корпус"};
    t.ustozlistUstunlari = {"№",        "Фамилия И.О.",  "Должность",  "Предмет", "Кабинет",
                            "Выходные (неч)", "Выходные (чет)", "Метод. дни", "Окно"};
    t.uquvchilistUstunlari = {"№",           "Фамилия имя отчество", "Класс",         "Профил",
                              "Комментарий", "Пол",                  "Дата рождение", "Sekret"};

    // There are eight fields here. Each catalogue entry's field below is spelled exactly as one of
    // these, two leading spaces included.
    t.taLimSoxalari = {"  Филология", "  Математика", "  Обществознание",      "  Естествознание",
                       "  Искусство", "  Технология", "  Физическая культура", "  -"};
    t.malumotlar = {"Высшее", "Неполное высшее", "Среднее", "-"};
    t.profillar = {"-", "Gumanitar-filiolog", "Gumanitar", "Tabiiy-matematik"};
    // There are sixteen slots with slot 0 empty, so a letter index from 1 to 15 picks a letter
    // directly: index 2 gives "Б".
    t.sinfHarflari = {"", "А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "К", "Л", "М", "Н", "О", "П", "Р"};

    // Each entry is a name, a short name, a field and a difficulty, then nine values for grades 1
    // to 9 in order. For Русский язык the grade 3 value (index 2) is 20.
    t.katalog = {
        {"Русский язык", "Рус.я", "  Филология", 7, {16, 16, 20, 20, 10, 8, 6, 6, 6}},
        {"Литература", "Лит.", "  Филология", 7, {0, 0, 0, 0, 8, 6, 4, 4, 4}},
        {"Англиский язык", "Анг.я", "  Филология", 10, {0, 0, 0, 0, 6, 6, 6, 6, 6}},
        {"Узбекиский язык", "Узб.я", "  Филология", 7, {0, 4, 4, 4, 4, 4, 4, 4, 4}},
        {"История", "Истори", "  Обществознание", 8, {0, 0, 0, 0, 4, 4, 2, 2, 2}},
        {"История города", "Ист.г", "  Обществознание", 8, {0, 0, 0, 0, 0, 0, 2, 2, 2}},
        {"Идея национальной независ.", "Идея.", "  Обществознание", 2, {0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"Право", "Право", "  Обществознание", 10, {0, 0, 0, 0, 0, 0, 0, 2, 2}},
        {"Экономика", "Прав.", "  Обществознание", 10, {0, 0, 0, 0, 0, 0, 0, 2, 2}},
        {"Математика", "Матем", "  Математика", 11, {10, 10, 10, 10, 10, 10, 0, 0, 0}},
        {"Алгебра", "Алгеб", "  Математика", 11, {0, 0, 0, 0, 0, 0, 6, 6, 6}},
        {"Геометрия", "Геом.", "  Математика", 11, {0, 0, 0, 0, 0, 0, 4, 4, 4}},
        {"Информатика", "Инфор", "  Математика", 11, {0, 0, 0, 0, 4, 4, 4, 4, 4}},
        {"Физика", "Физик", "  Естествознание", 9, {0, 0, 0, 0, 0, 4, 4, 4, 4}},
        {"Химия", "Химия", "  Естествознание", 10, {0, 0, 0, 0, 0, 0, 4, 4, 4}},
        {"Биология", "Биол.", "  Естествознание", 10, {0, 0, 0, 0, 2, 4, 4, 4, 4}},
        {"Природоведение", "Прир.", "  Естествознание", 7, {2, 2, 2, 2, 2, 0, 0, 0, 0}},
        {"География", "Геог.", "  Естествознание", 6, {0, 0, 0, 0, 0, 2, 2, 2, 2}},
        {"Odobnoma", "Odob.", "  -", 3, {0, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"Чувство родина", "Чув.р", "  -", 4, {0, 0, 0, 0, 0, 0, 2, 2, 2}},
        {"Ma'naviyat", "Ma'n.", "  -", 2, {0, 0, 0, 0, 0, 0, 2, 2, 2}},
        {"Музика", "Музик", "  Искусство", 2, {2, 2, 2, 2, 2, 2, 2, 0, 0}},
        {"Изобразительной исскуство", "Изо.и", "  Искусство", 5, {2, 2, 2, 2, 2, 2, 1, 0, 0}},
        {"Черчения", "Черч.", "  Технология", 6, {0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"Труд", "Труд", "  Технология", 2, {2, 2, 2, 2, 4, 4, 4, 4, 4}},
        {"Физкультура", "Физра", "  Физическая культура", 5, {4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {"Конституция", "Кинст", "  Обществознание", 6, {0, 0, 0, 0, 0, 0, 0, 2, 2}},
    };

    t.sinfdaYuklamaBor = " sinfda yuklamalar mavjudligi uchun uni o'chirish mumkin emas!";
    t.fanYuklamadaBor = " fani qatnashgan yuklamalar mavjudligi uchun uni o'chirish mumkin emas!";
    t.ustozdaYuklamaBor = " da yuklamalar mavjudligi uchun uni o'chirish mumkin emas!";
    // The substitution refusals start with ": " rather than a space, so the name is followed by a
    // colon.
    t.sinfZamenadaBor = ": класс участвует в заменах, удалить его нельзя!";
    t.fanZamenadaBor = ": предмет участвует в заменах, удалить его нельзя!";
    t.ustozZamenadaBor = ": учитель участвует в заменах, удалить его нельзя!";

    t.olibTashlanmoqda = "Следующие уроки убраны из расписание уроков:";
    // In the class line pieces, the plain and odd-half variants start with "- " while the
    // even-half variants start with a space.
    t.soatSinf = "- час, ";
    t.sinfSinf = " класс, ";
    t.soatSinfToqYopiq = "- soat, ";
    t.sinfSinfToqYopiq = " sinf, ";
    t.soatSinfJuftYopiq = " час, ";
    t.sinfSinfJuftYopiq = " класс, ";
    t.xonalarSarlavha1 = "Quyidagi darslarga biriktirilgan xonalarning joylari soni kamligi uchun";
    t.xonalarSarlavha2 = "yuklamalardan xonalar olib tashlanmoqda:";
    t.xonaQatoriSinf = " класс, ";
    t.ustozSoat = "- час: ";
    t.ustozIkkalaSoat = " час: ";
    t.ustozSinf = " -класс, ";

    t.katalogSigmadiOldi = "Количество предметов достигло 60: не добавлено предметов каталога: ";
    // Keyin is only a full stop, so the Russian sentence ends right after what follows Oldi.
    t.katalogSigmadiKeyin = ".";
    t.katalogSavol = "    Joriy fanlar ro'yxati saqlangan holda, yangi ro'yxat qo'shilmoqda. Maylimi?       ";
    t.taxrirTanlanmadi = "Выберите строку для редактрования";
    t.uchirishTanlanmadi = "Выберите строку для удаления";
    // Starts with a space so it reads after the names of the rows to delete.
    t.uchirishSavol = " удалён из списка. Можно?";
    t.qolganlariSavol = "Удалить остальные отмеченные?";
    t.yanaKiritasizmi = "    Сведение добавлено. Введите дополнительные сведение?       ";
    t.fanOyna = "Предмет";
    t.fanQushish = "Добавления предмета";
    t.fanXossalari = "Свойства предмета";
    t.fanNomiYorligi = "Название предмета";
    t.fanQisqaYorligi = "Сокрашение";
    t.fanMurakkablikYorligi = "Уровень трудности";
    t.fanSoxaYorligi = "Образовательная область";
    t.fanNomiBush = "Не могу сохранить данные: название предмета не задан.";
    // The opening quote ends Oldi and the closing quote starts Keyin, so whatever sits between
    // them reads as a quoted subject name.
    t.fanTakrorOldi = "Повторение предмет \"";
    t.fanTakrorKeyin = "\". Просба проверить";
    // Both markers must stay in the translation: %1 takes the name and %2 the most characters
    // allowed. For example, a limit of 40 shows "не более 40 символов".
    t.nomUzun = "Название \"%1\" слишком длинное: документ хранит не более %2 символов. Сократите его.";
    t.fanlarTuldi = "Не могу сохранить данные: количество данные уже 60.";
    t.fanRuyxatiIzohi = "Добавка к списку предметов";
    t.ok = "ОК";
    t.chiqish = "Отмена";
    t.oynaniYopish = "Закрить";
    t.ustozTakrorOldi = "Повторение учителл \"";
    t.ustozTakrorKeyin = "\". Просба проверить";
    t.ustozlarTuldi = "Не могу сохранить данные: количество данные уже 255.";
    t.sinfTanlanmadi = "O'quvchi qo'shish uchun sinf tanlanmadi!";
    t.sinfQushish = "Добавления класса";
    t.sinfUquvchiSoni = "Учеников:";
    t.yangiSinfTanlanmadi = " Не могу сохранить данные: название класса не задан. ";
    t.sinfToldiOldi = " sinfdagi o'quvchilar soni belgilangan ";
    // Keyin holds a \n\r pair, so the refusal goes on to a second line.
    t.sinfToldiKeyin = " tadan ortib ketdi.\n\rOrtiqchasini saqlash mumkin emas!";
    t.uquvchiNomiBush = "Не могу сохранить данные: ФИО учащегося не задан.";
    t.uquvchiOyna = "Ученики";
    t.uquvchiQushish = "Добавление ученика";
    t.uquvchiXossalari = "Свойства учащегося";
    t.uquvchiSinfYorligi = "Класс";
    t.uquvchiNomiYorligi = "Фамилия Имя Отчество";
    t.uquvchiKimuYorligi = "Выбранный профиль";
    t.uquvchiJinsiYorligi = "Пол";
    t.uquvchiTavsifYorligi = "Комментарий";
    t.uquvchiSanaYorligi = "Дата рождения";
    t.uquvchiChiqish = "Отмена";
    t.uquvchiRuyxatiIzohi = "Добавить список учашегося";
    t.uquvchiSinfTanlanmadi = "Не могу сохранить данные: название класса не задан!";
    t.bittaQatorTanlang = "Taxrirlash uchun faqat bitta qator tanlang!";
    // Each hint opens with two spaces and ends with its shortcut key. The order is classes,
    // subjects, rooms, teachers, pupils, as in every per-tab array here.
    t.qushishIzohi = {"  Добавить новый класс в список (Insert)", "  Добавить новый предмет в список (Insert)",
                      "  Добавить новый кабинет в список (Insert)", "  Добавить нового учителя в список (Insert)",
                      "  Добавить нового учащегося в список (Insert)"};
    t.uzgartirishIzohi = {"  Изменить свойства класса (Ctrl+F4)", "  Изменить свойства предмета (Ctrl+F4)",
                          "  Изменить свойства кабинета (Ctrl+F4)", "  Изменить свойства учителя (Ctrl+F4)",
                          "  Изменить свойства учащегося (Ctrl+F4)"};
    t.uchirishIzohi = {"  Удалить класс из списка (Delete)", "  Удалить предмет из списка (Delete)",
                       "  Удалить кабинет из списка (Delete)", "  Удалить учителя из списка (Delete)",
                       "  Удалить учащегося из списка (Delete)"};
    // The print hints are built from one prefix and one suffix around a plural noun. Index 1, for
    // example, is chopOldi + "предметов" + chopKeyin, a sentence about printing the subject list
    // to a file.
    const std::string chopOldi = "  Запустить Мастер печати для печати списка ";
    const std::string chopKeyin = " в файл. Предлагаемые форматы: Microsoft Word, Excel и HTML (Ctrl+P)";
    t.chopetishIzohi = {chopOldi + "класcов" + chopKeyin, chopOldi + "предметов" + chopKeyin,
                        chopOldi + "кабинетов" + chopKeyin, chopOldi + "учителей" + chopKeyin,
                        chopOldi + "учащихся" + chopKeyin};
    t.yaratishIzohi = "  Автоматичесское создание списка предметов (F7)";
    return t;
}

}  // namespace zenkora
