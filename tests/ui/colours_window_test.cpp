/*
 * Checks the colours window, the list appearance and the settings window through the preferences
 * file they share: colours picked, restored or cancelled, a file of 17 values read back line by
 * line by each line's rule, short or faulty files reported with the failing line, and a failed
 * write that leaves the refresh idle. The Oynalar fixture points every window's preference writing
 * at one PreferencesFile in a temporary folder, so any OK or refresh lands in that file, and
 * fayldan reads it back as numbers. The last two tests build the whole WindowSet instead, to
 * follow fonts and colours to each page's lists and into the colour dialogs' custom slots.
 */
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QToolButton>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QTableWidget>
#include <QtTest>

#include "window_checks.h"
#include "engine/school/school.h"
#include "texts/preferences_file_texts.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/list_appearance.h"
#include "ui/settings/preferences_file.h"
#include "ui/settings/settings_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/lists_page.h"
#include "ui/load/load_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/substitutions/substitutions_page.h"
#include "ui/mainwindow/window_set.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/swatch_colours.h"

using namespace zenkora;

namespace {

// The colours window with the settings window, the lists and a preferences file in a
// folder of its own.
struct Oynalar {
    // Declared first, so the folder exists before the file path is set inside it and is removed
    // only after every window below has been destroyed.
    QTemporaryDir dir;
    School school;
    QWidget mainWindow;
    // Members are built in declaration order, and each later one takes the address of earlier
    // ones: the settings window takes school, the colours window takes it and lists, and fayl
    // takes all three.
    SettingsWindow settingsWindow{school};
    ListAppearance lists{&mainWindow};
    ColoursWindow coloursWindow{&settingsWindow, &lists};
    PreferencesFile fayl{&coloursWindow, &settingsWindow, &lists};
    // Every error the file reports is collected here instead of being shown, so tests can count
    // and compare them.
    QStringList xatolar;
    Oynalar() {
        fayl.yul = dir.filePath("Parametrlar.ini");
        fayl.xatoXabari = [this](const QString& x) { xatolar << x; };
        // All three writers call the same fayl.yozish, so an OK in any window writes the whole
        // file.
        coloursWindow.writePreferences = [this] { return fayl.yozish(); };
        lists.writePreferences = [this] { return fayl.yozish(); };
        settingsWindow.setPreferencesWriter([this] { return fayl.yozish(); });
    }
    // Replaces the file with one number per line, each ended by CRLF.
    void faylga(const QList<int>& qatorlar) {
        QFile f(fayl.yul);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int v : qatorlar) f.write(QByteArray::number(v) + "\r\n");
    }
    // Reads the file back as integers, skipping blank lines; trimmed drops the carriage return of
    // each CRLF line. A missing file gives an empty list, which the size checks then report.
    QList<int> fayldan() {
        QFile f(fayl.yul);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<int> r;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.trimmed().isEmpty()) r << l.trimmed().toInt();
        return r;
    }
};

// The baseline file of 17 entries: fileValuesApplyByTheirRules edits single entries of a copy, the
// short-file test writes its first five, and the missing-file test expects OK to write its first
// ten as they stand.
const QList<int> standartFayl = {16777215, 16053492, 9764756, 9737471, 9764756, 9737471,
                                 9764863,  16773120, 16759926, 45310,  8,       0,
                                 1,        2,        1,        1,        10};

}  // namespace

class ColoursWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aWhiteStateIsStoredAsNearWhite() {
        Oynalar o;
        o.coloursWindow.rangTanlash = [](const QColor&) { return std::optional<QColor>(Qt::white); };
        // rangTanla asks rangTanlash for the colour, so the replaced function answers in place of
        // a dialog.
        o.coloursWindow.rangTanla(6);
        QCOMPARE(o.coloursWindow.rang(6), QColor(254, 255, 255));
        // The background may stay pure white.
        o.lists.colourDialog = [](const QColor&) { return std::optional<QColor>(Qt::white); };
        // Slot 2 is chosen through the lists' colourDialog rather than rangTanlash, which is why
        // it needs its own replacement.
        o.coloursWindow.rangTanla(2);
        o.coloursWindow.acceptColours();
        const QList<int> q = o.fayldan();
        QCOMPARE(q.size(), 17);
        // After OK the first entry keeps the background's pure white while the fifth holds the
        // near-white state.
        QCOMPARE(q[0], 16777215);
        QCOMPARE(q[4], 16777214);
    }

    void standartThenCancelGivesBackTheColoursShown() {
        Oynalar o;
        o.coloursWindow.rangTanlash = [](const QColor&) { return std::optional<QColor>(QColor(10, 20, 30)); };
        o.coloursWindow.rangTanla(9);
        // Shown after the choice of colour 9, so that choice is part of what Cancel goes back to.
        o.coloursWindow.show();
        // Restoring the defaults changes only what the window shows until OK or Cancel.
        o.coloursWindow.restoreDefaultColours();
        QCOMPARE(o.coloursWindow.rang(9), QColor(0, 240, 255));
        QCOMPARE(o.coloursWindow.rang(3), QColor(244, 244, 244));
        o.coloursWindow.cancelColours();
        QVERIFY(!o.coloursWindow.isVisible());
        QCOMPARE(o.coloursWindow.rang(9), QColor(10, 20, 30));
        QCOMPARE(o.coloursWindow.rang(3), QColor(255, 255, 255));
        // Cancel writes nothing, so no file has appeared.
        QVERIFY(!QFile::exists(o.fayl.yul));
    }

    void fileValuesApplyByTheirRules() {
        Oynalar o;
        // Style 2 is chosen and applied first, so the invalid style 4 read later can be seen to
        // leave it unchanged.
        o.settingsWindow.chooseToolbarStyle(2);
        o.settingsWindow.nastroyka();
        QList<int> q = standartFayl;
        q[10] = 300;  // the low 8 bits: 44
        q[11] = 257;  // sounds: 1 modulo 256 is on
        q[12] = 4;    // no such toolbar style: the style stays
        q[13] = 257;  // page indicator: 1 modulo 256 is the top
        q[14] = 2;    // blinking: only 1 is on
        q[16] = 34;   // weeks of the load statement
        o.faylga(q);
        // The edited file reads without any error; each check below follows one of the edited
        // entries.
        QCOMPARE(o.fayl.uqish(), PreferencesFile::Natija::uqildi);
        QVERIFY(o.xatolar.isEmpty());
        QCOMPARE(o.lists.listFont.pointSize(), 44);
        QCOMPARE(o.coloursWindow.rang(11), QColor(254, 176, 0));
        QCOMPARE(o.settingsWindow.interfeys(), (InterfaceOptions{true, 2, true, false, true}));
        QVERIFY(o.settingsWindow.findChild<QRadioButton*>("RadioButton1")->isChecked());
        QCOMPARE(o.school.yuklamaXaftalari.xaftalar, 34);
        QCOMPARE(named<QSpinBox>(&o.settingsWindow, "SpinEdit20")->value(), 34);
        // Taking the load statement's weeks from the file does not mark the school as changed.
        QCOMPARE(o.school.uzgardi, uint8_t(0));
        // The whole file asks for the refresh, which writes the file again.
        QCOMPARE(named<QTimer>(&o.lists, "Timer1")->interval(), 1);
    }

    void aShortFileKeepsWhatWasReadBeforeItsEnd() {
        Oynalar o;
        o.faylga(standartFayl.mid(0, 5));
        QCOMPARE(o.fayl.uqish(), PreferencesFile::Natija::buzuq);
        QCOMPARE(o.xatolar.size(), 1);
        // It says which line and what is wrong there, as the document errors do.
        const PreferencesFileTexts& t = preferencesFileTexts(o.school.tx().edition);
        // The message is the edition's template filled with the native path, the line number 6 and
        // the end-of-file reason.
        QCOMPARE(o.xatolar[0], q(t.parametrlarXatosi).arg(QDir::toNativeSeparators(o.fayl.yul), "6", q(t.parametrlarTugadi)));
        QVERIFY(o.xatolar[0].contains(QStringLiteral("fayl kutilganidan oldin tugadi")));
        QCOMPARE(o.coloursWindow.rang(5), QColor(255, 148, 148));
        QCOMPARE(o.coloursWindow.rang(6), QColor(148, 255, 148));  // line 5, the last one there
        QCOMPARE(o.coloursWindow.rang(7), QColor(255, 255, 255));  // not read: the window's own
        // The interface lines come after the end, so the options stay at their defaults.
        QCOMPARE(o.settingsWindow.interfeys(), InterfaceOptions{});
        // A failed read asks for no refresh, so the timer keeps its idle interval.
        QCOMPARE(named<QTimer>(&o.lists, "Timer1")->interval(), ListAppearance::idleInterval);
    }

    void aLineThatIsNotANumberIsNamedWithItsFault() {
        Oynalar o;
        QFile f(o.fayl.yul);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The third line is not a number, while the two before it are.
        f.write("16777215\r\n16053492\r\nqizil\r\n");
        f.close();
        QCOMPARE(o.fayl.uqish(), PreferencesFile::Natija::buzuq);
        QCOMPARE(o.xatolar, QStringList{q(preferencesFileTexts(Edition::uz).parametrlarXatosi)
                                            .arg(QDir::toNativeSeparators(o.fayl.yul), "3",
                                                 q(preferencesFileTexts(Edition::uz).parametrSonEmas))});
    }

    void aMissingFileStartsSilentlyAndIsWrittenAtTheNextOk() {
        Oynalar o;
        // A missing file gives yuq with no message, and reading it creates nothing.
        QCOMPARE(o.fayl.uqish(), PreferencesFile::Natija::yuq);
        QVERIFY(o.xatolar.isEmpty());
        QVERIFY(!QFile::exists(o.fayl.yul));
        // The states show the "Standart" colours, not white; the list background stays white.
        for (int n = 2; n <= 11; ++n) QCOMPARE(o.coloursWindow.rang(n), standardSwatchColour(n));
        // Accepting the settings writes the file through the shared writer even though none
        // existed before.
        o.settingsWindow.findChild<QCheckBox*>("CheckBox1")->setChecked(true);
        o.settingsWindow.acceptSettings();
        const QList<int> q = o.fayldan();
        QCOMPARE(q.size(), 17);
        QCOMPARE(q.mid(0, 10), standartFayl.mid(0, 10));
        QCOMPARE(q[11], 1);
        QCOMPARE(q[12], 1);
        QCOMPARE(q[13], 2);
    }

    void theFileLivesWhereItCanBeWritten() {
        QTemporaryDir dastur, sozlama;
        // A program folder that exists and can be written holds the file; one that does not exist
        // sends it to the settings folder.
        QCOMPARE(parametrlarPapkasi(dastur.path(), sozlama.path()), dastur.path());
        const QString yuq = dastur.filePath("yo'q/papka");
        QCOMPARE(parametrlarPapkasi(yuq, sozlama.path()), sozlama.path());
    }

    void aWriteErrorLeavesTheRefreshIdle() {
        Oynalar o;
        // The path's parent is a plain file, so any write to it fails.
        o.fayl.yul = o.dir.filePath("Parametrlar.ini/ichida");  // a folder that is a file
        QFile band(o.dir.filePath("Parametrlar.ini"));
        QVERIFY(band.open(QIODevice::WriteOnly));
        band.close();
        // A requested refresh shortens the timer to 1; the failed write inside refresh reports an
        // error and puts the timer back to idle instead of leaving it to fire again.
        o.lists.requestRefresh(true, true);
        QCOMPARE(named<QTimer>(&o.lists, "Timer1")->interval(), 1);
        o.lists.refresh();
        QVERIFY(!o.xatolar.isEmpty());
        QCOMPARE(named<QTimer>(&o.lists, "Timer1")->interval(), ListAppearance::idleInterval);
        // OK in the colours window does not close over a file that was not written.
        o.coloursWindow.show();
        o.coloursWindow.acceptColours();
        // OK stays open because the file behind it could not be written.
        QVERIFY(o.coloursWindow.isVisible());
    }

    // The font from the menu and the background and stripes from the colours window reach a
    // list on every page, each list taking the parts of the font its page gives it; the
    // refresh writes the file.
    void listFontAndColoursReachEveryPage() {
        QTemporaryDir dir;
        School school;
        WindowSet w(school);
        w.splashWindow->stopTicks();
        // The window set builds its own preferences file; only its path is moved into the
        // temporary folder.
        w.preferences->yul = dir.filePath("Parametrlar.ini");
        ListAppearance* lists = w.mainWindow->listAppearance();
        QVERIFY(lists);
        MainWindow& m = *w.mainWindow;
        struct Case {
            QWidget* page;
            const char* name;
            bool colour, size, style;
        };
        // Each case says which parts of the list font its page takes: the font colour, the point
        // size and the bold style. Background, stripes and alternating rows are checked on every
        // list.
        const Case cases[] = {
            {m.listsPage(), "sinflist", true, true, true},       {m.listsPage(), "uquvchilist", true, true, true},
            {m.loadPage(), "syuk", true, true, true},            {m.loadPage(), "Tarifikatsiya", true, true, false},
            {m.loadPage(), "reja", true, false, false},          {m.timetablePage(), "sinfj", false, true, true},
            {m.timetablePage(), "ustozj", false, true, true},    {m.substitutionsPage(), "zamenlist", true, true, true},
        };
        std::vector<QFont> before;
        for (const Case& c : cases) before.push_back(named<QAbstractItemView>(c.page, c.name)->font());

        QFont f("DejaVu Sans");
        // Four points larger than the first list and bold, so every part a list takes differs from
        // what it had before.
        f.setPointSize(before[0].pointSize() + 4);
        f.setBold(true);
        lists->fontDialog = [f](const QFont&) { return std::optional<QFont>(f); };
        lists->fontColour = QColor(200, 0, 0);
        named<QAction>(&m, "Shrift1")->trigger();
        lists->colourDialog = [](const QColor&) { return std::optional<QColor>(QColor(10, 200, 10)); };
        w.coloursWindow->show();
        w.coloursWindow->rangTanla(ColoursWindow::birinchi);
        w.coloursWindow->setSwatchColour(3, QColor(1, 2, 3));
        w.coloursWindow->acceptColours();
        // Font and colours are applied on a later pass, so the checks wait until neither is still
        // pending.
        QTRY_VERIFY(!lists->fontPending && !lists->coloursPending);

        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            auto* view = named<QAbstractItemView>(c.page, c.name);
            const QFont shown = view->font();
            QCOMPARE(shown.pointSize(), c.size ? f.pointSize() : before[i].pointSize());
            QCOMPARE(shown.bold(), c.style ? true : before[i].bold());
            QCOMPARE(view->palette().color(QPalette::Text) == QColor(200, 0, 0), c.colour);
            QCOMPARE(view->palette().color(QPalette::Base), QColor(10, 200, 10));
            QCOMPARE(view->palette().color(QPalette::AlternateBase), QColor(1, 2, 3));
            QCOMPARE(view->alternatingRowColors(), w.settingsWindow->interfeys().shaxmat);
        }
        QCOMPARE(lists->appliedFontSize(), f.pointSize());
        QFile file(w.preferences->yul);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The eleventh line holds the applied font size, the same entry
        // fileValuesApplyByTheirRules reads as the list font's size.
        QCOMPARE(file.readAll().split('\n').value(10).trimmed().toInt(), f.pointSize());
    }

    // Every colour dialog the colours window opens, the main window's for the list
    // background and the window's own for a state, shows the program's custom colours,
    // whatever an earlier dialog left in those slots.
    void colourDialogsOpenWithTheProgramsCustomColours_data() {
        QTest::addColumn<QString>("chooser");
        QTest::newRow("list background") << "SpeedButton2";
        QTest::newRow("a state") << "SpeedButton6";
    }
    void colourDialogsOpenWithTheProgramsCustomColours() {
        QFETCH(QString, chooser);
        QTemporaryDir dir;
        School school;
        WindowSet w(school);
        w.preferences->yul = dir.filePath("Parametrlar.ini");
        w.splashWindow->stopTicks();
        w.mainWindow->show();
        w.mainWindow->activateWindow();
        // The Ctrl+R shortcut reaches the main window only once it is active.
        QVERIFY(QTest::qWaitFor([&w] { return QApplication::activeWindow() == w.mainWindow; }));
        QTest::keySequence(w.mainWindow, QKeySequence("Ctrl+R"));
        QVERIFY(w.coloursWindow->isVisible());
        // Every custom slot is blackened first, so a slot the program leaves unset shows black and
        // fails the comparison.
        for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::black);

        QList<QRgb> shown;
        // The zero-delay timer runs inside the modal dialog's event loop, reads its 16 slots and
        // rejects it; with no colour dialog open nothing is recorded and the comparison fails on
        // an empty list.
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Slots A..P across the dialog's two rows of eight; Qt numbers them down each column.
            for (int slot = 0; slot < 16; ++slot) shown << QColorDialog::customColor((slot % 8) * 2 + slot / 8).rgb();
            dialog->reject();
        });
        w.coloursWindow->findChild<QToolButton*>(chooser)->click();
        const QList<QRgb> expected = {
            qRgb(0, 0, 255),   qRgb(255, 255, 255), qRgb(128, 128, 255), qRgb(128, 64, 0),
            qRgb(255, 255, 128), qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255),
            qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(255, 128, 64),  qRgb(255, 255, 255),
            qRgb(255, 255, 255), qRgb(128, 128, 255), qRgb(255, 255, 255), qRgb(255, 255, 255)};
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(ColoursWindowTest)
#include "colours_window_test.moc"
