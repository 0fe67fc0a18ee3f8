/*
 * Fills the Uzbek captions of the list entry dialog. The pupils' group caption is the short form
 * "I.F.Sh." rather than a full phrase.
 */
#include "texts/list_entry_texts.h"

namespace zenkora {

ListEntryTexts listEntryTextsUz() {
    ListEntryTexts t;
    t.oynaSarlavhalari = {"Ustozlar", "Fanlar", "Xonalar", "O'quvchilar"};
    t.guruhSarlavhalari = {"Ustozlar familiyalari", "Fanlar ro'yxati", "Xonalar ro'yxati", "I.F.Sh."};
    t.quyish = "Qo'yish";
    t.quyishTugma = "Qo'yish (Shift+Ins)";
    t.diqqat = "Diqqat:Ma'lumotlar bitta qatorga bittadan tushsin!";
    t.ok = "Ok";
    t.chiqish = "Chiqish";
    return t;
}

}  // namespace zenkora
