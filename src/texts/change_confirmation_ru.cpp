/*
 * Fills the Russian texts of the change-confirmation window, the working-time grids and the class
 * editor. Class headings follow the class name and start with a space. `sarlavhaBor` is false, so
 * this edition's window shows no heading.
 */
#include "texts/change_confirmation_texts.h"

namespace zenkora {

ChangeConfirmationTexts changeConfirmationTextsRu() {
    ChangeConfirmationTexts t;
    t.sarlavha = "Подтверждение изменений";
    // Starts with a space so it can follow the class name directly.
    t.sinfSarlavhasi1 = " класс: из-за увеличения числа учащихся или изменения рабочего времени класса ";
    t.sinfUquvchiOshdi = " класс: из-за увеличения числа учащихся класса ";
    t.sinfVaqtYopildi = " класс: из-за изменения рабочего времени класса ";
    t.sinfIkkalasi = " класс: из-за увеличения числа учащихся и изменения рабочего времени класса ";
    t.sinfSarlavhasi2 = "в расписании уроков производятся следующие изменения:";
    t.ustozSarlavhasi = ": из-за изменения рабочего времени или методических дней в расписании уроков производятся "
                        "следующие изменения:";
    t.ok = "ОК";
    t.bekor = "Отмена";
    t.sarlavhaBor = false;
    // These two strings surround the class name in the cancellation question.
    t.sinfBekorOldi = "Изменения в ";
    t.sinfBekorKeyin = " классе отменены?";
    t.darsSarlavhasi = ": из-за изменения урока в расписании уроков производятся следующие изменения:";
    // "%1" receives the half-hours removed and "%2" how many of them are locked.
    t.darsOlinadi = "Из расписания будут убраны поставленные получасы урока: %1, из них закрепленных: %2.";
    t.darsQulflangan = " (закреплен)";
    t.toqXafta = "Нечётная неделя";
    t.juftXafta = "Чётная неделя";
    t.ishSoatlar = "Рабочие часы";
    t.toqJuft = "Нечёт=Чёт";
    t.ishVaqti = "Рабочее время";
    t.ishVaqtiEmas = "Нерабочее время";
    t.toqdanJuftga = "Копировать рабочее время нечётной недели в чётную";
    t.juftdanToqqa = "Копировать рабочее время чётной недели в нечётную";
    t.sinflarOyna = "Классы";
    t.sinflar = "Класс(ы)";
    t.sinflarniTanlash = "Выбрать классы из таблицы";
    t.sinfXossalari = "Свойства класса";
    return t;
}

}  // namespace zenkora
