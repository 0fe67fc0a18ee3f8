/*
 * Fills the Russian texts of the search window, where the automatic builder is launched and
 * watched. Captions, penalty labels, the two mode names, button texts and status messages go
 * straight into a `BuilderTexts` value. Unfinished-timetable statuses come in a before part and an
 * after part, with the unplaced count written between them.
 */
#include "texts/builder_texts.h"

namespace zenkora {

BuilderTexts builderTextsRu() {
    BuilderTexts t;
    t.ishgaTushirish = "Запустить Мастер поиска расписания";
    t.sarlavha = "Окно поиска расписания";
    t.ustaNomi = "Мастер поиска расписания";
    t.oynaniYopish = "Закрыть";
    t.chiqish = "Выход";
    t.sinflarGuruhi = "Расписание классов";
    t.ustozlarGuruhi = "Расписание учителей";
    t.gigiyenaGuruhi = "Санитарные правила и нормы";
    // Index 0 is empty because the penalty edits are numbered 1..13. Entries 11 and 12 contain a
    // line break so they take two lines.
    t.jarimaNomlari = {"",
                       "Нерасстав. уроки",
                       "Мин. чис. урок. в день",
                       "Макс. чис. урок. в день",
                       "Окна",
                       "Перв. или посл. уроки",
                       "Нерасстав. уроки",
                       "Окна",
                       "Нескол. окон подряд",
                       "Только 1 урок в день",
                       "Переход корпус",
                       "В классах 1 - 7 максимальная нагрузка НЕ\nприходится на дни со ВТОРНИКА по ЧЕТВЕРГ:",
                       "В классах 8 - 9 максимальная нагрузка НЕ\nприходится на дни со ВТОРНИКА по ПЯТНИЦУ:",
                       "Самый трудный урок дня - крайний:"};
    t.qiymatNomi = "Качество расписания:";
    t.rejimlar = {"Лучший вариант", "Автомат"};
    // The mode box starts on the second entry, "Автомат".
    t.boshlangichRejim = 1;
    t.boshlash = "Старт";
    t.toxtatish = "Стоп";
    t.qabulQilish = "Приём";
    t.vaqtNomi = "Время: ";
    t.sanoqNomi = "Счетчик:";
    t.jadvalTugallanmagan = "Расписание составлено не полностью. Нерасставленных уроков: ";
    t.jadvalTugallanmaganOxiri = std::string(".");  // a one-letter literal trips a false -Wrestrict in g++ 12
    t.jadvalTuzilganOchilishda = "Расписание составлено! Идёт поиск лучшего расписания.";
    t.izlashdaTugallanmagan = "Расписание не найдено, нерасставленных уроков: ";
    // Empty, so the search status ends with the count itself.
    t.izlashdaTugallanmaganOxiri = "";
    t.izlashdaTuzilgan = "Расписание найдено, идет улучшение расписания.";
    t.izlashToxtatildi = "Поиск остановлен.";
    t.sinovQabulQilindi = "Найденное расписание принято.";
    t.yomonrogiSavoli = "Вы действительно хотите принять худшее расписание вместо лучшего?";
    // The spaces widen the buttons. In Qt text, "&" marks the following letter as the button's
    // keyboard accelerator.
    t.ha = "     &Да     ";
    t.yuq = "     &Нет     ";
    return t;
}

}  // namespace zenkora
