#include "texts/room_editor_texts.h"

namespace zenkora {

RoomEditorTexts roomEditorTextsRu() {
    RoomEditorTexts t;
    t.oyna = "Кабинет";
    t.qushish = "Добавления кабинета";
    t.xossalari = "Свойства кабинета";
    t.nomiYorligi = "Название кабинета";
    t.joySoniYorligi = "Число мест";
    t.binoYorligi = "Корпус";
    t.ruyxatIzohi = "Добавка к списку кабинетов";
    t.nomiBush = "Не могу сохранить данные: название кабинета не задан.";
    t.nomiBushTugma = "     &ОК     ";
    t.takrorOldi.assign(1, '"');
    t.takrorKeyin = "\" такое кабинет уже ест. Невозможно сохранить.";
    t.tuldi = "Не могу сохранить данные: количество данные уже 150.";
    return t;
}

}  // namespace zenkora
