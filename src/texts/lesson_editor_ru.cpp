#include "texts/lesson_editor_texts.h"

namespace zenkora {

LessonEditorTexts lessonEditorTextsRu() {
    LessonEditorTexts t;
    t.sarlavha = "Нагрузки";
    t.qushish = "Добавления урока";
    t.xossalari = "Свойства урока";
    t.sinflarYorligi = "Класс(ы)";
    t.sinflarIzoh = "Выбрать классы из таблицы";
    t.juftlikYorligi = "Спаривание уроков";
    t.guruhlarYorligi = "Число группы";
    t.birvaqtda = "Группы занимаются одновремменно";
    t.fanYorligi = "Предмет";
    t.ustozYorligi = "Учитель";
    t.xonaYorligi = "Кабинет(ы)";
    t.taqiqYorligi = "Запретная предмет";
    t.urinYorligi = "Урок";
    t.daftar = "Т*";
    t.daftarIzoh = "Проверка тетрадей";
    t.daftarEslatma = "(Т* - проверка тетрадей)";
    t.soatYorligi = "Часов в неделю";
    t.saqlashNusxalash = "Сохранить и копировать";
    t.saqlashYopish = "Сохранить и закрить";
    t.chiqish = "Закрить";
    t.oynaniYopish = "Закрыть окно";
    t.qulda = "Будет задан вручную";
    t.taxrirQatorYuq = "Выберите строку для редактрования";
    t.tahrirQatorYuq = "Не выбрана строка для редактирования.";

    t.sinflarSarlavha = "Классы";
    t.ok = "ОК";
    t.bekor = "Отмена";
    t.xonalarSarlavha = "Кабинет(ы)";
    t.xonaQulda = "будет задан вручную";
    t.xonaIzoh = {"Чтобы выбрать кабинет, щелкните мышкой по его названию. ",
                  "Чтобы выбрать несколько (максимум 5) кабинетов, нажмите и ",
                  "удерживайте к кнопку <Ctrl>."};
    return t;
}

}  // namespace zenkora
