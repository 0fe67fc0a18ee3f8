/*
 * Builds the Russian edition of the copy and transfer wizard, check report, state-standard editor
 * and curriculum update texts. It sets every field of a fresh LoadWizardsTexts and returns it by
 * value.
 */
#include "texts/load_wizards_texts.h"

namespace zenkora {

LoadWizardsTexts loadWizardsTextsRu() {
    LoadWizardsTexts t;
    t.oynaniYopish = "Закрыть окно";
    t.chiqish = "Отмена";

    t.nusxaOyna = "Копировать";
    t.nusxaUsta = "Мастер копирования";
    t.sinfdan = "Откуда копировать";
    t.sinflarga = "Куда копировать";
    t.nusxalash = "Копировать";
    t.nusxaSinfYuq = "Не выбран класс для копирования!";

    t.utkazishUsta = "Мастер передачи уроков";
    t.yangiUstoz = "Новый учитель:";
    t.xonaGuruhi = "Кабинет";
    t.xonaUzgarmasin = "Кабинет не меняется";
    t.xonaYorligi = "Кабинет(ы)";
    t.ok = "ОК";
    t.qulda = "Назначается вручную";
    t.darsTanlanmadi = "Не выбраны уроки для передачи другому учителю!";
    // Heads the list of lessons with rooms too small for their groups, which either wizard may
    // show after it runs.
    t.kichikXonalar = "В кабинетах, закреплённых за следующими уроками, мест меньше, чем учащихся в группе:";
    t.kichikXonaJoy = " (мест: ";
    t.kichikXonaUquvchi = ", учащихся: ";
    // With 4 lesson groups left unlisted, the tail reads "... и ещё групп уроков: 4.".
    t.kichikXonalarYana1 = "... и ещё групп уроков: ";
    t.kichikXonalarYana2 = ".";

    t.diqqat = "Внимание!";

    t.dtsOyna = "Государственный образовательный стандарт";
    t.dtsTasma = "Опорный учебный план";
    t.dtsGuruh = "Учебный план";
    t.saqlash = "Сохранить";
    t.jami = " Итого:";
    t.fanlar = " Список предметов:";
    t.raqam = " №";
    // A grade column caption becomes " 5-класс" for grade 5.
    t.sinf = "-класс";
    t.saqlansinmi = "Сохранить изменения?";
    t.keypadChiqish = "Отмена";

    t.yangilashOyna = "Создать новый учебный план";
    t.yangilashSavol = "Создать учебный план на СГО. Текущий учебный план будет удален";
    t.dts = "СГО";
    t.ha = "Да";
    t.yuq = "Нет";
    return t;
}

}  // namespace zenkora
