/*
 * Builds the Russian edition of the loads page's frame texts by setting every field of a fresh
 * LoadPageTexts and returning it by value. Nothing is read from outside, and the result depends on
 * no state.
 */
#include "texts/load_page_texts.h"

namespace zenkora {

LoadPageTexts loadPageTextsRu() {
    LoadPageTexts t;
    t.rejaRaqam = " №";
    t.rejaSoxa = " Област образование";
    t.rejaFan = " Название предмета";
    t.rejaJami = " Все:";

    t.maslahat4 = "Добавить нового нагрузку в список (Insert)";
    t.maslahat5 = "Изменить свойства данные (Ctrl+F4)";
    t.maslahat7 = "Копировать данные (F5)";
    t.maslahat8 = "Проверить соответствие нагрузок учебному плану";
    t.maslahat44 = "Преподавать урок на другим учителя";
    t.maslahat10 = "Печатать (Ctrl+P)";
    // Entry [0] serves the curriculum view and [1] both other views, so a tooltip meant for the
    // load statement goes in [1].
    t.maslahat6 = {"Стереть учуьной план", "Удалить нагрузку из списка"};
    t.maslahat13 = {"Создать учебной план (F7)", "Создать списки уроков (F7)"};

    t.izoh4 = {"  Добавить нового нагрузку в список (Insert)", "  Добавить нового нагрузку в список (Insert)",
               "  Добавить нового нагрузку в список (Insert)"};
    t.izoh5 = {"  Изменить свойства уроков (Ctrl+F4)", "  Изменить свойства уроков (Ctrl+F4)",
               "  Изменить свойства уроков (Ctrl+F4)"};
    t.izoh6 = {"  Стереть учебный план", "  Удалить уроков из списка (Delete)", "  Удалить уроков из списка (Delete)"};
    t.izoh7 = {"  Копировать часы класса (F5)", "  Копировать нагрузки класса (F5)", "  Копировать нагрузки класса (F5)"};
    // Only the lesson-list view, index 1, gets a check hint. The empty entries leave the status
    // bar blank on the curriculum and load statement views.
    t.izoh8 = {"", "  Проверить соответствие нагрузок учебному плану", ""};
    t.izoh10 = {"  Печатать учебный план на файл (Ctrl+P)", "  Печатать список нагрузку на файл (Ctrl+P)",
                "  Печатать тарификация на файл (Ctrl+P)"};
    t.izoh13 = {"  Автоматичесское создание учебного плана (F7)", "  Автоматичесское создание списка уроков (F7)",
                "  Автоматичесское создание списка уроков (F7)"};

    // Captions are matched to menu actions by position in the header's order, so inserting or
    // moving one shifts every caption after it.
    t.menyu = {"Добавить", "Изменить...", "Создать",  "Удалить",  "Копировать",
               "Настройка", "Проверить",  "Передать", "Печатать", "Выделить все"};

    t.rejaTozalashSavol = "    Стерететь текущий учебний план. Возможно?     ";
    t.uchirishTanlanmadi = "Выберите строку для удаления";
    // Both entries hold the same question, so deleting one lesson or several asks alike in this
    // edition.
    t.uchirishSavol = {"   действытелние хотите удалить эты данние?     ", "   действытелние хотите удалить эты данние?     "};
    // The Russian edition asks these two in the Uzbek words.
    t.rejadanMaktabSavol =
        "Maktabning mavjud darslar ro'yxati saqlangan holda, chala qismi o'quv reja asosida  yaratilmoqda. Maylimi?";
    // The text opens with a hyphen because it is appended to the class name. For example, class 7B
    // gives "7B-sinfning mavjud darslar ro'yxati...".
    t.rejadanSinfSavol = "-sinfning mavjud darslar ro'yxati saqlangan holda, chala qismi o'quv reja asosida yaratilmoqda. Maylimi?";
    return t;
}

}  // namespace zenkora
