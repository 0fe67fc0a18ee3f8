#include "texts/document_texts.h"

namespace zenkora {

DocumentTexts documentTextsRu() {
    DocumentTexts t;
    t.qatordaXato = "Ошибка в строке %1 документа: %2";
    t.butunSonEmas = "ожидалось целое число";
    t.chegaradanTashqari = "значение вне допустимых пределов";
    t.sanaEmas = "не удалось прочитать дату";
    t.faylTugadi = "документ неожиданно закончился";
    t.ruyxatTuldi = "переполнен список уроков класса, учителя или предмета";
    t.ochibBulmadi = "Не удалось открыть файл \"%1\": %2";
    t.yozibBulmadi = "Не удалось записать файл \"%1\": %2. Прежний документ не изменён.";
    return t;
}

}  // namespace zenkora
