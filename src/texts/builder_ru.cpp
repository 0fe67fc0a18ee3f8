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
    t.jarimaNomlari = {"",
                       "Нерасстав. уроки",
                       "Мин. чис. урок. в день",
                       "Мах. чис. урок. в день",
                       "Окна",
                       "Перв. или посл. уроки",
                       "Нерасстав. уроки",
                       "Окна",
                       "Нескол. окон подряд",
                       "Только 1 урок в день",
                       "Переход корпус",
                       "В классах 1 - 7 максимальная нагрузка НЕ \nприходится на ВТОРНИК и ЧЕТВЕРГ:",
                       "В классах 8 - 9 максимальная нагрузка НЕ\nприходится на ВТОРНИК и СРЕДУ: ",
                       "Самый трудный урок дня - крайний:"};
    t.qiymatNomi = "Качество расписания:";
    t.rejimlar = {"Лучщий вариант", "Автомат"};
    t.boshlangichRejim = 1;
    t.boshlash = "Старт";
    t.toxtatish = "Стоп";
    t.qabulQilish = "Приём";
    t.vaqtNomi = "Время: ";
    t.sanoqNomi = "Счетчик:";
    // The opening status has no Russian wording of its own; the window shows the Uzbek one.
    t.jadvalTugallanmagan = "Dars jadvali to'liq tuzilgani yo'q. Jadvalga qo'ilmagan darslar soni ";
    t.jadvalTugallanmaganOxiri = " ta.";
    t.jadvalTuzilganOchilishda = "Dars jadvali tuzilgan!!! Yaxshirog' jadval qidirilmoqda.";
    t.izlashdaTugallanmagan = "Расписание не найдено, нерасставленное уроки- ";
    t.izlashdaTugallanmaganOxiri = "";
    t.izlashdaTuzilgan = "Расписание найдено, идет улучшение расписания.";
    t.yomonrogiSavoli = "Haqiqatan ham, yaxshi dars jadvalini o'rniga yomonrog'ini qabul qilmoqchimisiz?";
    t.ha = "     &Ha     ";
    t.yuq = "     &Yo'q     ";
    return t;
}

}  // namespace zenkora
