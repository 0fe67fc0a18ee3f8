#include "texts/lists_texts.h"

namespace zenkora {

ListsTexts listsTextsRu() {
    ListsTexts t;
    t.sinflistUstunlari = {"№", "Классы", "Смена", "Учеников", "Уроков/день (min)", "Уроков/день (max)", "Nomer"};
    t.fanlistUstunlari = {"№", "Предмет", "Уровень трудности", "Образовательная область"};
    t.xonalistUstunlari = {"№", "Кабинет", "Число мест", "Корпус"};
    t.ustozlistUstunlari = {"№",        "Фамилия И.О.",  "Должность",  "Предмет", "Кабинет",
                            "Выходные (неч)", "Выходные (чет)", "Метод. дни", "Окно"};
    t.uquvchilistUstunlari = {"№",           "Фамилия имя отчество", "Класс",         "Профил",
                              "Комментарий", "Пол",                  "Дата рождение", "Sekret"};
    return t;
}

}  // namespace zenkora
