/*
 * Fills the Russian room-editor captions and returns them. These include the messages for a blank
 * name, a duplicate name and a list already holding 150 rooms.
 */
#include "texts/room_editor_texts.h"

namespace zenkora {

RoomEditorTexts roomEditorTextsRu() {
    RoomEditorTexts t;
    t.oyna = "Кабинет";
    t.qushish = "Добавление кабинета";
    t.xossalari = "Свойства кабинета";
    t.nomiYorligi = "Название кабинета";
    t.joySoniYorligi = "Число мест";
    t.binoYorligi = "Корпус";
    t.ruyxatIzohi = "Добавка к списку кабинетов";
    t.nomiBush = "Не могу сохранить данные: название кабинета не задано.";
    t.nomiBushTugma = "     &ОК     ";
    // A single double-quote opens the duplicate message, so room 101 reads "\"101\": такой кабинет
    // уже есть...".
    t.takrorOldi.assign(1, '"');
    t.takrorKeyin = "\": такой кабинет уже есть. Сохранить невозможно.";
    t.tuldi = "Не могу сохранить данные: в списке уже 150 записей.";
    return t;
}

}  // namespace zenkora
