/*
 * Fills the Uzbek room-editor captions and messages and returns them by value.
 */
#include "texts/room_editor_texts.h"

namespace zenkora {

RoomEditorTexts roomEditorTextsUz() {
    RoomEditorTexts t;
    t.oyna = "Xona";
    t.qushish = "Xona qo'shish";
    t.xossalari = "Xona xossalari";
    t.nomiYorligi = "Xona(lar) nomi";
    t.joySoniYorligi = "Joy soni";
    t.binoYorligi = "Bino nomeri";
    t.ruyxatIzohi = "Xonalar ro'yxatini qo'shish";
    t.nomiBush = "\"Xona(lar) nomi\" kiritilmadi. Saqlash mumkin emas!";
    t.nomiBushTugma = "     &Ok     ";
    // The duplicate message is this quote, then the name, then takrorKeyin. Room 101 gives
    // "\"101\" bu xona  takroran kiritilmoqda...".
    t.takrorOldi.assign(1, '"');
    t.takrorKeyin = "\" bu xona  takroran kiritilmoqda. Iltimos tekshiring.";
    t.tuldi = "Xonalar soni 150 taga yetdi. Endi saqlash mumkin emas!";
    return t;
}

}  // namespace zenkora
