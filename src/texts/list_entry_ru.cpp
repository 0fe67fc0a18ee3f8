#include "texts/list_entry_texts.h"

namespace zenkora {

ListEntryTexts listEntryTextsRu() {
    ListEntryTexts t;
    t.oynaSarlavhalari = {"Учителы", "Предметы", "Кабинеты", "Ученики"};
    t.guruhSarlavhalari = {"ФИО учителя", "Списки предметов", "Списки кабинеты", "Фамилия имя отчество"};
    t.quyish = "Вставить";
    t.quyishTugma = "Вставить (Shift+Ins)";
    t.diqqat = "Внимание: В каждую строку вноситель одно сведение.";
    t.ok = "ОК";
    t.chiqish = "Отмена";
    return t;
}

}  // namespace zenkora
