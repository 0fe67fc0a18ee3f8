/*
 * Assembles one complete Texts set per edition from the per-area builders and hands out the cached
 * sets. The two anonymous-namespace helpers fill the shared word list, the day names and the
 * day-name field, then call each area's builder for their language. texts() keeps both finished
 * sets in function-local statics, so every caller shares the same two objects.
 */
#include "texts/texts.h"

namespace zenkora {

namespace {

Texts makeUz() {
    Texts t;
    t.edition = Edition::uz;
    // Eleven words in a fixed order. Entries at the same position mean the same thing in both
    // editions.
    t.words = {"-", "Ha", "Yo'q", "Agar", "Birinchi", "Oxirgi", "Vakant", "Erkak", "Ayol", "Erkak", "Ayol"};
    // Index 0 is empty, so a day number from 1 to 7 indexes directly: kunnomlari[1] is "Dushanba".
    t.kunnomlari = {"", "Dushanba", "Seshanba", "Chorshanba", "Payshanba", "Juma", "Shanba", "Yakshanba"};
    t.qisqakunnomlari = {"", " Du", " Se", " Ch", " Pa", " Ju", " Sh", " Ya"};
    // Set per edition: 10 here and 12 in the Russian set.
    t.kunnomiSigimi = 10;
    t.shell = shellTextsUz();
    t.document = documentTextsUz();
    t.grid = gridTextsUz();
    t.editing = editingTextsUz();
    t.builder = builderTextsUz();
    t.settings = settingsTextsUz();
    t.lists = listsTextsUz();
    t.load = loadTextsUz();
    t.substitutions = substitutionsTextsUz();
    t.reports = reportsTextsUz();
    t.lessonEditor = lessonEditorTextsUz();
    t.teacherEditor = teacherEditorTextsUz();
    t.changeConfirmation = changeConfirmationTextsUz();
    t.roomEditor = roomEditorTextsUz();
    t.listEntry = listEntryTextsUz();
    t.loadPage = loadPageTextsUz();
    t.loadWizards = loadWizardsTextsUz();
    return t;
}

Texts makeRu() {
    Texts t;
    t.edition = Edition::ru;
    t.words = {"-", "Да", "Нет", "Если", "Первый", "Последний", "Вакант", "Erkak", "Ayol", "Мужской", "Женской"};
    t.kunnomlari = {"", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"};
    t.qisqakunnomlari = {"", " Пн", " Вт", " Ср", " Чт", " Пт", " Сб", " Вс"};
    t.kunnomiSigimi = 12;
    t.shell = shellTextsRu();
    t.document = documentTextsRu();
    t.grid = gridTextsRu();
    t.editing = editingTextsRu();
    t.builder = builderTextsRu();
    t.settings = settingsTextsRu();
    t.lists = listsTextsRu();
    t.load = loadTextsRu();
    t.substitutions = substitutionsTextsRu();
    t.reports = reportsTextsRu();
    t.lessonEditor = lessonEditorTextsRu();
    t.teacherEditor = teacherEditorTextsRu();
    t.changeConfirmation = changeConfirmationTextsRu();
    t.roomEditor = roomEditorTextsRu();
    t.listEntry = listEntryTextsRu();
    t.loadPage = loadPageTextsRu();
    t.loadWizards = loadWizardsTextsRu();
    return t;
}

}  // namespace

// Both statics are built the first time control reaches them, and C++11 makes that initialization
// thread-safe. Any edition other than ru gets the Uzbek set. The returned reference stays valid
// for the rest of the program.
const Texts& texts(Edition edition) {
    static const Texts uz = makeUz();
    static const Texts ru = makeRu();
    return edition == Edition::ru ? ru : uz;
}

}  // namespace zenkora
