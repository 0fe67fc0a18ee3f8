/*
 * Russian texts for a damaged preferences file, built once into the static that
 * preferencesFileTexts returns for Edition::ru.
 */
#include "texts/preferences_file_texts.h"

namespace zenkora {

PreferencesFileTexts preferencesFileTextsRu() {
    PreferencesFileTexts t;
    t.parametrlarXatosi = "Ошибка в строке %2 файла %1: %3";
    t.parametrSonEmas = "ожидалось целое число";
    t.parametrlarTugadi = "файл закончился раньше времени (должно быть 16 строк)";
    return t;
}

}  // namespace zenkora
