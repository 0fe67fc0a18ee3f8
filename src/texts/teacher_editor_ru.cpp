/*
 * Builds the Russian teacher-editor texts in one TeacherEditorTexts returned by value. These are
 * the window caption and mode strips, the two page captions, the field labels, the gender choices,
 * the mobile prefix, and the refusals and cancel notice.
 */
#include "texts/teacher_editor_texts.h"

namespace zenkora {

TeacherEditorTexts teacherEditorTextsRu() {
    TeacherEditorTexts t;
    t.oyna = "Учителя";
    t.qushish = "Добавить учителя";
    t.xossalari = "Свойства учителя";
    t.asosiySahifa = "       Основные сведения       ";
    t.qushimchaSahifa = "   Дополнительные сведения   ";
    t.familiya = "Ф.И.О.";
    t.lavozimi = "Должность";
    t.fani = "Основной предмет";
    t.xonasi = "Кабинет";
    t.uslubiyKunlar = "Методический день";
    t.bushjoy = "Разрешить окна в расписании";
    t.manzil = "Адрес проживания";
    t.uyraqami = "Дом №";
    t.jinsi = "Пол";
    t.tugilgansana = "Дата рождения";
    t.millati = "Национальность ";
    t.malumoti = "Образование";
    t.uquvyurti = "Оконченное учебное заведение";
    t.tamomlaganyili = "Год окончания";
    t.ishstaji = "Стаж работы";
    t.uytelefon = "Домашний телефон";
    t.qultelefon = "Мобильный телефон";
    t.elektronquti = "Электронная почта";
    t.tavsif = "Краткое описание ";
    // Offered in this order, male then female.
    t.jinslar = {"Мужской", "Женский"};
    t.qulTelefonBoshi = "+998";
    t.ruyxatIzohi = "Добавить список учителей";
    t.nomBush = "Не могу сохранить данные: ФИО учителя не задан.";
    t.nomBushTugma = "     &ОК     ";
    t.faqatBitta = "Выберите только одну строку для редактирования";
    // These two wrap the teacher's name, so the notice reads "Изменения учителя " + name + "
    // отменены".
    t.bekorOldi = "Изменения учителя ";
    t.bekorKeyin = " отменены";
    return t;
}

}  // namespace zenkora
