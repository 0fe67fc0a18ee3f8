/*
 * Fills a LessonEditorTexts with the Russian wording of the lesson editor and of its class and
 * room pickers.
 */
#include "texts/lesson_editor_texts.h"

namespace zenkora {

LessonEditorTexts lessonEditorTextsRu() {
    LessonEditorTexts t;
    t.sarlavha = "Нагрузки";
    t.qushish = "Добавление урока";
    t.xossalari = "Свойства урока";
    t.sinflarYorligi = "Класс(ы)";
    t.sinflarIzoh = "Выбрать классы из таблицы";
    t.juftlikYorligi = "Спаривание уроков";
    t.guruhlarYorligi = "Число групп";
    t.birvaqtda = "Группы занимаются одновременно";
    t.fanYorligi = "Предмет";
    t.ustozYorligi = "Учитель";
    t.xonaYorligi = "Кабинет(ы)";
    t.taqiqYorligi = "Запретный предмет";
    t.urinYorligi = "Урок";
    t.daftar = "Т*";
    // daftarIzoh and daftarEslatma use the same words, and the latter also spells out the short
    // mark "Т*".
    t.daftarIzoh = "Проверка тетрадей";
    t.daftarEslatma = "(Т* - проверка тетрадей)";
    t.soatYorligi = "Часов в неделю";
    t.saqlashNusxalash = "Сохранить и копировать";
    t.saqlashYopish = "Сохранить и закрыть";
    t.chiqish = "Закрыть";
    t.oynaniYopish = "Закрыть окно";
    // qulda and xonaQulda say the same thing: capitalised here, and in lower case in the room
    // picker's own text.
    t.qulda = "Будет задан вручную";
    t.taxrirQatorYuq = "Выберите строку для редактирования";
    t.tahrirQatorYuq = "Не выбрана строка для редактирования.";

    t.sinflarSarlavha = "Классы";
    t.ok = "ОК";
    t.bekor = "Отмена";
    t.xonalarSarlavha = "Кабинет(ы)";
    t.xonaQulda = "будет задан вручную";
    // The hint is one text split into three pieces kept in order; the first two end with a space.
    t.xonaIzoh = {"Чтобы выбрать кабинет, щелкните мышкой по его названию. ",
                  "Чтобы выбрать несколько (максимум 5) кабинетов, нажмите и ",
                  "удерживайте кнопку <Ctrl>."};
    return t;
}

}  // namespace zenkora
