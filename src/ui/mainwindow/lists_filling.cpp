#include "ui/mainwindow/lists_filling.h"

#include <QTableWidget>

#include "engine/lists/class_names.h"
#include "engine/school/word_lists.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/pick_lists.h"
#include "ui/widgets/qt_text.h"
#include "ui/mainwindow/window_set.h"
#include "ui/substitutions/substitutions_page.h"

namespace zenkora {

namespace {

bool hechIshlamaydi(const kuntype& k, Xafta h) {
    for (int p = 1; p <= soatlar; ++p)
        if (k.soatlar[static_cast<std::size_t>(p)].ish(h)) return false;
    return true;
}

QString raqam(int n) { return QString::number(n); }

// The rows are gathered and handed to each list at once.
void qatorQush(QList<QStringList>& rows, const QStringList& texts) { rows << texts; }

// The name of record i of a table, empty for "none" or an index the table does not hold.
template <class Record>
QString nomi(const std::vector<Record>& table, int i, int count) {
    return i >= 1 && i <= count ? q(table[static_cast<std::size_t>(i)].nomi) : QString();
}

// Marks the class named `name` as existing in the class editor's grid: the cell of its
// grade and letter.
void sinfniBelgilash(ClassNamePicker& picker, const Texts& tx, const std::string& name) {
    int grade = 0, letter = 0;
    if (sinfKatagi(tx, name, grade, letter)) picker.markExisting(grade, letter);
}

}  // namespace

bool toqdaKelmaydi(const kuntype& k) { return hechIshlamaydi(k, toq); }
bool juftdaKelmaydi(const kuntype& k) { return hechIshlamaydi(k, juft); }
bool uslubiyKun(const kuntype& k) { return k.uslubiykun == 1; }

std::string ustozKunlari(const ustoztype& u, const Texts& tx, const std::string& separator,
                         bool (*kun)(const kuntype&)) {
    std::string text;
    for (int d = 1; d <= kunlar; ++d) {
        if (!kun(u.jadval[static_cast<std::size_t>(d)])) continue;
        if (!text.empty()) text += separator;
        text += tx.qisqakunnomlari[static_cast<std::size_t>(d)];
    }
    return text;
}

void ruyxatlarniTuldirish(MainWindow& mainWindow) {
    const School& s = mainWindow.school();
    const Texts& tx = mainWindow.tx();
    ListsPage& page = *mainWindow.listsPage();
    QList<QStringList> sinflar, ustozlar, fanlar, xonalar;
    auto* classNamePicker = mainWindow.windows() ? qobject_cast<ClassNamePicker*>(mainWindow.windows()->classNamePicker) : nullptr;
    for (int k = 1; k <= s.sinfsoni; ++k) {
        const sinftype& c = s.sinfbaza[static_cast<std::size_t>(k)];
        qatorQush(sinflar, {raqam(k), q(c.nomi), raqam(c.navbat), raqam(c.uquvchisoni), raqam(c.kunlikmin),
                                  raqam(c.kunlikmax), raqam(k)});
        if (classNamePicker) sinfniBelgilash(*classNamePicker, tx, c.nomi);
    }
    const std::string vergul = ",";
    for (int k = 1; k <= s.ustozsoni; ++k) {
        const ustoztype& u = s.ustozbaza[static_cast<std::size_t>(k)];
        qatorQush(ustozlar,
                  {raqam(k), q(u.familiya), q(u.lavozimi), nomi(s.fanbaza, u.asosiyfan, s.fansoni),
                   nomi(s.xonabaza, u.asosiyxona, s.xonasoni), q(ustozKunlari(u, tx, vergul, toqdaKelmaydi)),
                   q(ustozKunlari(u, tx, vergul, juftdaKelmaydi)), q(ustozKunlari(u, tx, vergul, uslubiyKun)),
                   u.bushjoy == 1 ? QStringLiteral("+") : QStringLiteral("-")});
    }
    for (int k = 1; k <= s.fansoni; ++k) {
        const fantype& f = s.fanbaza[static_cast<std::size_t>(k)];
        qatorQush(fanlar, {raqam(k), q(f.nomi), raqam(f.murakkablik),
                           q(shownWord(tx.edition, WordList::fieldOfEducation, f.soxasi))});
    }
    for (int k = 1; k <= s.xonasoni; ++k) {
        const xonatype& x = s.xonabaza[static_cast<std::size_t>(k)];
        qatorQush(xonalar, {raqam(k), q(x.nomi), raqam(x.joysoni), x.bino == 0 ? QString() : raqam(x.bino)});
    }
    page.setRows(ListsPage::sinflar, sinflar);
    page.setRows(ListsPage::ustozlar, ustozlar);
    page.setRows(ListsPage::fanlar, fanlar);
    page.setRows(ListsPage::xonalar, xonalar);
}

void ruyxatlarniBushatish(MainWindow& mainWindow) {
    mainWindow.listsPage()->clearRows();
    mainWindow.substitutionsPage()->clearList();
    mainWindow.loadPage()->clearLessonList();
}

void sinfNomlariniBushatish(MainWindow& mainWindow) {
    WindowSet* w = mainWindow.windows();
    if (!w) return;
    if (auto* classNamePicker = w->classNamePicker) classNamePicker->clearMarks();
    if (auto* lessonClassPicker = w->lessonClassPicker) lessonClassPicker->clearClassNames();
}

}  // namespace zenkora
