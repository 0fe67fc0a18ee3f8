/*
 * Returns a help text set that is built once, by reference: Edition::ru gets the Russian set and
 * every other edition the Uzbek one.
 */
#include "texts/help_texts.h"

namespace zenkora {

const HelpTexts& helpTexts(Edition edition) {
    static const HelpTexts uz{"Yo'riqnomani ochib bo'lmadi: uni ochadigan brauzer ishga tushmadi. Yo'riqnoma fayli: "};
    static const HelpTexts ru{"Не удалось открыть руководство: браузер для него не запустился. Файл руководства: "};
    return edition == Edition::ru ? ru : uz;
}

}  // namespace zenkora
