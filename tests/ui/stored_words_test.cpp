// Both editions open the same documents. A field picked from a fixed list of words shows
// the edition's own word wherever it is shown, and keeps the word the document holds until
// the user picks another: opening every editor on a record and pressing OK, then saving,
// writes the document back as it was.
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/document/cp1251.h"
#include "engine/document/document_reader.h"
#include "engine/school/edition_words.h"
#include "engine/school/fixed_text.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/room_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/settings/settings_window.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

const QString example = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");

// The example's Uzbek words and the Russian edition's words for the same items.
const std::vector<std::pair<std::string, std::string>> russianWords = {
    {"Oliy", "Высшее"},
    {"O'rta", "Среднее"},
    {"Erkak", "Мужской"},
    {"Ayol", "Женской"},
    {"Shaxar", "Город"},
    {"Gumanitar-filiolog", "Гуманитарно-филологический"},
    {"Gumanitar", "Гуманитарный"},
    {"Tabiiy-matematik", "Естественно-математический"},
    {"  Filologiya", "  Филология"},
    {"  Matematika", "  Математика"},
    {"  Ijtimoiy bilimlar", "  Обществознание"},
    {"  Tabiiy bilimlar", "  Естествознание"},
    {"  San'at", "  Искусство"},
    {"  Texnologiya", "  Технология"},
    {"  Sog'lomlashtirish", "  Физическая культура"},
};

void inRussian(std::string& word) {
    for (const auto& [uz, ru] : russianWords)
        if (word == uz) {
            word = ru;
            return;
        }
}

// The example as the Russian edition would have written it with its own words picked
// everywhere; "  Ma'naviyat" has no Russian item and stays.
QByteArray exampleInRussianWords() {
    const QByteArray bytes = baytlar(example);
    ReadResult r = jadvalniOqish(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), Edition::ru, {});
    if (!r.school) return {};
    School& s = *r.school;
    inRussian(s.sozlamalar.tumanturi);
    for (int t = 1; t <= s.ustozsoni; ++t) {
        inRussian(s.ustozbaza[t].jinsi);
        inRussian(s.ustozbaza[t].malumoti);
    }
    for (int f = 1; f <= s.fansoni; ++f) inRussian(s.fanbaza[f].soxasi);
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int p = 1; p <= s.sinfbaza[c].kiritilgansoni; ++p) inRussian(s.sinfbaza[c].uquvchilar[p].kimu);
    return QByteArray::fromStdString(jadvalMatni(s));
}

// The program on a copy of a document, and what these checks do in it.
struct Ochiq : DasturNusxada {
    using DasturNusxada::DasturNusxada;
    // The district kind the settings window shows, opened from the menu and closed again.
    QString districtKindShown() {
        named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
        if (!waitsOver(&d.mainWindow, d.windows.settingsWindow)) return QStringLiteral("(settings not shown)");
        const QString shown = named<QComboBox>(d.windows.settingsWindow, "ComboBox1")->currentText();
        d.windows.settingsWindow->close();
        return QTest::qWaitFor([this] { return backTo(&d.mainWindow); }) ? shown : QStringLiteral("(settings not closed)");
    }
    // Opens the editor on row `r` of the tab's list with the Change command and presses OK.
    void okOnRow(int tab, int r, QWidget* editor) {
        QVERIFY2(changeRow(&d.mainWindow, &page(), tab, r, editor), qPrintable(list(tab)->topLevelItem(r)->text(1)));
        named<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
    }
    // The pupils' list on each class in turn, chosen in the class box with the arrow keys:
    // they need no pause between classes, as a typed name does to start a new search.
    template <class Act>
    void forEveryClass(Act act) {
        QTreeWidget* pupils = list(ListsPage::uquvchilar);
        auto* classes = named<QComboBox>(&page(), "ComboBox1");
        for (int c = 0; c < classes->count(); ++c) {
            for (int step = classes->currentIndex(); step != c; step += step < c ? 1 : -1)
                QTest::keyClick(classes, step < c ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(classes->currentText(), classes->itemText(c));
            act(pupils);
        }
    }
};

// The example with every text of the records the editors open made longer than its field
// takes, and curly apostrophes the typing rule would turn into ', as documents made by
// other tools hold them.
QByteArray exampleWithLongTexts() {
    const QByteArray bytes = baytlar(example);
    ReadResult r = jadvalniOqish(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), Edition::uz, {});
    if (!r.school) return {};
    School& s = *r.school;
    s.sozlamalar.viloyatnomi += " (O\u2018zbekiston Respublikasi)";
    s.sozlamalar.direktornomi += " \u2019";
    for (int t = 1; t <= s.ustozsoni; ++t) {
        ustoztype& u = s.ustozbaza[t];
        if (vakantNomimi(u.familiya)) continue;
        u.familiya += " (o\u2018qituvchi)";
        u.lavozimi = "Oliy toifali o\u2018qituvchi, metodbirlashma rahbari";
        u.manzil = "Toshkent viloyati, Chirchiq shahri, Amir Temur ko\u2018chasi, 12-uy, 34-xonadon";
        u.uyraqami = "12-uy, 34-xonadon, 2-qavat";
        u.millati = "O\u2018zbek (Qoraqalpog\u2018iston)";
        u.uquvyurti = "Nizomiy nomidagi Toshkent davlat pedagogika universiteti";
        u.tamomlaganyili = "2000-yil iyun";
        u.uytelefon = "+998 70 123-45-67 (uy)";
        u.qultelefon = "+998 90 123-45-67 (shaxsiy)";
        u.elektronquti = "familiya.ism.sharif@maktab12.uz";
        u.tavsif.clear();
        while (u.tavsif.size() < 520) u.tavsif += "Tajribali o\u2018qituvchi, ";
    }
    for (int f = 1; f <= s.fansoni; ++f) {
        s.fanbaza[f].qisqanomi = fitText(s.fanbaza[f].nomi + " fani", 8);
        s.fanbaza[f].nomi += " (chuqurlashtirilgan)";
    }
    for (int x = 1; x <= s.xonasoni; ++x) s.xonabaza[x].nomi += " (2-bino, 3-qavat, chap qanot)";
    for (int c = 1; c <= s.sinfsoni; ++c)
        for (int p = 1; p <= s.sinfbaza[c].kiritilgansoni; ++p) {
            uquvchitype& q = s.sinfbaza[c].uquvchilar[p];
            q.familiya += " \u2014 Chirchiq shahar 12-maktab o\u2018quvchisi";
            q.tavsif = "A\u2019lochi, sport to\u2018garagi a\u2019zosi, olimpiada g\u2018olibi";
        }
    return QByteArray::fromStdString(jadvalMatni(s));
}

// Every editor opened on records and closed with OK unchanged, the settings and lesson
// times windows likewise, then the document saved.
void okEverywhereAndSave(Ochiq& o) {
    Dastur& d = o.d;
    QTRY_VERIFY(d.school.sinfsoni > 0);
    o.okOnRow(ListsPage::sinflar, 0, d.windows.classEditor);
    o.okOnRow(ListsPage::xonalar, 0, d.windows.roomEditor);
    for (int r = 0; r < d.school.fansoni; ++r) o.okOnRow(ListsPage::fanlar, r, d.windows.subjectEditor);
    for (int r = 0; r < d.school.ustozsoni; ++r) o.okOnRow(ListsPage::ustozlar, r, d.windows.teacherEditor);
    o.forEveryClass([&](QTreeWidget* pupils) {
        for (int r = 0; r < std::min(pupils->topLevelItemCount(), 4); ++r)
            o.okOnRow(ListsPage::uquvchilar, r, d.windows.pupilEditor);
    });
    named<QAction>(&d.mainWindow, "Sozlash2")->trigger();
    QVERIFY(waitsOver(&d.mainWindow, d.windows.settingsWindow));
    named<QPushButton>(d.windows.settingsWindow, "Button2")->click();
    QTRY_VERIFY(backTo(&d.mainWindow));
    named<QAction>(&d.mainWindow, "Vaqt1")->trigger();
    QVERIFY(waitsOver(&d.mainWindow, d.windows.lessonTimesWindow));
    named<QPushButton>(d.windows.lessonTimesWindow, "Button1")->click();
    QTRY_VERIFY(backTo(&d.mainWindow));
    d.school.uzgardi = 1;  // saved even where nothing counted as a change
    named<QAction>(&d.mainWindow, "Saqlash1")->trigger();
}

// The texts of a list's column that are not empty, once each.
QSet<QString> words(QTreeWidget* list, int column) {
    QSet<QString> v;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->text(column).isEmpty()) v << list->topLevelItem(i)->text(column);
    return v;
}

}  // namespace

class StoredWordsTest : public QObject {
    Q_OBJECT
private slots:
    void russianEditionShowsItsWordsAndKeepsTheUzbekDocument() {
        if (!editionChecked(Edition::ru)) QSKIP("checked in the Russian edition's run");
        const QByteArray original = baytlar(example);
        QVERIFY(!original.isEmpty());
        Ochiq o(Edition::ru, original);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        // Shown in the edition's words: the pupils' profiles and genders, the subjects' fields,
        // the teacher editor's education and gender, the settings' district kind.
        QSet<QString> profiles, genders;
        o.forEveryClass([&](QTreeWidget* pupils) {
            profiles += words(pupils, 3);
            genders += words(pupils, 5);
        });
        QCOMPARE(profiles, (QSet<QString>{"-", "Гуманитарно-филологический", "Гуманитарный", "Естественно-математический"}));
        QCOMPARE(genders, (QSet<QString>{"Мужской", "Женский"}));
        QVERIFY(words(o.list(ListsPage::fanlar), 3).contains("  Обществознание"));
        QVERIFY(!words(o.list(ListsPage::fanlar), 3).contains("  Ma'naviyat"));
        QVERIFY(words(o.list(ListsPage::fanlar), 3).contains("  Физическая культура"));
        QTreeWidget* teachers = o.list(ListsPage::ustozlar);
        teachers->setCurrentItem(teachers->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
        named<QToolButton>(&o.page(), "SpeedButton3")->click();
        TeacherEditor* e = o.d.windows.teacherEditor;
        QVERIFY(waitsOver(&o.d.mainWindow, e));
        QCOMPARE(named<QComboBox>(e, "ComboBox4")->currentText(), QString("Высшее"));
        QVERIFY(QStringList({"Мужской", "Женский"}).contains(named<QComboBox>(e, "ComboBox3")->currentText()));
        named<QPushButton>(e, "Button2")->click();
        QTRY_VERIFY(backTo(&o.d.mainWindow));
        QCOMPARE(o.districtKindShown(), QString("Город"));

        okEverywhereAndSave(o);
        QCOMPARE(baytlar(o.path), original);
    }

    void uzbekEditionShowsItsWordsAndKeepsTheRussianDocument() {
        if (!editionChecked(Edition::uz)) QSKIP("checked in the Uzbek edition's run");
        const QByteArray russian = exampleInRussianWords();
        QVERIFY(russian.contains(QByteArray::fromStdString(utf8ToCp1251("Гуманитарный"))));
        Ochiq o(Edition::uz, russian);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        QSet<QString> profiles;
        o.forEveryClass([&](QTreeWidget* pupils) { profiles += words(pupils, 3); });
        QCOMPARE(profiles, (QSet<QString>{"-", "Gumanitar-filiolog", "Gumanitar", "Tabiiy-matematik"}));
        QVERIFY(words(o.list(ListsPage::fanlar), 3).contains("  Sog'lomlashtirish"));
        QVERIFY(!words(o.list(ListsPage::fanlar), 3).contains("  Физическая культура"));
        QCOMPARE(o.districtKindShown(), QString("Shaxar"));

        okEverywhereAndSave(o);
        QCOMPARE(baytlar(o.path), russian);
    }

    // Another item picked is stored in the edition's own word.
    void anotherItemPickedIsStoredInTheEditionsWord() {
        if (!editionChecked(Edition::ru)) QSKIP("checked in the Russian edition's run");
        Ochiq o(Edition::ru, baytlar(example));
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        named<QAction>(&o.d.mainWindow, "Sozlash2")->trigger();
        SettingsWindow* w = o.d.windows.settingsWindow;
        QVERIFY(waitsOver(&o.d.mainWindow, w));
        auto* kind = named<QComboBox>(w, "ComboBox1");
        kind->setCurrentIndex(1);
        named<QPushButton>(w, "Button2")->click();
        QTRY_VERIFY(backTo(&o.d.mainWindow));
        QCOMPARE(o.d.school.sozlamalar.tumanturi, std::string("Район"));

        QTreeWidget* teachers = o.list(ListsPage::ustozlar);
        teachers->setCurrentItem(teachers->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
        named<QToolButton>(&o.page(), "SpeedButton3")->click();
        TeacherEditor* e = o.d.windows.teacherEditor;
        QVERIFY(waitsOver(&o.d.mainWindow, e));
        named<QComboBox>(e, "ComboBox4")->setCurrentIndex(2);
        named<QPushButton>(e, "Button1")->click();
        QTRY_VERIFY(backTo(&o.d.mainWindow));
        const int t = std::find_if(o.d.school.ustozbaza.begin() + 1, o.d.school.ustozbaza.end(),
                                   [&](const ustoztype& u) { return q(u.familiya) == teachers->topLevelItem(0)->text(1); }) -
                      o.d.school.ustozbaza.begin();
        QCOMPARE(o.d.school.ustozbaza[t].malumoti, std::string("Среднее"));
    }
    // A text longer than its field, or with characters the typing rule would change, is
    // shown whole and written back as the document holds it, in both editions.
    void textsLongerThanTheirFieldsAreShownAndKeptWhole_data() {
        QTest::addColumn<int>("edition");
        for (Edition ed : editionsOfThisRun()) QTest::newRow(ed == Edition::uz ? "uz" : "ru") << int(ed);
    }
    void textsLongerThanTheirFieldsAreShownAndKeptWhole() {
        QFETCH(int, edition);
        const QByteArray document = exampleWithLongTexts();
        QVERIFY(document.contains("2000-yil iyun"));
        Ochiq o(static_cast<Edition>(edition), document);
        QTRY_VERIFY(o.d.school.sinfsoni > 0);

        QTreeWidget* teachers = o.list(ListsPage::ustozlar);
        teachers->setCurrentItem(teachers->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
        named<QToolButton>(&o.page(), "SpeedButton3")->click();
        TeacherEditor* e = o.d.windows.teacherEditor;
        QVERIFY(waitsOver(&o.d.mainWindow, e));
        QCOMPARE(named<QLineEdit>(e, "Edit7")->text(), QString("2000-yil iyun"));
        QCOMPARE(named<QLineEdit>(e, "Edit2")->text(), QString("Oliy toifali o'qituvchi, metodbirlashma rahbari"));
        QCOMPARE(named<QLineEdit>(e, "Edit10")->text(), QString("familiya.ism.sharif@maktab12.uz"));
        named<QPushButton>(e, "Button2")->click();
        QTRY_VERIFY(backTo(&o.d.mainWindow));

        QTreeWidget* subjects = o.list(ListsPage::fanlar);
        subjects->setCurrentItem(subjects->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
        named<QToolButton>(&o.page(), "SpeedButton3")->click();
        QVERIFY(waitsOver(&o.d.mainWindow, o.d.windows.subjectEditor));
        const QString name = named<QLineEdit>(o.d.windows.subjectEditor, "Edit1")->text();
        QVERIFY2(name.endsWith(" (chuqurlashtirilgan)"), qPrintable(name));
        QCOMPARE(named<QLineEdit>(o.d.windows.subjectEditor, "Edit2")->text().size(), 8);
        named<QPushButton>(o.d.windows.subjectEditor, "Button2")->click();
        QTRY_VERIFY(backTo(&o.d.mainWindow));

        okEverywhereAndSave(o);
        QCOMPARE(baytlar(o.path), document);
    }
};

QTEST_MAIN(StoredWordsTest)
#include "stored_words_test.moc"
