#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "document_fixture.h"
#include "engine/builder/timetable_builder.h"
#include "engine/editing/locks.h"
#include "engine/grid/placement.h"
#include "engine/load/lesson_editor_lists.h"
#include "engine/load/lesson_index.h"
#include "engine/load/name_lookup.h"
#include "engine/load/timetable_check.h"
#include "ui/lists/change_confirmation.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/load/lesson_editor.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Grade 5 has A, B and R (the last letter column); grade 6 has A. Karimov teaches
// Matematika in his own room 101; nobody is "Vakant" yet. One Fizika lesson of 5-A is
// placed on Monday, period 1.
School maktab(Edition ed = Edition::uz) {
    School s(ed);
    s.sozlamalar.ishkuni = 5;
    for (const char* nom : {"5-A", "5-B", "5-R", "6-A"}) {
        sinftype& c = s.sinfbaza[static_cast<std::size_t>(s.yangiSinf())];
        c.nomi = nom;
        c.navbat = 1;
        c.uquvchisoni = 25;
        c.kunlikmin = 1;
        c.kunlikmax = 7;
    }
    struct Fan {
        const char* nomi;
        uint8_t murakkablik;
        uint8_t reja;  // half-hours a week in every class
    };
    for (const Fan& f : {Fan{"Matematika", 9, 8}, Fan{"Ona tili", 7, 6}, Fan{"Fizika", 6, 0}, Fan{"Ingliz tili", 4, 4}}) {
        fantype& r = s.fanbaza[static_cast<std::size_t>(s.yangiFan())];
        r.nomi = f.nomi;
        r.murakkablik = f.murakkablik;
        for (int c = 1; c <= s.sinfsoni; ++c) r.uquvreja[static_cast<std::size_t>(c)] = f.reja;
    }
    for (const char* nom : {"101", "102", "103", "104", "105", "106", "Kichik"}) {
        xonatype& x = s.xonabaza[static_cast<std::size_t>(s.yangiXona())];
        x.nomi = nom;
        x.joysoni = nom == std::string("Kichik") ? 10 : 30;
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) x.jadval[d].soatlar[p].toqish = x.jadval[d].soatlar[p].juftish = 1;
    }
    for (const char* nom : {"Karimov A.", "Aliyev B.", "Sobirov D.", "Nazarova M.", "Qodirova S."}) {
        ustoztype& u = s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())];
        u.familiya = nom;
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) u.jadval[d].soatlar[p].toqish = u.jadval[d].soatlar[p].juftish = 1;
    }
    s.ustozbaza[1].asosiyfan = 1;
    s.ustozbaza[1].asosiyxona = 1;
    s.ustozbaza[2].asosiyfan = 2;

    darstype& d = s.darsbaza[static_cast<std::size_t>(s.yangiDars())];
    d.sinf = 1;
    d.juftligi = s.tx().words.chiziq;
    d.guruhsoni = 1;
    d.haftasoat[1] = 4;
    d.guruhlar[1] = {3, 3, 0, {}, 0, s.tx().words.chiziq, 0};
    rebuildLessonLists(s);
    darsniquyish(s, 1, 0, 1, 1, 3);
    s.uzgardi = 0;
    return s;
}

template <class T>
T* ol(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

// A choice from a drop-down list, as the user makes it.
void tanla(QComboBox* c, const QString& matn) {
    const int i = c->findText(matn);
    QVERIFY2(i >= 0, qPrintable(matn));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void bos(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// A press on a grid cell (the pickers act as the button goes down).
void katakniBos(QTableWidget* g, int row, int column, Qt::KeyboardModifiers mods = {}) {
    const QRect r = g->visualRect(g->model()->index(row, column));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, r.center());
}

QString katak(QTableWidget* g, int row, int column) {
    const QTableWidgetItem* i = g->item(row, column);
    return i ? i->text() : QString();
}

// The answers still waiting; a case that failed before its dialog came must not leave
// one behind to answer the next case's dialog into a text that is gone.
QList<QPointer<QTimer>> kutayotganJavoblar;

// Answers the next message dialog with its only button and hands back its text.
QTimer* javob(QString* matn) {
    QTimer* t = whenModal<MessageDialog>([matn](MessageDialog* m) {
        *matn = matni(m);
        m->buttons().front()->click();
    });
    kutayotganJavoblar.append(t);
    return t;
}

// The change-confirmation window, answered once with "Ok" or the cancel button; keeps
// what it showed.
struct Tasdiq {
    explicit Tasdiq(bool ha) {
        timer_ = whenModal<ChangeConfirmationWindow>([this, ha](ChangeConfirmationWindow* w) {
            QPlainTextEdit* sentence = named<QPlainTextEdit>(w, "Memo2");
            sarlavha = sentence->isVisibleTo(w) ? sentence->toPlainText() : QString();
            ruyxat = named<QPlainTextEdit>(w, "Memo1")->toPlainText();
            soralgan = true;
            named<QPushButton>(w, ha ? "Button1" : "Button2")->click();
        });
    }
    ~Tasdiq() {
        if (timer_) timer_->deleteLater();
    }
    bool soralgan = false;
    QString sarlavha, ruyxat;
    QPointer<QTimer> timer_;
};

}  // namespace

class LessonEditorTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The program started on the school written as a document, on the lesson list.
    void ochish(Dastur& d, const School& school) {
        const QString path = dir.filePath(QStringLiteral("m%1.kvt").arg(++hujjatlar_));
        QVERIFY(hujjatYoz(school, path));
        d.boshlash({path});
        QTRY_COMPARE(d.school.sinfsoni, school.sinfsoni);
        QTRY_COMPARE(d.school.ustozsoni, school.ustozsoni);
        d.mainWindow.showPage(MainWindow::yuklamalar);
        named<QTabBar>(d.mainWindow.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::darslar);
        QVERIFY(named<QToolButton>(d.mainWindow.loadPage(), "SpeedButton4")->isVisible());
    }

    // The lesson list's row of lesson `dars`, selected alone; null when the list does not
    // show the lesson.
    QTreeWidgetItem* qatorniTanla(Dastur& d, int dars) {
        QTreeWidget* syuk = named<QTreeWidget>(d.mainWindow.loadPage(), "syuk");
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < syuk->topLevelItemCount() && !row; ++i)
            if (syuk->topLevelItem(i)->data(0, Qt::UserRole).toInt() == dars) row = syuk->topLevelItem(i);
        if (!row) return nullptr;
        syuk->clearSelection();
        syuk->setCurrentItem(row);
        row->setSelected(true);
        return row;
    }

    LessonEditor* qushishniOchish(Dastur& d) {
        bos(named<QToolButton>(d.mainWindow.loadPage(), "SpeedButton4"));
        LessonEditor* e = d.windows.lessonEditor;
        if (!waitsOver(&d.mainWindow, e)) qFatal("the lesson editor did not open");
        return e;
    }

    int hujjatlar_ = 0;

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
    }

    void cleanup() {
        for (const QPointer<QTimer>& t : kutayotganJavoblar) delete t.data();
        kutayotganJavoblar.clear();
    }

    void threeClassesSavedAndCopiedGiveThreeLessonsThenOneMore() {
        Dastur d;
        ochish(d, maktab());
        QVERIFY(!vakantBormi(d.school));
        // The lesson list starts on the alphabetically first class, and the add opener
        // chooses the class the filter shows.
        QCOMPARE(named<QComboBox>(d.mainWindow.loadPage(), "Comsinf")->currentText(), QString("5-A"));
        LessonEditor* e = qushishniOchish(d);
        QCOMPARE(ol<QLabel>(e, "Panel3")->text(), QString("Dars qo'shish"));
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-A"));
        LessonClassPicker* p = d.windows.lessonClassPicker;
        QTableWidget* sinfJadvali = named<QTableWidget>(p, "StringGrid1");
        QCOMPARE(p->chosen(), std::vector<std::string>{"5-A"});
        QVERIFY(ol<QPushButton>(e, "Button3")->isVisible());

        // The grade header toggles every class of grade 5, the last letter column included:
        // 5-A, chosen already, goes off, and a click on it brings it back.
        bos(ol<QToolButton>(e, "SpeedButton1"));
        QVERIFY(waitsOver(e, p));
        katakniBos(sinfJadvali, 5, 0);
        QCOMPARE(p->chosen(), (std::vector<std::string>{"5-B", "5-R"}));
        katakniBos(sinfJadvali, 5, 1);
        QCOMPARE(katak(sinfJadvali, 5, 15), QString("5-R"));
        QCOMPARE(sinfJadvali->item(5, 15)->background().color(), QColor(140, 140, 255));
        QCOMPARE(sinfJadvali->item(6, 1)->background().color(), QColor(Qt::white));
        QCOMPARE(sinfJadvali->item(9, 1)->background().color(), QColor(192, 192, 192));
        bos(ol<QPushButton>(p, "Button1"));
        QVERIFY(!p->isVisible());
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-A, 5-B, 5-R"));

        // Karimov teaches Matematika: he comes first, in his own room; the curriculum gives 4 hours.
        QComboBox* ustozlar = ol<QComboBox>(e, "ComboBox4");
        tanla(ol<QComboBox>(e, "ComboBox3"), "Matematika");
        QVERIFY(vakantBormi(d.school));  // made on the first subject choice
        QCOMPARE(ustozlar->currentText(), QString("Karimov A."));
        QCOMPARE(ustozlar->itemText(1), QString("-"));
        QVERIFY(ustozlar->findText("Vakant") > 1);
        QCOMPARE(ol<QLineEdit>(e, "Edit2")->text(), QString("101"));
        QCOMPARE(ol<QComboBox>(e, "ComboBox2")->currentText(), QString("4"));
        QTableWidget* guruhlar = ol<QTableWidget>(e, "StringGrid1");
        QCOMPARE(katak(guruhlar, 0, LessonEditor::xonalar), QString("101"));

        QSignalSpy ozgardi(e, &LessonEditor::lessonsChanged);
        const int oldin = d.school.darssoni;
        bos(ol<QPushButton>(e, "Button3"));
        QCOMPARE(d.school.darssoni, oldin + 3);
        QCOMPARE(ozgardi.count(), 1);
        QCOMPARE(d.school.uzgardi, uint8_t(1));
        QVERIFY(waitsOver(&d.mainWindow, e));
        QVERIFY(!ol<QPushButton>(e, "Button3")->isEnabled());
        const char* sinflar[] = {"5-A", "5-B", "5-R"};
        for (int i = 0; i < 3; ++i) {
            const darstype& L = d.school.darsbaza[static_cast<std::size_t>(oldin + 1 + i)];
            QCOMPARE(d.school.sinfbaza[L.sinf].nomi, std::string(sinflar[i]));
            QCOMPARE(L.guruhsoni, uint8_t(1));
            QCOMPARE(L.haftasoat[1], uint8_t(8));
            QCOMPARE(L.juftligi, std::string("-"));
            QCOMPARE(L.guruhlar[1].fan, uint8_t(1));
            QCOMPARE(L.guruhlar[1].ustoz, uint8_t(1));
            QCOMPARE(L.guruhlar[1].biriktirilgan, uint8_t(1));
            QCOMPARE(L.guruhlar[1].xona[1], uint8_t(1));
        }

        // The choice stays: grade 5 off again, 6-A on, and the same lesson once more.
        bos(ol<QToolButton>(e, "SpeedButton1"));
        katakniBos(sinfJadvali, 5, 0);
        katakniBos(sinfJadvali, 6, 1);
        bos(ol<QPushButton>(p, "Button1"));
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("6-A"));
        QVERIFY(ol<QPushButton>(e, "Button3")->isEnabled());
        bos(ol<QPushButton>(e, "Button3"));
        QCOMPARE(d.school.darssoni, oldin + 4);
        QCOMPARE(d.school.sinfbaza[d.school.darsbaza[static_cast<std::size_t>(oldin + 4)].sinf].nomi, std::string("6-A"));
        QCOMPARE(d.school.darsbaza[static_cast<std::size_t>(oldin + 4)].guruhlar[1].ustoz, uint8_t(1));

        // Closing forgets everything; the class filter's class is chosen at the next opening.
        bos(ol<QPushButton>(e, "Button5"));
        QVERIFY(backTo(&d.mainWindow));
        QComboBox* filtr = named<QComboBox>(d.mainWindow.loadPage(), "Comsinf");
        filtr->setCurrentIndex(filtr->findText("5-B"));
        e = qushishniOchish(d);
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-B"));
        QCOMPARE(p->chosen(), std::vector<std::string>{"5-B"});
        QCOMPARE(guruhlar->rowCount(), 1);
        QCOMPARE(katak(guruhlar, 0, LessonEditor::fan), QString("-"));
        QCOMPARE(ol<QLineEdit>(e, "Edit2")->text(), QString("Qo'lda topshiriladi"));
        bos(ol<QToolButton>(e, "SpeedButton3"));
        QVERIFY(backTo(&d.mainWindow));
    }

    // The vacancy teacher that a subject choice added only so that it could be chosen goes
    // again when the editor closes with no lesson given to it, and the document is left
    // unchanged unless a lesson was saved.
    void aClosingTakesBackTheVacancyNoLessonUses_data() {
        QTest::addColumn<QString>("closeBy");     // control name, or empty for the Escape key
        QTest::addColumn<QString>("savedTeacher"); // the teacher of a lesson saved first, if any
        QTest::addColumn<bool>("vacancyStays");
        QTest::newRow("exit button") << "Button5" << QString() << false;
        QTest::newRow("title cross") << "SpeedButton3" << QString() << false;
        QTest::newRow("escape") << QString() << QString() << false;
        QTest::newRow("saved for another teacher") << "Button5" << "Karimov A." << false;
        QTest::newRow("saved for the vacancy") << "Button5" << "Vakant" << true;
    }
    void aClosingTakesBackTheVacancyNoLessonUses() {
        QFETCH(QString, closeBy);
        QFETCH(QString, savedTeacher);
        QFETCH(bool, vacancyStays);
        Dastur d;
        ochish(d, maktab());
        const int teachers = d.school.ustozsoni;
        QTreeWidget* teacherList = listOfTab(d.mainWindow.listsPage(), ListsPage::ustozlar);
        const int teacherRows = teacherList->topLevelItemCount();
        LessonEditor* e = qushishniOchish(d);
        QCOMPARE(e->mode(), EditorMode::adding);
        QComboBox* ustozlar = ol<QComboBox>(e, "ComboBox4");
        // Nobody has Ingliz tili as main subject and the curriculum gives it hours.
        // The count under the lesson list counts its lessons whatever the lists page gains.
        QTreeWidget* lessonList = named<QTreeWidget>(d.mainWindow.loadPage(), "syuk");
        auto count = [&lessonList] { return "Hammasi: " + QString::number(lessonList->topLevelItemCount()) + " ta"; };
        QCOMPARE(d.mainWindow.statusText(1), count());
        tanla(ol<QComboBox>(e, "ComboBox3"), "Ingliz tili");
        QCOMPARE(d.school.ustozsoni, teachers + 1);
        QCOMPARE(ustozlar->currentText(), QString("Vakant"));
        QCOMPARE(d.mainWindow.statusText(1), count());
        if (!savedTeacher.isEmpty()) {
            tanla(ustozlar, savedTeacher);
            bos(ol<QPushButton>(e, "Button3"));
            QCOMPARE(d.school.uzgardi, uint8_t(1));
        }
        if (closeBy.isEmpty()) QTest::keyClick(e, Qt::Key_Escape);
        else bos(ol<QAbstractButton>(e, qPrintable(closeBy)));
        QVERIFY(backTo(&d.mainWindow));
        QCOMPARE(d.mainWindow.statusText(1), count());

        QCOMPARE(vakantBormi(d.school), vacancyStays);
        QCOMPARE(d.school.ustozsoni, teachers + (vacancyStays ? 1 : 0));
        QCOMPARE(teacherList->topLevelItemCount(), teacherRows + (vacancyStays ? 1 : 0));
        QCOMPARE(d.school.uzgardi, uint8_t(savedTeacher.isEmpty() ? 0 : 1));
        if (!vacancyStays) QCOMPARE(d.school.vakantindeks, 0);
        // The next opening offers the teachers there are.
        e = qushishniOchish(d);
        QCOMPARE(ustozlar->findText("Vakant") >= 0, vacancyStays);
        tanla(ol<QComboBox>(e, "ComboBox3"), "Matematika");
        QCOMPARE(ustozlar->currentText(), QString("Karimov A."));
        bos(ol<QPushButton>(e, "Button5"));
    }

    // Whatever the editor did while it was open (teacher lists built for two subjects, the
    // vacancy teacher added for one of them, a teacher chosen), closing it without saving
    // leaves the saved document as it was read, byte for byte: teachers' working marks
    // from an earlier session included.
    void aClosingWithoutSavingLeavesTheDocumentAsItWas_data() {
        QTest::addColumn<QString>("closeBy");  // control name, or empty for the Escape key
        QTest::addColumn<bool>("changing");    // opened on a lesson rather than for adding
        for (bool changing : {false, true}) {
            const QString mode = changing ? "changing, " : "adding, ";
            QTest::newRow(qPrintable(mode + "exit button")) << "Button5" << changing;
            QTest::newRow(qPrintable(mode + "title cross")) << "SpeedButton3" << changing;
            QTest::newRow(qPrintable(mode + "escape")) << QString() << changing;
        }
    }
    void aClosingWithoutSavingLeavesTheDocumentAsItWas() {
        QFETCH(QString, closeBy);
        QFETCH(bool, changing);
        School school = maktab();
        school.ustozbaza[3].belgi = 1;  // Sobirov teaches no subject chosen below
        Dastur d;
        ochish(d, school);
        const QString path = q(d.school.jadvalfayli);
        const QByteArray read = baytlar(path);
        QVERIFY(!read.isEmpty());

        LessonEditor* e = nullptr;
        if (changing) {
            QVERIFY(qatorniTanla(d, 1));
            bos(named<QToolButton>(d.mainWindow.loadPage(), "SpeedButton5"));
            e = d.windows.lessonEditor;
            QVERIFY(waitsOver(&d.mainWindow, e));
            QCOMPARE(e->mode(), EditorMode::changingOne);
        } else {
            e = qushishniOchish(d);
        }
        tanla(ol<QComboBox>(e, "ComboBox3"), "Matematika");
        QCOMPARE(ol<QComboBox>(e, "ComboBox4")->currentText(), QString("Karimov A."));
        tanla(ol<QComboBox>(e, "ComboBox3"), "Ingliz tili");
        QVERIFY(vakantBormi(d.school));
        tanla(ol<QComboBox>(e, "ComboBox4"), "Nazarova M.");
        if (closeBy.isEmpty()) QTest::keyClick(e, Qt::Key_Escape);
        else bos(ol<QAbstractButton>(e, qPrintable(closeBy)));
        QVERIFY(backTo(&d.mainWindow));

        named<QAction>(&d.mainWindow, "Saqlash1")->trigger();
        QCOMPARE(d.school.uzgardi, uint8_t(0));
        QCOMPARE(baytlar(path), read);
    }

    // A lesson of five rooms: the field and the rooms column show the whole list, and the
    // window is as narrow as before once a lesson without rooms is shown again.
    void theRoomsColumnTakesTheLongestListAndGivesItBack() {
        Dastur d;
        d.boshlash({QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt")});
        QTRY_VERIFY(d.school.sinfsoni > 0);
        d.mainWindow.showPage(MainWindow::yuklamalar);
        named<QTabBar>(d.mainWindow.loadPage(), "TabSet2")->setCurrentIndex(LoadPage::darslar);
        LessonEditor* e = qushishniOchish(d);
        QTableWidget* guruhlar = ol<QTableWidget>(e, "StringGrid1");
        QLineEdit* xonalar = ol<QLineEdit>(e, "Edit2");
        const int ustun = guruhlar->columnWidth(LessonEditor::xonalar);
        const int eni = e->width();
        bos(ol<QPushButton>(e, "Button5"));
        QVERIFY(!e->isVisible());

        QVERIFY(qatorniTanla(d, 1));
        bos(named<QToolButton>(d.mainWindow.loadPage(), "SpeedButton5"));
        QVERIFY(waitsOver(&d.mainWindow, e));
        const QString royxat = katak(guruhlar, 0, LessonEditor::xonalar);
        QVERIFY2(royxat.count(QLatin1Char(',')) >= 3, qPrintable(royxat));
        QCOMPARE(xonalar->text(), royxat);
        // The window takes its new width as the system gives it.
        const int matn = xonalar->fontMetrics().horizontalAdvance(royxat);
        QTRY_VERIFY2(matn + 8 <= xonalar->width(), qPrintable(QStringLiteral("%1 in %2").arg(matn).arg(xonalar->width())));
        QVERIFY(guruhlar->fontMetrics().horizontalAdvance(royxat) + 8 <= guruhlar->columnWidth(LessonEditor::xonalar));
        QVERIFY(e->width() > eni);
        bos(ol<QPushButton>(e, "Button5"));

        qushishniOchish(d);
        QCOMPARE(guruhlar->columnWidth(LessonEditor::xonalar), ustun);
        QTRY_COMPARE(e->width(), eni);
        bos(ol<QPushButton>(e, "Button5"));
    }

    void groupsComeAndGoWithTheAllTogetherBox() {
        Dastur d;
        ochish(d, maktab());
        LessonEditor* e = qushishniOchish(d);
        QTableWidget* guruhlar = ol<QTableWidget>(e, "StringGrid1");
        QCheckBox* birga = ol<QCheckBox>(e, "CheckBox1");
        QVERIFY(!birga->isEnabled());
        const int past = e->height();
        bos(ol<QToolButton>(e, "UpDown1Up"));
        QCOMPARE(guruhlar->rowCount(), 2);
        QVERIFY(birga->isEnabled() && birga->isChecked());
        QCOMPARE(ol<QLineEdit>(e, "Edit3")->text(), QString("2"));
        QCOMPARE(guruhlar->currentRow(), 1);
        QCOMPARE(katak(guruhlar, 1, LessonEditor::xonalar), QString("Qo'lda topshiriladi"));
        QTRY_COMPARE(e->height(), past + 21);
        // Together, the position goes to every group.
        tanla(ol<QComboBox>(e, "ComboBox5"), "Oxirgi");
        QCOMPARE(katak(guruhlar, 0, LessonEditor::urin), QString("Oxirgi"));
        bos(ol<QToolButton>(e, "UpDown1Up"));
        bos(ol<QToolButton>(e, "UpDown1Up"));  // three at most
        QCOMPARE(guruhlar->rowCount(), 3);
        QCOMPARE(katak(guruhlar, 2, LessonEditor::urin), QString("Oxirgi"));
        bos(ol<QToolButton>(e, "UpDown1Down"));
        bos(ol<QToolButton>(e, "UpDown1Down"));
        QCOMPARE(guruhlar->rowCount(), 1);
        QVERIFY(!birga->isEnabled() && !birga->isChecked());
        QTRY_COMPARE(e->height(), past);
        bos(ol<QPushButton>(e, "Button5"));
    }

    void aRefusalShowsItsMessageAndChangesNothing() {
        Dastur d;
        ochish(d, maktab());
        // 5-B already has the 75 lessons a class may have.
        for (int i = 0; i < maxSinfDarslari; ++i) {
            darstype& L = d.school.darsbaza[static_cast<std::size_t>(d.school.yangiDars())];
            L.sinf = 2;
            L.guruhsoni = 1;
            L.haftasoat[1] = 1;
            L.guruhlar[1].fan = 4;
            L.guruhlar[1].ustoz = 4;
        }
        QVERIFY(rebuildLessonLists(d.school));
        d.school.uzgardi = 0;
        const School oldin = d.school;
        struct Row {
            const char* sinf;
            const char* juftligi;
            const char* soat;
            QString matn;
        };
        const Row rows[] = {
            {"", "-", "2", "Sinf nomi tanlanmadi. Darsni saqlash mumkin emas!"},
            {"5-A", "-", "0", "0 soatli darsni saqlashni nima keragi bor? Darsni saqlash mumkin emas!"},
            {"5-A", "Ha", "1,5", "Dars juft tushsin deyilmoqda, lekin, yuklama- 1,5 soat xolos. Darsni saqlash mumkin emas!"},
            {"5-A", "Ha", "3",
             "Dars juft tushsin deyilmoqda, lekin, yuklama juft son emas. Darsni saqlash mumkin emas!\n"
             "<Dars juftligi> soxasidan \"Agar\" bandini tanlang"},
            {"5-B", "-", "2", "5-B sinfning darslari 75 tadan oshib ketadi. Buyruq bajarilmadi!"},
        };
        QComboBox* filtr = named<QComboBox>(d.mainWindow.loadPage(), "Comsinf");
        for (const Row& r : rows) {
            filtr->setCurrentIndex(std::max(0, filtr->findText(r.sinf)));
            LessonEditor* e = qushishniOchish(d);
            tanla(ol<QComboBox>(e, "ComboBox3"), "Matematika");
            tanla(ol<QComboBox>(e, "ComboBox1"), r.juftligi);
            tanla(ol<QComboBox>(e, "ComboBox2"), r.soat);
            const uint8_t uzgardi = d.school.uzgardi;  // choosing a subject may have added "Vakant"
            QString matn;
            javob(&matn);
            bos(ol<QPushButton>(e, "Button4"));
            QTRY_COMPARE(matn, r.matn);
            QVERIFY(waitsOver(&d.mainWindow, e));
            // Nothing stored, and the window keeps what was entered.
            QCOMPARE(d.school.darssoni, oldin.darssoni);
            QVERIFY(d.school.darsbaza == oldin.darsbaza);
            QVERIFY(d.school.sinfdarslari == oldin.sinfdarslari);
            QCOMPARE(d.school.uzgardi, uzgardi);
            QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString(r.sinf));
            QCOMPARE(ol<QComboBox>(e, "ComboBox2")->currentText(), QString(r.soat));
            QCOMPARE(katak(ol<QTableWidget>(e, "StringGrid1"), 0, LessonEditor::fan), QString("Matematika"));
            bos(ol<QPushButton>(e, "Button5"));
            QVERIFY(backTo(&d.mainWindow));
        }
    }

    void russianRefusal() {
        Dastur d(Edition::ru);
        ochish(d, maktab(Edition::ru));
        // With every class listed the editor opens with no class chosen.
        named<QComboBox>(d.mainWindow.loadPage(), "Comsinf")->setCurrentIndex(0);
        LessonEditor* e = qushishniOchish(d);
        QVERIFY(ol<QLineEdit>(e, "Edit1")->text().isEmpty());
        QCOMPARE(ol<QLabel>(e, "Panel3")->text(), QString("Добавление урока"));
        QCOMPARE(ol<QPushButton>(e, "Button4")->text(), QString("Сохранить и закрыть"));
        tanla(ol<QComboBox>(e, "ComboBox3"), "Matematika");
        QCOMPARE(ol<QLineEdit>(e, "Edit2")->text(), QString("101"));
        QString matn;
        javob(&matn);
        bos(ol<QPushButton>(e, "Button3"));
        QTRY_COMPARE(matn, QString("Не выбрано наименование класса. Сохранить невозможно!"));
        bos(ol<QPushButton>(e, "Button5"));
    }

    void changingALessonThroughBothPickers() {
        Dastur d;
        ochish(d, maktab());
        LoadPage* page = d.mainWindow.loadPage();
        LessonEditor* e = d.windows.lessonEditor;
        QSignalSpy ozgardi(e, &LessonEditor::lessonsChanged);

        // No row chosen: the warning, and nothing opens.
        named<QTreeWidget>(page, "syuk")->clearSelection();
        QString matn;
        javob(&matn);
        bos(named<QToolButton>(page, "SpeedButton5"));
        QTRY_COMPARE(matn, QString("Taxrirlash uchun qator tanlanmadi!"));
        QVERIFY(!e->isVisible());

        QTreeWidgetItem* row = qatorniTanla(d, 1);
        QVERIFY(row);
        const QRect r = named<QTreeWidget>(page, "syuk")->visualItemRect(row);
        // A double click: the view takes it for the row it was pressed on.
        QTest::mousePress(named<QTreeWidget>(page, "syuk")->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(named<QTreeWidget>(page, "syuk")->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(named<QTreeWidget>(page, "syuk")->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(e->currentLesson(), 1);
        QCOMPARE(ol<QLabel>(e, "Panel3")->text(), QString("Dars xossalari"));
        QVERIFY(!ol<QPushButton>(e, "Button3")->isVisible());
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-A"));
        QTableWidget* guruhlar = ol<QTableWidget>(e, "StringGrid1");
        QCOMPARE(katak(guruhlar, 0, LessonEditor::fan), QString("Fizika"));
        QCOMPARE(katak(guruhlar, 0, LessonEditor::ustoz), QString("Sobirov D."));
        QCOMPARE(katak(guruhlar, 0, LessonEditor::xonalar), QString("Qo'lda topshiriladi"));
        QCOMPARE(ol<QComboBox>(e, "ComboBox2")->currentText(), QString("2"));

        // Changing, a click moves the one choice and writes the class field at once;
        // a grade header changes nothing.
        QTest::mouseClick(ol<QLineEdit>(e, "Edit1"), Qt::LeftButton);
        LessonClassPicker* p = d.windows.lessonClassPicker;
        QTableWidget* sinfJadvali = named<QTableWidget>(p, "StringGrid1");
        QVERIFY(waitsOver(e, p));
        katakniBos(sinfJadvali, 5, 2);
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-B"));
        katakniBos(sinfJadvali, 5, 0);
        QCOMPARE(p->chosen(), std::vector<std::string>{"5-B"});
        bos(ol<QPushButton>(p, "Button1"));
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-B"));

        // A plain click on "-": no room, and the picker closes.
        RoomPicker* x = d.windows.roomPicker;
        QTableWidget* xonaJadvali = named<QTableWidget>(x, "StringGrid1");
        bos(ol<QToolButton>(e, "SpeedButton2"));
        QVERIFY(waitsOver(e, x));
        QCOMPARE(katak(xonaJadvali, 0, 0), QString("-"));
        katakniBos(xonaJadvali, 0, 0);
        QVERIFY(!x->isVisible());
        QCOMPARE(ol<QLineEdit>(e, "Edit2")->text(), QString("Qo'lda topshiriladi"));

        // Ctrl clicks on six rooms keep the last five; one more drops a chosen room.
        bos(ol<QToolButton>(e, "SpeedButton2"));
        QVERIFY(!ol<QPushButton>(x, "Button1")->isEnabled());
        for (int i = 1; i <= 6; ++i) katakniBos(xonaJadvali, i / 5, i % 5, Qt::ControlModifier);
        QCOMPARE(x->chosen(), (std::vector<std::string>{"102", "103", "104", "105", "106"}));
        QCOMPARE(xonaJadvali->item(0, 1)->background().color(), QColor(Qt::white));
        QCOMPARE(xonaJadvali->item(0, 2)->background().color(), QColor(Qt::yellow));
        katakniBos(xonaJadvali, 0, 4, Qt::ControlModifier);  // 104
        QVERIFY(x->isVisible());
        bos(ol<QPushButton>(x, "Button1"));
        QCOMPARE(ol<QLineEdit>(e, "Edit2")->text(), QString("102, 103, 105, 106"));
        QCOMPARE(katak(guruhlar, 0, LessonEditor::xonalar), QString("102, 103, 105, 106"));

        // Ctrl clicks and "Chiqish": the rooms change, the field does not.
        bos(ol<QToolButton>(e, "SpeedButton2"));
        katakniBos(xonaJadvali, 0, 1, Qt::ControlModifier);  // 101
        bos(ol<QPushButton>(x, "Button2"));
        QCOMPARE(ol<QLineEdit>(e, "Edit2")->text(), QString("102, 103, 105, 106"));

        QVERIFY(d.school.sinfbaza[1].jadval[1][1].toqsoni > 0);
        {
            Tasdiq tasdiq(true);
            bos(ol<QPushButton>(e, "Button4"));
            QTRY_VERIFY(tasdiq.soralgan);
        }
        QVERIFY(backTo(&d.mainWindow));
        QVERIFY(!e->isVisible());
        QCOMPARE(ozgardi.count(), 1);
        QCOMPARE(d.school.uzgardi, uint8_t(1));
        const darstype& L = d.school.darsbaza[1];
        QCOMPARE(d.school.sinfbaza[L.sinf].nomi, std::string("5-B"));
        QCOMPARE(L.guruhlar[1].biriktirilgan, uint8_t(5));
        const int kutilgan[] = {2, 3, 5, 6, 1};
        for (int k = 1; k <= 5; ++k) QCOMPARE(int(L.guruhlar[1].xona[static_cast<std::size_t>(k)]), kutilgan[k - 1]);
        // The changed lesson left the timetable.
        QCOMPARE(L.quyilgan[1], uint8_t(0));
        QCOMPARE(d.school.sinfbaza[1].jadval[1][1].toqsoni, 0);
        QCOMPARE(d.windows.lessonClassPicker->chosen(), std::vector<std::string>{});

        // The refilled list shows the lesson under its new class; Enter on its row opens it.
        named<QComboBox>(page, "Comsinf")->setCurrentIndex(named<QComboBox>(page, "Comsinf")->findText("5-B"));
        QVERIFY(qatorniTanla(d, 1));
        named<QTreeWidget>(page, "syuk")->setFocus();
        QTest::keyClick(named<QTreeWidget>(page, "syuk"), Qt::Key_Return);
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(e->currentLesson(), 1);
        QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-B"));
        QCOMPARE(katak(guruhlar, 0, LessonEditor::xonalar), QString("102, 103, 105, 106, 101"));
        bos(ol<QPushButton>(e, "Button5"));
        QVERIFY(backTo(&d.mainWindow));
        // So does the change entry's key, which the context menu shows.
        d.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.mainWindow));
        named<QTreeWidget>(page, "syuk")->setFocus();
        QTest::keyClick(named<QTreeWidget>(page, "syuk"), Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(e->currentLesson(), 1);
        bos(ol<QPushButton>(e, "Button5"));
        QVERIFY(backTo(&d.mainWindow));
        QCOMPARE(ozgardi.count(), 1);
    }

    // A change of a placed lesson names the placed and locked half-hours it takes out of the
    // timetable and waits for the answer: the cancel stores nothing and leaves the editor
    // open on the change, "Ok" stores it.
    void aChangeOfAPlacedLessonAsksFirst() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            Dastur d(ed);
            ochish(d, maktab(ed));
            const Texts& tx = d.school.tx();
            // Lesson 1 stands on Monday, period 1, in both halves; the even half is locked.
            qulfQoidasi(d.school, 1, 1, 1, 1, juft, true);
            d.school.uzgardi = 0;
            const School oldin = d.school;
            LessonEditor* e = d.windows.lessonEditor;
            QVERIFY(qatorniTanla(d, 1));
            bos(named<QToolButton>(d.mainWindow.loadPage(), "SpeedButton5"));
            QVERIFY(waitsOver(&d.mainWindow, e));
            tanla(ol<QComboBox>(e, "ComboBox1"), q(tx.words.yuq));
            {
                Tasdiq tasdiq(false);
                bos(ol<QPushButton>(e, "Button4"));
                QTRY_VERIFY(tasdiq.soralgan);
                const QStringList qatorlar = tasdiq.ruyxat.split('\n');
                QCOMPARE(qatorlar.size(), 4);
                QCOMPARE(qatorlar[0], ed == Edition::uz
                                          ? QString("Darsning jadvalga qo'yilgan 2 yarim soati jadvaldan olib "
                                                    "tashlanadi, shundan qulflangani: 1.")
                                          : QString("Из расписания будут убраны поставленные получасы урока: 2, из "
                                                    "них закрепленных: 1."));
                QCOMPARE(qatorlar[3], q(tx.kunnomlari[1] + ", 1" + tx.lists.ustozSoat + tx.changeConfirmation.juftXafta +
                                        tx.changeConfirmation.darsQulflangan));
                if (ed == Edition::uz)
                    QCOMPARE(tasdiq.sarlavha, QString("5-A, Fizika darsi o'zgartirilgani uchun dars jadvalida "
                                                      "quyidagi o'zgartirishlar amalga oshirilmoqda:"));
            }
            QVERIFY(waitsOver(&d.mainWindow, e));
            QVERIFY(d.school.darsbaza == oldin.darsbaza);
            QVERIFY(d.school.sinfbaza == oldin.sinfbaza);
            QCOMPARE(d.school.uzgardi, uint8_t(0));
            QCOMPARE(ol<QComboBox>(e, "ComboBox1")->currentText(), q(tx.words.yuq));
            {
                Tasdiq tasdiq(true);
                bos(ol<QPushButton>(e, "Button4"));
                QTRY_VERIFY(tasdiq.soralgan);
            }
            QVERIFY(backTo(&d.mainWindow));
            QCOMPARE(d.school.darsbaza[1].juftligi, tx.words.yuq);
            QCOMPARE(d.school.darsbaza[1].quyilgan[1], uint8_t(0));
            QCOMPARE(d.school.sinfbaza[1].jadval[1][1].toqsoni, 0);
            QCOMPARE(d.school.sinfbaza[1].jadval[1][1].juftsoni, 0);
        }
    }

    // The Russian edition on a document of the Uzbek one: the editor shows the stored "Ha"
    // and "Birinchi" in its own words, finds the vacancy teacher "Vakant" instead of adding
    // "Вакант", and a change of the hours alone keeps the stored words.
    void theRussianEditorOnAnUzbekDocument() {
        School s = maktab(Edition::uz);
        const StoredWords& uz = s.tx().words;
        darstype& L = s.darsbaza[static_cast<std::size_t>(s.yangiDars())];
        L.sinf = 1;
        L.juftligi = uz.ha;
        L.guruhsoni = 1;
        L.haftasoat[1] = 4;
        L.guruhlar[1] = {2, 2, 0, {}, 0, uz.birinchi, 0};
        ustoztype& v = s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())];
        v.familiya = uz.vakant;
        v.jadval = s.ustozbaza[1].jadval;
        rebuildLessonLists(s);
        Dastur d(Edition::ru);
        ochish(d, s);
        const StoredWords& ru = d.school.tx().words;
        QCOMPARE(d.school.vakantindeks, d.school.ustozsoni);
        const int ustozlar = d.school.ustozsoni;
        d.school.uzgardi = 0;
        LessonEditor* e = d.windows.lessonEditor;
        QTableWidget* guruhlar = ol<QTableWidget>(e, "StringGrid1");

        QVERIFY(qatorniTanla(d, 2));
        QCOMPARE(qatorniTanla(d, 2)->text(3), q(ru.ha));  // the lesson list too
        bos(named<QToolButton>(d.mainWindow.loadPage(), "SpeedButton5"));
        QVERIFY(waitsOver(&d.mainWindow, e));
        QCOMPARE(ol<QComboBox>(e, "ComboBox1")->currentText(), q(ru.ha));
        QCOMPARE(katak(guruhlar, 0, LessonEditor::urin), q(ru.birinchi));
        QCOMPARE(ol<QComboBox>(e, "ComboBox5")->currentText(), q(ru.birinchi));
        // No teacher has Ingliz tili as main subject and the curriculum gives it hours: "Vakant".
        tanla(ol<QComboBox>(e, "ComboBox3"), "Ingliz tili");
        QCOMPARE(ol<QComboBox>(e, "ComboBox4")->currentText(), q(uz.vakant));
        QCOMPARE(katak(guruhlar, 0, LessonEditor::ustoz), q(uz.vakant));
        QCOMPARE(d.school.ustozsoni, ustozlar);
        bos(ol<QPushButton>(e, "Button5"));
        QVERIFY(backTo(&d.mainWindow));
        QCOMPARE(d.school.uzgardi, uint8_t(0));
        QCOMPARE(d.school.ustozsoni, ustozlar);

        QVERIFY(qatorniTanla(d, 2));
        bos(named<QToolButton>(d.mainWindow.loadPage(), "SpeedButton5"));
        QVERIFY(waitsOver(&d.mainWindow, e));
        tanla(ol<QComboBox>(e, "ComboBox2"), "4");
        bos(ol<QPushButton>(e, "Button4"));
        QVERIFY(backTo(&d.mainWindow));
        const darstype& saqlangan = d.school.darsbaza[2];
        QCOMPARE(saqlangan.haftasoat[1], uint8_t(8));
        QCOMPARE(saqlangan.juftligi, uz.ha);
        QCOMPARE(saqlangan.guruhlar[1].urni, uz.birinchi);
    }

    // A small school's whole load entered through the editor, then built automatically.
    void aLoadEnteredThroughTheEditorIsBuiltAndChecked() {
        School bosh = maktab();
        bosh.darssoni = 0;  // the load starts empty; the placed lesson goes with it
        for (int c = 1; c <= bosh.sinfsoni; ++c) bosh.sinfbaza[static_cast<std::size_t>(c)].jadval = {};
        for (int t = 1; t <= bosh.ustozsoni; ++t) bosh.ustozbaza[static_cast<std::size_t>(t)].jadval = maktab().ustozbaza[1].jadval;
        for (int x = 1; x <= bosh.xonasoni; ++x) bosh.xonabaza[static_cast<std::size_t>(x)].jadval = maktab().xonabaza[1].jadval;
        rebuildLessonLists(bosh);
        Dastur d;
        ochish(d, bosh);
        QCOMPARE(d.school.darssoni, 0);

        struct Guruh {
            const char* fan;
            const char* ustoz;
        };
        struct Dars {
            std::vector<Guruh> guruhlar;
            const char* soat;
        };
        const Dars yuklama[] = {
            {{{"Matematika", "Karimov A."}}, "4"},
            {{{"Ona tili", "Aliyev B."}}, "3"},
            {{{"Fizika", "Sobirov D."}}, "2"},
            {{{"Ingliz tili", "Nazarova M."}, {"Ingliz tili", "Qodirova S."}}, "2"},
        };
        LessonClassPicker* p = d.windows.lessonClassPicker;
        QTableWidget* sinfJadvali = named<QTableWidget>(p, "StringGrid1");
        for (const Dars& l : yuklama) {
            // The list stays on 5-A after every save, so the editor opens with it chosen.
            LessonEditor* e = qushishniOchish(d);
            QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-A"));
            bos(ol<QToolButton>(e, "SpeedButton1"));
            katakniBos(sinfJadvali, 5, 2);  // 5-B
            bos(ol<QPushButton>(p, "Button1"));
            QCOMPARE(ol<QLineEdit>(e, "Edit1")->text(), QString("5-A, 5-B"));
            QTableWidget* guruhlar = ol<QTableWidget>(e, "StringGrid1");
            for (std::size_t g = 0; g < l.guruhlar.size(); ++g) {
                if (g > 0) bos(ol<QToolButton>(e, "UpDown1Up"));
                QCOMPARE(guruhlar->currentRow(), int(g));
                tanla(ol<QComboBox>(e, "ComboBox3"), l.guruhlar[g].fan);
                tanla(ol<QComboBox>(e, "ComboBox4"), l.guruhlar[g].ustoz);
            }
            tanla(ol<QComboBox>(e, "ComboBox2"), l.soat);
            bos(ol<QPushButton>(e, "Button4"));
            QVERIFY2(backTo(&d.mainWindow), l.guruhlar[0].fan);
        }
        QCOMPARE(d.school.darssoni, 8);
        const darstype& ingliz = d.school.darsbaza[7];
        QCOMPARE(ingliz.guruhsoni, uint8_t(2));
        QCOMPARE(ingliz.birvaqtda, uint8_t(1));
        QCOMPARE(d.school.ustozbaza[ingliz.guruhlar[2].ustoz].familiya, std::string("Qodirova S."));

        TimetableBuilder b(d.school, PenaltyWeights{}, BuilderParams::fromSchool(d.school),
                           std::make_unique<SeededRandom>(11));
        for (int i = 0; i < 40 && (i == 0 || b.sinovjarima().sinfqolgan > 0); ++i) b.construct();
        QCOMPARE(b.sinovjarima().sinfqolgan, 0);
        b.commit();
        for (int L = 1; L <= d.school.darssoni; ++L) {
            const darstype& x = d.school.darsbaza[static_cast<std::size_t>(L)];
            for (int g = 1; g <= x.guruhsoni; ++g) QCOMPARE(x.quyilgan[g], x.haftasoat[g]);
        }
        for (const char* nom : {"5-A", "5-B"}) {
            const JadvalTekshiruvi t = sinfJadvaliniTekshirish(d.school, sinfNomidan(d.school, nom));
            qInfo().noquote() << q(t.matn);
            // Everything is placed, so the check accepts the timetable or names the day it objects to.
            QVERIFY2(t.holat != JadvalHolati::tushmagan, qPrintable(q(t.matn)));
            QVERIFY2(t.matn.find(t.holat == JadvalHolati::gigiyena ? d.school.tx().kunnomlari[t.kun] : std::string(nom)) !=
                         std::string::npos,
                     qPrintable(q(t.matn)));
        }
    }
};

QTEST_MAIN(LessonEditorTest)
#include "lesson_editor_test.moc"
