// A record's numbers and dates are kept as the document holds them, whether or not the
// editor offers them: every editor opened on every record of a document of edge values and
// closed with OK, then the document saved, writes it back byte for byte. Fewer shifts or
// lessons per shift in the settings change no class either: the classes keep their own,
// their editor shows it, and the user is told which classes lie beyond the new settings.
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/document/document_format.h"
#include "engine/document/ole_date.h"
#include "engine/load/lesson_index.h"
#include "engine/settings/classes_beyond_settings.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/settings/settings_window.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

const QString example = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");

// A school of one shift holding what no editor offers: classes of no shift and of shifts
// it does not have, with no pupils, 100 pupils, no lessons or 14 lessons a day (and their
// fewest above their most); subjects of difficulty 0 and 255 with short names of the 6
// characters the document keeps; rooms of no seats and 255 seats, building 255 and 21;
// teachers of 41 and 255 years of service, born in the years 1 and 9999, described in 600
// characters, one of them teaching the subject named "-"; pupils born in those years. The
// one lesson sits in the 255-seat room, so no editor has anything to take out of the
// timetable.
School chekkaMaktab(Edition ed) {
    School s(ed);
    s.sozlamalar.ishkuni = 6;
    s.sozlamalar.navbatsoni = 1;
    s.sozlamalar.navbatboshi1 = 1;
    s.sozlamalar.navbatboshi2 = 5;
    s.sozlamalar.navbatboshi3 = 8;
    s.sozlamalar.navbatdarslar = 7;
    for (int p = 1; p <= soatlar; ++p) s.darsvaqtlari[static_cast<std::size_t>(p)] = std::to_string(7 + p) + ":00";
    const struct { const char* nomi; int navbat, uquvchi, kam, kup; } sinflar[] = {
        {"5-A", 0, 0, 0, 14}, {"5-B", 255, 100, 14, 0}, {"6-A", 2, 1, 10, 14}, {"7-A", 1, 30, 4, 6}};
    for (const auto& k : sinflar) {
        sinftype& c = s.sinfbaza[static_cast<std::size_t>(s.yangiSinf())];
        c.nomi = k.nomi;
        c.navbat = static_cast<uint8_t>(k.navbat);
        c.uquvchisoni = static_cast<uint8_t>(k.uquvchi);
        c.kunlikmin = static_cast<uint8_t>(k.kam);
        c.kunlikmax = static_cast<uint8_t>(k.kup);
        for (int p = 1; p <= soatlar; ++p) c.jadval[kunlar][p].toqyopiq = c.jadval[kunlar][p].juftyopiq = 1;
    }
    for (double sana : {double(sanaRaqami(1, 1, 1)), double(sanaRaqami(9999, 12, 31))})
        s.sinfbaza[2].uquvchilar[s.yangiUquvchi(2)] = {"Olimov Sardor", "5-B", "-", "", s.tx().words.erkak, sana};
    const std::pair<const char*, int> fanlar[] = {{"Algebra", 0}, {"Fizika", 255}, {"-", 100}};
    for (auto [nomi, murakkablik] : fanlar) {
        fantype& f = s.fanbaza[static_cast<std::size_t>(s.yangiFan())];
        f.nomi = nomi;
        f.qisqanomi = std::string(nomi).substr(0, 6);  // the box takes 5 as the user types
        f.soxasi = s.tx().words.chiziq;
        f.murakkablik = static_cast<uint8_t>(murakkablik);
    }
    const std::tuple<const char*, int, int> xonalar[] = {{"101", 0, 255}, {"Zal", 255, 0}, {"102", 100, 21}};
    for (auto [nomi, joy, bino] : xonalar) {
        xonatype& x = s.xonabaza[static_cast<std::size_t>(s.yangiXona())];
        x.nomi = nomi;
        x.joysoni = static_cast<uint8_t>(joy);
        x.bino = static_cast<uint8_t>(bino);
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) x.jadval[d].soatlar[p].toqish = x.jadval[d].soatlar[p].juftish = 1;
    }
    const std::tuple<const char*, int, int, double> ustozlar[] = {{"Karimov A.", 255, 3, double(sanaRaqami(1, 1, 1))},
                                                                  {"Aliyeva D.", 41, 2, double(sanaRaqami(9999, 12, 31))}};
    for (auto [nomi, staj, fan, sana] : ustozlar) {
        ustoztype& u = s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())];
        u.familiya = nomi;
        u.ishstaji = static_cast<uint8_t>(staj);
        u.asosiyfan = static_cast<uint8_t>(fan);
        u.asosiyxona = 2;
        u.tugilgansana = sana;
        u.jinsi = s.tx().words.ustozErkak;
        u.malumoti = s.tx().words.chiziq;
        u.tavsif = std::string(600, 'x');  // the box takes 500 as the user types
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) u.jadval[d].soatlar[p].toqish = u.jadval[d].soatlar[p].juftish = 1;
    }
    darstype& dars = s.darsbaza[static_cast<std::size_t>(s.yangiDars())];
    dars.sinf = 2;
    dars.juftligi = s.tx().words.chiziq;
    dars.guruhsoni = 1;
    dars.haftasoat[1] = 2;
    dars.guruhlar[1] = {};
    dars.guruhlar[1].ustoz = 1;
    dars.guruhlar[1].fan = 2;
    dars.guruhlar[1].urni = s.tx().words.chiziq;
    dars.guruhlar[1].biriktirilgan = 1;
    dars.guruhlar[1].xona[1] = 2;
    rebuildLessonLists(s);
    darsniquyish(s, 1, 1, 2, 3, 3);
    s.uzgardi = 0;
    return s;
}

QByteArray chekkaHujjat(Edition ed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("chekka.kvt");
    return hujjatYoz(chekkaMaktab(ed), path) ? baytlar(path) : QByteArray();
}

// The program on a copy of a document, and what these checks do in it.
struct Ochiq : DasturNusxada {
    using DasturNusxada::DasturNusxada;
    // Opens the editor on row `r` of the tab's list with the Change command.
    void open(int tab, int r, QWidget* editor) {
        QVERIFY2(changeRow(&d.mainWindow, &page(), tab, r, editor), qPrintable(list(tab)->topLevelItem(r)->text(1)));
    }
    // The row of the tab's list that shows this name.
    int row(int tab, const QString& name) { return ustun(list(tab), 1).indexOf(name); }
    void ok(QWidget* editor) {
        named<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
    }
    void save() {
        d.school.uzgardi = 1;  // saved even where nothing counted as a change
        named<QAction>(&d.mainWindow, "Saqlash1")->trigger();
    }
};

QWidget* editorOf(WindowSet& w, int tab) {
    switch (tab) {
        case ListsPage::sinflar: return w.classEditor;
        case ListsPage::fanlar: return w.subjectEditor;
        case ListsPage::xonalar: return w.roomEditor;
        case ListsPage::ustozlar: return w.teacherEditor;
        default: return w.pupilEditor;
    }
}

}  // namespace

class StoredNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void everyEditorKeepsTheNumbersTheDocumentHolds_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("tab");
        const std::pair<const char*, int> tabs[] = {{"classes", ListsPage::sinflar},
                                                    {"subjects", ListsPage::fanlar},
                                                    {"rooms", ListsPage::xonalar},
                                                    {"teachers", ListsPage::ustozlar},
                                                    {"pupils", ListsPage::uquvchilar}};
        for (auto [edition, name] : {std::pair{Edition::uz, "uz"}, std::pair{Edition::ru, "ru"}})
            for (auto [what, tab] : tabs) QTest::newRow(qPrintable(QString("%1 %2").arg(name, what))) << edition << tab;
    }
    void everyEditorKeepsTheNumbersTheDocumentHolds() {
        QFETCH(Edition, edition);
        QFETCH(int, tab);
        const QByteArray original = chekkaHujjat(edition);
        QVERIFY(!original.isEmpty());
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni == 4);
        QWidget* editor = editorOf(o.d.windows, tab);
        const int rows = o.list(tab)->topLevelItemCount();
        QVERIFY(rows >= 2);
        for (int r = 0; r < rows; ++r) {
            o.open(tab, r, editor);
            o.ok(editor);
        }
        o.save();
        QCOMPARE(baytlar(o.path), original);
    }

    // A number typed into a box and then emptied is no edit, by Enter in the box or by a
    // click on Ok: the record keeps the number it stores, inside the box's range or not.
    void aNumberTypedAndEmptiedKeepsTheStoredOne_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("ok");
        struct Row {
            const char* what;
            int tab;
            const char *record, *spin;
        };
        const Row rows[] = {{"room seats", ListsPage::xonalar, "101", "SpinEdit1"},
                            {"room building", ListsPage::xonalar, "102", "SpinEdit2"},
                            {"subject difficulty", ListsPage::fanlar, "Fizika", "SpinEdit1"},
                            {"class pupils", ListsPage::sinflar, "7-A", "SpinEdit3"},
                            {"teacher years of service", ListsPage::ustozlar, "Aliyeva D.", "SpinEdit1"}};
        for (auto [edition, name] : {std::pair{Edition::uz, "uz"}, std::pair{Edition::ru, "ru"}})
            for (const Row& r : rows)
                for (const char* ok : {"Enter", "Ok clicked"})
                    QTest::newRow(qPrintable(QString("%1 %2, %3").arg(name, r.what, ok)))
                        << edition << r.tab << QString(r.record) << QString(r.spin) << QString(ok);
    }
    void aNumberTypedAndEmptiedKeepsTheStoredOne() {
        QFETCH(Edition, edition);
        QFETCH(int, tab);
        QFETCH(QString, record);
        QFETCH(QString, spin);
        QFETCH(QString, ok);
        const QByteArray original = chekkaHujjat(edition);
        QVERIFY(!original.isEmpty());
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni == 4);
        QWidget* editor = editorOf(o.d.windows, tab);
        o.open(tab, o.row(tab, record), editor);
        if (tab == ListsPage::ustozlar) named<QTabWidget>(editor, "PageControl1")->setCurrentIndex(1);
        QSpinBox* box = named<QSpinBox>(editor, qPrintable(spin));
        const int stored = box->value();
        QLineEdit* text = box->findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "9");
        QCOMPARE(box->value(), 9);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->cleanText(), QString());
        if (ok == "Enter") {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QPushButton* button = named<QPushButton>(editor, "Button1");
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        QTRY_VERIFY(backTo(&o.d.mainWindow));
        QVERIFY(stored != 9);
        o.save();
        QCOMPARE(baytlar(o.path), original);
    }

    // The class editor shows what a class stores where the settings now offer less.
    void classEditorShowsStoredNumbersBeyondItsRanges() {
        Ochiq o(Edition::uz, chekkaHujjat(Edition::uz));
        QTRY_VERIFY(o.d.school.sinfsoni == 4);
        ClassEditor* e = o.d.windows.classEditor;
        struct Row { const char* sinf; int navbat, uquvchi, kam, kup; };
        for (const Row& r : {Row{"5-A", 0, 0, 0, 14}, Row{"5-B", 255, 100, 14, 0}, Row{"6-A", 2, 1, 10, 14},
                             Row{"7-A", 1, 30, 4, 6}}) {
            o.open(ListsPage::sinflar, o.row(ListsPage::sinflar, r.sinf), e);
            QCOMPARE(named<QSpinBox>(e, "SpinEdit4")->value(), r.navbat);
            QCOMPARE(named<QSpinBox>(e, "SpinEdit3")->value(), r.uquvchi);
            QCOMPARE(named<QSpinBox>(e, "SpinEdit1")->value(), r.kam);
            QCOMPARE(named<QSpinBox>(e, "SpinEdit2")->value(), r.kup);
            // A shift the school does not have can be changed to the one it has.
            QCOMPARE(named<QSpinBox>(e, "SpinEdit4")->isEnabled(), r.navbat != 1);
            named<QPushButton>(e, "Button2")->click();
            QTRY_VERIFY(backTo(&o.d.mainWindow));
        }
        // Once closed, a new class is offered the settings' ranges again.
        QCOMPARE(named<QSpinBox>(e, "SpinEdit4")->maximum(), 1);
        QVERIFY(!named<QSpinBox>(e, "SpinEdit4")->isEnabled());
        QCOMPARE(named<QSpinBox>(e, "SpinEdit2")->maximum(), 7);
        QCOMPARE(named<QSpinBox>(e, "SpinEdit3")->minimum(), 1);
    }

    void classesKeepTheirShiftAndLessonsWhenTheSettingsGoDown_data() { editionRows(); }
    void classesKeepTheirShiftAndLessonsWhenTheSettingsGoDown() {
        QFETCH(Edition, edition);
        const QByteArray original = baytlar(example);
        QVERIFY(!original.isEmpty());
        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        Dastur& d = o.d;
        const SettingsTexts& t = d.school.tx().settings;

        // One shift and five lessons per shift: the user hears of the classes beyond them.
        named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
        QVERIFY(waitsOver(&d.mainWindow, d.windows.settingsWindow));
        named<QSpinBox>(d.windows.settingsWindow, "SpinEdit1")->setValue(1);
        named<QSpinBox>(d.windows.settingsWindow, "SpinEdit2")->setValue(5);
        {
            BirXilJavoblar javob(d.school.tx().shell.tugmaOk);
            named<QPushButton>(d.windows.settingsWindow, "Button2")->click();
            QTRY_COMPARE(javob.matnlar.size(), 1);
            const QString x = javob.matnlar.front();
            const qsizetype navbat = x.indexOf(q(xabarTuzish(t.navbatiTashqari, "1")));
            const qsizetype darslar = x.indexOf(q(xabarTuzish(t.darslariTashqari, "5")));
            QVERIFY2(navbat >= 0 && darslar > navbat, qPrintable(x));
            const QString navbati = x.mid(navbat, darslar - navbat), darslari = x.mid(darslar);
            QVERIFY(navbati.contains("2-A") && navbati.contains("6-G") && !navbati.contains("5-A"));
            QVERIFY(darslari.contains("5-A") && darslari.contains("2-A") && !darslari.contains("1-A"));
        }
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(int(d.school.sozlamalar.navbatsoni), 1);

        // 2-A stays in shift 2 and 5-A keeps its seven lessons: shown, and stored by OK.
        ClassEditor* e = d.windows.classEditor;
        o.open(ListsPage::sinflar, o.row(ListsPage::sinflar, "2-A"), e);
        QCOMPARE(named<QSpinBox>(e, "SpinEdit4")->value(), 2);
        QCOMPARE(named<QSpinBox>(e, "SpinEdit2")->value(), 6);
        o.ok(e);
        o.open(ListsPage::sinflar, o.row(ListsPage::sinflar, "5-A"), e);
        QCOMPARE(named<QSpinBox>(e, "SpinEdit2")->value(), 7);
        QCOMPARE(named<QSpinBox>(e, "SpinEdit1")->value(), 5);
        o.ok(e);
        o.save();
        QList<QByteArray> lines = original.split('\n');
        lines[6] = "1\r";   // shifts
        lines[10] = "5\r";  // lessons per shift
        QCOMPARE(baytlar(o.path), lines.join('\n'));

        // Back to two shifts and seven lessons: nothing is beyond, nothing is said.
        named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
        QVERIFY(waitsOver(&d.mainWindow, d.windows.settingsWindow));
        named<QSpinBox>(d.windows.settingsWindow, "SpinEdit1")->setValue(2);
        named<QSpinBox>(d.windows.settingsWindow, "SpinEdit2")->setValue(7);
        {
            BirXilJavoblar javob(d.school.tx().shell.tugmaOk);
            named<QPushButton>(d.windows.settingsWindow, "Button2")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
            QVERIFY2(javob.matnlar.isEmpty(), qPrintable(javob.matnlar.join('|')));
        }
        o.save();
        QCOMPARE(baytlar(o.path), original);
    }
};

QTEST_MAIN(StoredNumbersTest)
#include "stored_numbers_test.moc"
