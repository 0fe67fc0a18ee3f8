// The search window as the user reaches it from the class timetable page: the accepted
// timetable's penalties, both search modes, Start, Stop, Accept and its question, closing,
// and what the accepted timetable becomes in the document.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "document_fixture.h"
#include "engine/builder/evaluation.h"
#include "engine/document/document_reader.h"
#include "engine/grid/placement.h"
#include "engine/load/lesson_index.h"
#include "engine/samples/school_generator.h"
#include "ui/builder/search_window.h"
#include "ui/grid/timetable_page.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "text_contrast.h"
#include "edition_rows.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

template <class T>
T* ctl(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qWarning("no control %s", name);
    return c;
}
QString matn(QWidget* w, const char* name) { return ctl<QLineEdit>(w, name)->text(); }
QString yorliq(QWidget* w, const char* name) { return ctl<QLabel>(w, name)->text(); }
void bosish(QWidget* w, const char* name) { QTest::mouseClick(ctl<QWidget>(w, name), Qt::LeftButton); }
bool korinadi(QWidget* w, const char* name) { return ctl<QWidget>(w, name)->isVisible(); }
QColor fon(QWidget* w, const char* name) { return ctl<QWidget>(w, name)->palette().color(QPalette::Base); }

const QColor qizil(255, 140, 140), yashil(140, 255, 140);

// The timetable value shown as "trial (accepted)": the two numbers.
std::pair<double, double> qiymatlar(const QString& t) {
    QString x = t;
    x.replace(QLatin1Char(','), QLatin1Char('.'));
    const int i = x.indexOf(QStringLiteral(" ("));
    return {x.left(i).toDouble(), x.mid(i + 2).chopped(1).toDouble()};
}

int sanoq(QWidget* w) { return yorliq(w, "StaticText2").toInt(); }

// Waits for the next tick of the window's timer of this name, Timer1 running the search and
// Timer2 the clock: what the window does on that tick is done when this returns.
bool nextTick(QWidget* w, const char* timer) {
    QSignalSpy tick(ctl<QTimer>(w, timer), &QTimer::timeout);
    return tick.wait(10000);
}

// A value as the window writes it: general format with the editions' decimal comma.
QString vergulli(double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

// One class, one teacher, one lesson of one weekly period placed on Tuesday: any trial puts
// it on Monday (the first slot a construction visits), where the heaviest-day rule for
// grades 1-7 counts it, so every trial is worse than the accepted timetable.
School seshanbaMaktabi(Edition ed = Edition::uz) {
    School s(ed);
    s.sozlamalar.ishkuni = 6;
    sinftype& c = s.sinfbaza[static_cast<std::size_t>(s.yangiSinf())];
    c.nomi = "5-A";
    c.navbat = 1;
    c.kunlikmin = 0;
    c.kunlikmax = 6;
    fantype& f = s.fanbaza[static_cast<std::size_t>(s.yangiFan())];
    f.nomi = "Matematika";
    f.murakkablik = 10;
    ustoztype& u = s.ustozbaza[static_cast<std::size_t>(s.yangiUstoz())];
    u.familiya = "Karimov A.B.";
    for (int d = 1; d <= ishKunlari; ++d)
        for (int p = 1; p <= soatlar; ++p) u.jadval[d].soatlar[p].toqish = u.jadval[d].soatlar[p].juftish = 1;
    darstype& dars = s.darsbaza[static_cast<std::size_t>(s.yangiDars())];
    dars.sinf = 1;
    dars.juftligi = s.tx().words.chiziq;
    dars.birvaqtda = 1;
    dars.guruhsoni = 1;
    dars.haftasoat[1] = 2;
    dars.guruhlar[1].ustoz = 1;
    dars.guruhlar[1].fan = 1;
    dars.guruhlar[1].urni = s.tx().words.chiziq;
    rebuildLessonLists(s);
    darsniquyish(s, 1, 1, 2, 1, 3);
    s.uzgardi = 0;
    return s;
}

}  // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    QString hujjat() const { return dir->filePath("maktab.kvt"); }

    // The program on this school's document, its main window shown.
    std::unique_ptr<Dastur> dastur(const School& s) {
        if (!hujjatYoz(s, hujjat())) return nullptr;
        auto p = std::make_unique<Dastur>(s.tx().edition);
        p->boshlash({hujjat()});
        if (!QTest::qWaitFor([&p] { return listsRefreshed(p->mainWindow); })) return nullptr;
        return p;
    }

    // Opens the search window as the user does: the class timetable page's launch button.
    static SearchWindow* ochish(Dastur& p) {
        QTest::mouseClick(named<QToolButton>(p.mainWindow.timetablePage(), "SpeedButton28"), Qt::LeftButton);
        return qobject_cast<SearchWindow*>(QApplication::activeModalWidget());
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    void opensWithTheAcceptedCountsAndValue_data() { editionRows(); }
    void opensWithTheAcceptedCountsAndValue() {
        QFETCH(Edition, edition);
        const Edition ed = edition;
        School ref = makeMidSizeSchool(ed);
        const jarimatype j = jadvalnibaholash(ref, ref.jarimalar);
        QVERIFY(j.sinfqolgan > 0);
        auto p = dastur(ref);
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("Form18"));
        QCOMPARE(w, p->windows.builderWindow);
        QVERIFY(waitsOver(&p->mainWindow, w));
        QVERIFY(!korinadi(w, "SpeedButton3"));

        const BuilderTexts& t = ref.tx().builder;
        QCOMPARE(ctl<QLabel>(w, "Panel2")->text(), q(t.ustaNomi));
        QCOMPARE(ctl<QToolButton>(w, "SpeedButton1")->text(), q(t.boshlash));
        QCOMPARE(ctl<QComboBox>(w, "ComboBox1")->currentText(),
                 ed == Edition::uz ? QString("Yaxshirog'i") : QString("Автомат"));
        QCOMPARE(yorliq(w, "Label1"), q(t.jarimaNomlari[1]));

        QCOMPARE(matn(w, "Edit1"), q(yarimSoatMatni(j.sinfqolgan)));
        QCOMPARE(matn(w, "Edit6"), q(yarimSoatMatni(j.ustozqolgan)));
        QCOMPARE(matn(w, "Edit3"), QString("0"));
        QCOMPARE(matn(w, "Edit4"), QString::number(j.sinfdarcha));
        QCOMPARE(matn(w, "Edit13"), QString::number(j.chegaralar));
        QCOMPARE(matn(w, "Edit14"), vergulli(-j.qiymat));
        QCOMPARE(matn(w, "Edit15"), q(t.jadvalTugallanmagan + yarimSoatMatni(j.sinfqolgan) + t.jadvalTugallanmaganOxiri));
        QCOMPARE(fon(w, "Edit15"), qizil);
        QCOMPARE(fon(w, "Edit1"), qizil);
        QCOMPARE(fon(w, "Edit3"), yashil);
    }

    // The mode box is a fixed list: letters typed into it choose the mode they begin, never
    // a text that is neither mode, so the search still stops at a better trial or puts it in.
    void typingIntoTheModeBoxChoosesAMode_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("mode");  // 0: stop at a better trial, 1: put each better trial in
        QTest::newRow("uz Av") << Edition::uz << "Av" << 1;
        QTest::newRow("uz Ya") << Edition::uz << "Ya" << 0;
        QTest::newRow("ru Лу") << Edition::ru << QString::fromUtf8("Лу") << 0;
        QTest::newRow("ru Ав") << Edition::ru << QString::fromUtf8("Ав") << 1;
    }
    void typingIntoTheModeBoxChoosesAMode() {
        QFETCH(Edition, edition);
        QFETCH(QString, typed);
        QFETCH(int, mode);
        auto p = dastur(makeMidSizeSchool(edition));
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        QComboBox* modes = ctl<QComboBox>(w, "ComboBox1");
        // Away from the mode typed, so that the letters have to change it.
        modes->setCurrentIndex(1 - mode);
        modes->setFocus();
        // One key a letter, carrying the letter as typed (keyClicks takes Latin letters only).
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, modes, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        QCOMPARE(modes->currentText(), q(p->school.tx().builder.rejimlar[static_cast<std::size_t>(mode)]));
        bosish(w, "SpeedButton1");
        if (mode == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
            QCOMPARE(w->searchCount(), 0);
            QCOMPARE(p->school.uzgardi, 0);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(p->school.uzgardi == 1, 30000);
            QVERIFY(w->searchCount() > 0);
        }
        bosish(w, "SpeedButton2");
        bosish(w, "Button1");
        QVERIFY(backTo(&p->mainWindow));
    }

    // The counts' frames are disabled only so they take no focus: their names and titles are
    // read, so each stands out from its ground at least 4.5:1.
    void countNamesAndGroupTitlesAreReadable() {
        auto p = dastur(makeMidSizeSchool());
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        QStringList names;
        for (int i = 1; i <= 13; ++i) names << QStringLiteral("Label%1").arg(i) << QStringLiteral("Edit%1").arg(i);
        names << "GroupBox1" << "GroupBox2" << "GroupBox3";
        for (const QString& name : names) {
            auto* x = w->findChild<QWidget*>(name);
            QVERIFY2(x, qPrintable(name));
            const double c = zenkora::test::textContrast(x);
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(name).arg(c, 0, 'f', 2)));
        }
        bosish(w, "Button1");
        QVERIFY(backTo(&p->mainWindow));
    }

    void yaxshirogiStopsAtTheFirstBetterTrialAndAcceptPutsItIn() {
        // A school with a half hour left, so the count shows its fraction.
        School ref = makeMidSizeSchool();
        for (uint64_t seed = 2; jadvalnibaholash(ref, ref.jarimalar).sinfqolgan % 2 == 0 && seed < 50; ++seed)
            ref = makeMidSizeSchool(Edition::uz, seed);
        const jarimatype oldin = jadvalnibaholash(ref, ref.jarimalar);
        QVERIFY(oldin.sinfqolgan % 2 == 1);
        auto p = dastur(ref);
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        QCOMPARE(matn(w, "Edit1"), q(yarimSoatMatni(oldin.sinfqolgan)));
        bosish(w, "SpeedButton1");
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        // The trial's line writes the accepted count as the opening did: the decimal comma
        // whatever the system's locale.
        QVERIFY2(matn(w, "Edit1").endsWith(" (" + q(yarimSoatMatni(oldin.sinfqolgan)) + ")"), qPrintable(matn(w, "Edit1")));
        QCOMPARE(w->searchCount(), 0);
        // Halted at the better trial, it no longer says it goes on improving.
        QCOMPARE(matn(w, "Edit15"), q(p->school.tx().builder.izlashToxtatildi));
        const auto [sinov, qabul] = qiymatlar(matn(w, "Edit14"));
        QVERIFY2(sinov > qabul, qPrintable(matn(w, "Edit14")));
        // It waits: the school still holds the accepted timetable.
        QCOMPARE(-jadvalnibaholash(p->school, p->school.jarimalar).qiymat, qabul);
        QCOMPARE(p->school.uzgardi, 0);
        const int n = sanoq(w);
        QVERIFY(nextTick(w, "Timer1"));
        QCOMPARE(sanoq(w), n);

        bosish(w, "SpeedButton3");
        QVERIFY(!korinadi(w, "SpeedButton3"));
        const jarimatype j = jadvalnibaholash(p->school, p->school.jarimalar);
        QCOMPARE(-j.qiymat, sinov);
        QCOMPARE(matn(w, "Edit14"), vergulli(-j.qiymat));
        QCOMPARE(matn(w, "Edit1"), q(yarimSoatMatni(j.sinfqolgan)));
        QCOMPARE(p->school.uzgardi, 1);
        QVERIFY(p->school.darsbaza[1].quyilgan[1] <= p->school.darsbaza[1].haftasoat[1]);

        bosish(w, "Button1");
        QVERIFY(!w->isVisible());
        QVERIFY(backTo(&p->mainWindow));
    }

    // The command row keeps every button in its place, Accept shown or not: a click where
    // Stop stood before the start never lands on Accept once the search has stopped itself,
    // and the status says when a trial has been put in.
    void commandButtonsKeepTheirPlaces_data() { editionRows(); }
    void commandButtonsKeepTheirPlaces() {
        QFETCH(Edition, edition);
        auto p = dastur(makeMidSizeSchool(edition));
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        const BuilderTexts& t = p->school.tx().builder;
        ctl<QComboBox>(w, "ComboBox1")->setCurrentText(q(t.rejimlar[0]));  // stops at a better trial
        const auto joylar = [w] {
            w->layout()->activate();  // a button shown or hidden lays the row out again
            QList<QRect> v;
            for (const char* name : {"ComboBox1", "SpeedButton1", "SpeedButton2", "SpeedButton3"})
                v << ctl<QWidget>(w, name)->geometry();
            return v;
        };
        const QList<QRect> boshida = joylar();
        const QPoint toxtatishJoyi = boshida[2].center();

        bosish(w, "SpeedButton1");
        QCOMPARE(joylar(), boshida);
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        QCOMPARE(w->searchCount(), 0);
        QCOMPARE(joylar(), boshida);

        const School oldin = p->school;
        QWidget* ostida = w->childAt(toxtatishJoyi);
        QVERIFY(ostida);
        QCOMPARE(ostida->objectName(), QString("SpeedButton2"));
        QTest::mouseClick(ostida, Qt::LeftButton, {}, ostida->mapFrom(w, toxtatishJoyi));
        QVERIFY(p->school.sameData(oldin));
        QCOMPARE(p->school.uzgardi, 0);
        QCOMPARE(matn(w, "Edit15"), q(t.izlashToxtatildi));
        QVERIFY(korinadi(w, "SpeedButton3"));  // the trial still waits

        bosish(w, "SpeedButton3");
        QCOMPARE(p->school.uzgardi, 1);
        QCOMPARE(joylar(), boshida);
        QCOMPARE(matn(w, "Edit15"), q(t.sinovQabulQilindi));
        bosish(w, "Button1");
        QVERIFY(backTo(&p->mainWindow));
    }

    void acceptingAWorseTrialAsksAndNoChangesNothing() {
        auto p = dastur(seshanbaMaktabi());
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        QCOMPARE(matn(w, "Edit15"), q(p->school.tx().builder.jadvalTuzilganOchilishda));
        QCOMPARE(fon(w, "Edit15"), yashil);
        bosish(w, "SpeedButton1");
        QTRY_VERIFY_WITH_TIMEOUT(sanoq(w) >= 3, 30000);
        QVERIFY(!korinadi(w, "SpeedButton3"));  // never better: the search goes on
        bosish(w, "SpeedButton2");
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        const auto [sinov, qabul] = qiymatlar(matn(w, "Edit14"));
        QVERIFY2(sinov < qabul, qPrintable(matn(w, "Edit14")));
        QCOMPARE(p->school.sinfbaza[1].jadval[2][1].toqdars[1], 1);

        QString savol;
        whenModal<MessageDialog>([&savol](MessageDialog* d) {
            savol = matni(d);
            bos(d, "     &Yo'q     ");
        });
        bosish(w, "SpeedButton3");
        QCOMPARE(savol, q(p->school.tx().builder.yomonrogiSavoli));
        QVERIFY(korinadi(w, "SpeedButton3"));
        QCOMPARE(p->school.sinfbaza[1].jadval[2][1].toqdars[1], 1);
        QCOMPARE(p->school.sinfbaza[1].jadval[1][1].toqdars[1], 0);
        QCOMPARE(p->school.uzgardi, 0);

        whenModal<MessageDialog>([](MessageDialog* d) { bos(d, "     &Ha     "); });
        bosish(w, "SpeedButton3");
        QVERIFY(!korinadi(w, "SpeedButton3"));
        QCOMPARE(p->school.sinfbaza[1].jadval[2][1].toqdars[1], 0);
        QCOMPARE(p->school.sinfbaza[1].jadval[1][1].toqdars[1], 1);
        QCOMPARE(p->school.ustozbaza[1].jadval[1].soatlar[1].toqdars, 1);
        QCOMPARE(p->school.uzgardi, 1);
        QCOMPARE(matn(w, "Edit14"), vergulli(sinov));
    }

    // The clock shows the time since Start, and a new Start counts from zero again.
    void clockCountsFromEachStart() {
        auto p = dastur(seshanbaMaktabi());
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        bosish(w, "SpeedButton1");
        QCOMPARE(yorliq(w, "StaticText1"), QString("00:00:00"));
        QTRY_VERIFY_WITH_TIMEOUT(yorliq(w, "StaticText1") != QString("00:00:00"), 5000);
        bosish(w, "SpeedButton2");
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        // Stopped, it keeps its time (a loaded machine may have let one more second pass
        // before the stop).
        const QString toxtaganda = yorliq(w, "StaticText1");
        QVERIFY(toxtaganda != QString("00:00:00"));
        QVERIFY(nextTick(w, "Timer2"));
        QCOMPARE(yorliq(w, "StaticText1"), toxtaganda);
        bosish(w, "SpeedButton1");
        QCOMPARE(yorliq(w, "StaticText1"), QString("00:00:00"));
    }

    // Stop says that the search has stopped, also once the construction under way has
    // finished; the next opening shows nothing of the last one's clock and count.
    void stopSaysSoAndAReopeningStartsAfresh_data() { editionRows(); }
    void stopSaysSoAndAReopeningStartsAfresh() {
        QFETCH(Edition, edition);
        auto p = dastur(seshanbaMaktabi(edition));
        QVERIFY(p);
        const BuilderTexts& t = p->school.tx().builder;
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        bosish(w, "SpeedButton1");
        QTRY_VERIFY_WITH_TIMEOUT(sanoq(w) >= 2 && yorliq(w, "StaticText1") != QString("00:00:00"), 30000);
        bosish(w, "SpeedButton2");
        QCOMPARE(matn(w, "Edit15"), q(t.izlashToxtatildi));
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        QCOMPARE(matn(w, "Edit15"), q(t.izlashToxtatildi));
        bosish(w, "Button1");
        QVERIFY(backTo(&p->mainWindow));

        w = ochish(*p);
        QVERIFY(w);
        QCOMPARE(yorliq(w, "StaticText1"), QString("00:00:00"));
        QCOMPARE(yorliq(w, "StaticText2"), QString());
        QCOMPARE(matn(w, "Edit15"), q(t.jadvalTuzilganOchilishda));
        QVERIFY(nextTick(w, "Timer2"));  // a clock tick while idle keeps the fresh time
        QCOMPARE(yorliq(w, "StaticText1"), QString("00:00:00"));
    }

    // Stop before any construction has finished leaves no trial to accept: accepting the
    // launch's empty trial grids would throw away every unlocked lesson.
    void stopBeforeAnyTrialOffersNothingToAccept() {
        auto p = dastur(seshanbaMaktabi());
        QVERIFY(p);
        const School s = p->school;
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        ctl<QToolButton>(w, "SpeedButton1")->click();
        ctl<QToolButton>(w, "SpeedButton2")->click();  // no tick in between
        QVERIFY(nextTick(w, "Timer1"));  // the tick that would take up a trial
        QVERIFY(!korinadi(w, "SpeedButton3"));
        QCOMPARE(yorliq(w, "StaticText2"), QString());
        QVERIFY(p->school.sameData(s));
    }

    void avtomatCommitsEveryBetterTrialAndGoesOnUntilStopped() {
        auto p = dastur(makeMidSizeSchool());
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        const double ochilishda = matn(w, "Edit14").toDouble();
        ctl<QComboBox>(w, "ComboBox1")->setCurrentText(QStringLiteral("Avtomat"));
        bosish(w, "SpeedButton1");
        QTRY_VERIFY_WITH_TIMEOUT(p->school.uzgardi == 1, 30000);
        const int n = sanoq(w);
        QTRY_VERIFY_WITH_TIMEOUT(sanoq(w) > n + 2, 30000);
        QVERIFY(w->searchCount() > 0);
        QVERIFY(!korinadi(w, "SpeedButton3"));
        // The accepted value in brackets is that of the last committed trial, and better.
        const double qabul = qiymatlar(matn(w, "Edit14")).second;
        QVERIFY(qabul > ochilishda);

        bosish(w, "SpeedButton2");
        QCOMPARE(w->searchCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);  // the last trial waits
        const int toxtaganda = sanoq(w);
        QVERIFY(nextTick(w, "Timer1"));
        QCOMPARE(sanoq(w), toxtaganda);

        // Closing drops the waiting trial.
        School oldin = p->school;
        bosish(w, "SpeedButton4");
        QVERIFY(!w->isVisible());
        QVERIFY(backTo(&p->mainWindow));
        QVERIFY(p->school.sameData(oldin));
    }

    void closingDropsAWaitingBetterTrial() {
        const School s = makeMidSizeSchool();
        auto p = dastur(s);
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        bosish(w, "SpeedButton1");
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(backTo(&p->mainWindow));
        QVERIFY(p->school.sameData(s));
        QCOMPARE(p->school.uzgardi, 0);
        // Its drawing buffer, megabytes on a large screen, goes back with the builder.
        QTRY_VERIFY(!w->backingStore());
        // Opened again, it starts from the accepted timetable.
        w = ochish(*p);
        QVERIFY(w);
        QVERIFY(!korinadi(w, "SpeedButton3"));
        QCOMPARE(matn(w, "Edit14"), vergulli(-jadvalnibaholash(p->school, p->school.jarimalar).qiymat));
    }

    void exitAsksToSaveAndTheDocumentKeepsTheAcceptedTimetable() {
        auto p = dastur(makeMidSizeSchool());
        QVERIFY(p);
        SearchWindow* w = ochish(*p);
        QVERIFY(w);
        bosish(w, "SpeedButton1");
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        bosish(w, "SpeedButton3");
        bosish(w, "Button1");
        const School qabul = p->school;

        named<QAction>(&p->mainWindow, "Chiqish1")->trigger();
        UnsavedChangesPrompt* prompt = p->hujjat().unsavedChangesPrompt();
        QVERIFY(prompt->isVisible());
        QTest::mouseClick(named<QToolButton>(prompt, "SpeedButton1"), Qt::LeftButton);
        QVERIFY(!p->mainWindow.isVisible());

        ReadResult r = jadvalFayliniOqish(hujjat().toStdString(), Edition::uz, SanaFormati{});
        QVERIFY(r.school);
        QVERIFY(r.school->sameData(qabul));
        QCOMPARE(jadvalnibaholash(*r.school, r.school->jarimalar).qiymat,
                 jadvalnibaholash(const_cast<School&>(qabul), qabul.jarimalar).qiymat);
    }

    // The example school reaches a timetable with nothing unplaced in the "Avtomat" mode.
    void avtomatCompletesTheExampleSchool() {
        QVERIFY(QFile::copy(QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt"), hujjat()));
        QFile::setPermissions(hujjat(), QFile::ReadOwner | QFile::WriteOwner);
        Dastur p;
        p.boshlash({hujjat()});
        QTRY_VERIFY(listsRefreshed(p.mainWindow));
        QVERIFY(p.school.sinfsoni > 0);
        SearchWindow* w = ochish(p);
        QVERIFY(w);
        const BuilderTexts& t = p.school.tx().builder;
        QVERIFY(matn(w, "Edit1") != QLatin1String("0"));
        ctl<QComboBox>(w, "ComboBox1")->setCurrentText(QStringLiteral("Avtomat"));
        bosish(w, "SpeedButton1");
        QTRY_VERIFY_WITH_TIMEOUT(jadvalnibaholash(p.school, p.school.jarimalar).sinfqolgan == 0, 60000);
        // The status follows the accepted timetable as soon as it is committed.
        QTRY_COMPARE_WITH_TIMEOUT(matn(w, "Edit15"), q(t.izlashdaTuzilgan), 30000);
        QCOMPARE(fon(w, "Edit15"), yashil);
        bosish(w, "SpeedButton2");
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        bosish(w, "Button1");
        QVERIFY(backTo(&p.mainWindow));
        for (int i = 1; i <= p.school.darssoni; ++i)
            for (int g = 1; g <= p.school.darsbaza[i].guruhsoni; ++g)
                QCOMPARE(p.school.darsbaza[i].quyilgan[g], p.school.darsbaza[i].haftasoat[g]);
    }

    // The event loop keeps turning while constructions of the largest school run, and Stop
    // lets the construction under way finish without starting another.
    void fullCapacitySchoolStaysResponsive() {
        Dastur p;
        p.school = makeFullCapacitySchool();
        p.boshlash();
        SearchWindow* w = ochish(p);
        QVERIFY(w);
        ctl<QComboBox>(w, "ComboBox1")->setCurrentText(QStringLiteral("Avtomat"));

        int uyg = 0;
        qint64 engUzun = 0;
        QElapsedTimer oraliq;
        QTimer zond;
        zond.setInterval(10);
        connect(&zond, &QTimer::timeout, [&] {
            if (oraliq.isValid()) engUzun = std::max(engUzun, oraliq.restart());
            else oraliq.start();
            ++uyg;
        });
        zond.start();
        bosish(w, "SpeedButton1");
        QTRY_VERIFY_WITH_TIMEOUT(sanoq(w) >= 4, 60000);
        bosish(w, "SpeedButton2");
        QElapsedTimer toxtash;
        toxtash.start();
        const int toxtaganda = sanoq(w);
        QTRY_VERIFY_WITH_TIMEOUT(korinadi(w, "SpeedButton3"), 30000);
        const qint64 toxtashVaqti = toxtash.elapsed();
        zond.stop();
        qInfo("full capacity: %d constructions, longest wait of the event loop %lld ms, %d turns; Stop took %lld ms",
              toxtaganda, engUzun, uyg, toxtashVaqti);
        QCOMPARE(sanoq(w), toxtaganda);
        // A construction on the window's thread would let the loop turn about once per
        // construction; on the worker it turns many times during each one.
        QVERIFY2(uyg > 3 * toxtaganda, qPrintable(QString::number(uyg)));
        QVERIFY2(engUzun < 2000, qPrintable(QString::number(engUzun)));
    }
};

QTEST_MAIN(SearchWindowTest)
#include "search_window_test.moc"
