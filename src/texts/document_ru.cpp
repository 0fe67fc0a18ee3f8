/*
 * Fills the Russian messages of the document reader and writer. Line errors combine `qatordaXato`
 * with one of the reasons, and open and save failures pair a path with a system reason. The engine
 * fills in the "%1" and "%2" placeholders.
 */
#include "texts/document_texts.h"

namespace zenkora {

DocumentTexts documentTextsRu() {
    DocumentTexts t;
    // "%1" is the line number and "%2" one of the reason texts below.
    t.qatordaXato = "Ошибка в строке %1 документа: %2";
    t.butunSonEmas = "ожидалось целое число";
    t.chegaradanTashqari = "значение вне допустимых пределов";
    t.sanaEmas = "не удалось прочитать дату";
    t.faylTugadi = "документ неожиданно закончился";
    t.ruyxatTuldi = "переполнен список уроков класса, учителя или предмета";
    t.ochibBulmadi = "Не удалось открыть файл \"%1\": %2";
    // "%1" receives the path and "%2" a reason such as `diskdaJoyYoq`.
    t.yozibBulmadi = "Не удалось записать файл \"%1\": %2. Прежний документ не изменён.";
    t.ustmaUst = "размещение накладывается на другой урок в то же время";
    t.birgaEmas = "группы совместного урока размещены не в одно время";
    t.judaKatta = "файл слишком велик для расписания";
    t.faqatOqish = "файл только для чтения";
    t.papkaBor = "с этим именем есть папка";
    t.qaytaOqilmadi = "программа не смогла прочитать сохранённую копию (%1)";
    t.nusxaFarqli = "сохранённая копия отличается от записанной";
    t.belgiSigmaydi = "Символ \"%1\" нельзя сохранить в документе";
    t.ikkinchiNusxa = "Не удалось запустить новую копию программы для документа \"%1\".";
    t.yozishgaRuxsatYoq = "нет прав на запись в эту папку";
    t.uqishgaRuxsatYoq = "нет прав на чтение этого файла";
    t.diskFaqatOqish = "диск доступен только для чтения";
    t.diskdaJoyYoq = "на диске не осталось места";
    t.topilmadi = "файл или папка не найдены";
    t.diskUchunKatta = "файл слишком велик для этого диска";
    // "%1" receives the system's own text for the failure.
    t.tizimXatosi = "системная ошибка (%1)";
    return t;
}

}  // namespace zenkora
