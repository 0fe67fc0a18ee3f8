/*
 * Fills the Russian captions of the list entry dialog. The paste button shows its Shift+Ins key in
 * the caption itself.
 */
#include "texts/list_entry_texts.h"

namespace zenkora {

ListEntryTexts listEntryTextsRu() {
    ListEntryTexts t;
    t.oynaSarlavhalari = {"Учителя", "Предметы", "Кабинеты", "Ученики"};
    t.guruhSarlavhalari = {"ФИО учителя", "Список предметов", "Список кабинетов", "Фамилия имя отчество"};
    t.quyish = "Вставить";
    t.quyishTugma = "Вставить (Shift+Ins)";
    t.diqqat = "Внимание: в каждую строку вносите одно сведение.";
    t.ok = "ОК";
    t.chiqish = "Отмена";
    return t;
}

}  // namespace zenkora
