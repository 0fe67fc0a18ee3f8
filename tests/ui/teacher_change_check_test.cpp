// The teacher editor's OK takes lessons off the timetable only for what the user changed
// in it: a teacher who keeps a lesson in time he has closed, or on his methodical day,
// comes back from an untouched OK byte for byte, and a change elsewhere lists only its
// own lessons.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "change_check_fixture.h"
#include "edition_rows.h"
#include "engine/lists/teachers.h"
#include "ui/lists/teacher_editor.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

struct Katak {
    int kun = 0, soat = 0;
};

// The first period, in day order, where teacher `t` has a lesson in the odd week.
Katak birinchiDarsi(const School& s, int t, int danKun = 1) {
    for (int kun = danKun; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat)
            if (s.ustozbaza[t].jadval[kun].soatlar[soat].toqdars != 0) return {kun, soat};
    return {};
}

// The teacher's stored time closes both halves of the period that holds his lesson.
void darsiniYopish(School& s, int t, Katak k) {
    soattype& x = s.ustozbaza[t].jadval[k.kun].soatlar[k.soat];
    x.toqish = x.juftish = 0;
}

// Whether teacher `t` as stored keeps a lesson in his closed time or on a methodical day:
// measured from every period working and no methodical day, the check finds something.
bool tuzatiladiganJoyiBor(const School& s, int t) {
    UstozMalumot doimIshlaydi;
    doimIshlaydi.ish = tuliqIshVaqti(ishKunlari);
    return !ustozTasiri(s, t, doimIshlaydi, ustozSozlamalari(s, t)).bush();
}

struct Ochiq : SaqlanadiganNusxa {
    using SaqlanadiganNusxa::SaqlanadiganNusxa;
    TeacherEditor* editor() { return d.windows.teacherEditor; }
    void open(const QString& ustoz) {
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        const int r = ustun(list(ListsPage::ustozlar), 1).indexOf(ustoz);
        QVERIFY2(r >= 0 && changeRow(&d.mainWindow, &page(), ListsPage::ustozlar, r, editor()), qPrintable(ustoz));
    }
    // Enter in the name box, where the editor puts the focus when it opens.
    void enter() {
        QTest::keyClick(named<QLineEdit>(editor(), "Edit1"), Qt::Key_Return);
        QTRY_VERIFY(backTo(&d.mainWindow));
    }
};

const char* const rustamov = "Rustamov A.A.";

}  // namespace

class TeacherChangeCheckTest : public QObject {
    Q_OBJECT
private slots:
    // The example as it is, the example with Rustamov A.A.'s stored time closing the period
    // of one of his lessons or his stored methodical day on a day he teaches, and the
    // full-capacity school with one teacher of each kind: every teacher opened and closed
    // with Enter, the document saves byte for byte. The full school, the longest walk, is a
    // test of its own.
    void untouchedOkKeepsEveryTeacherAsHeStands_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("hujjat");
        for (Edition ed : editionsOfThisRun())
            for (const char* h : {"example", "closed period", "methodical day"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(ed == Edition::uz ? "uz" : "ru", h))) << ed << QString(h);
    }
    void untouchedOkKeepsEveryTeacherAsHeStands() {
        QFETCH(Edition, edition);
        QFETCH(QString, hujjat);
        untouchedOkOnEveryTeacher(edition, hujjat);
    }
    void untouchedOkKeepsEveryTeacherOfAFullSchoolAsHeStands_data() { editionRows(); }
    void untouchedOkKeepsEveryTeacherOfAFullSchoolAsHeStands() {
        QFETCH(Edition, edition);
        untouchedOkOnEveryTeacher(edition, "full capacity");
    }

    // Rustamov A.A. keeps a lesson in his closed time; a methodical day ticked on another
    // day he teaches lists that day's lessons alone, and the confirmed OK leaves the old
    // lesson where it stands.
    void aNewMethodicalDayListsOnlyItsOwnDay_data() { editionRows(); }
    void aNewMethodicalDayListsOnlyItsOwnDay() {
        QFETCH(Edition, edition);
        School s = namuna(edition);
        const int t = ustozTakrori(s, rustamov);
        QVERIFY(t > 0);
        const Katak yopiq = birinchiDarsi(s, t);
        darsiniYopish(s, t, yopiq);
        const Katak boshqa = birinchiDarsi(s, t, yopiq.kun + 1);
        QVERIFY(boshqa.kun > 0);
        const int yopiqDars = s.ustozbaza[t].jadval[yopiq.kun].soatlar[yopiq.soat].toqdars;

        Ochiq o(edition, hujjatBaytlari(s));
        QTRY_VERIFY(o.d.school.ustozsoni == s.ustozsoni);
        o.open(rustamov);
        named<QCheckBox>(o.editor(), qPrintable(QString("CheckBox%1").arg(boshqa.kun)))->setChecked(true);
        Tasdiq tasdiq;
        o.enter();
        QVERIFY(tasdiq.soralgan());
        const auto& kunlar = o.d.school.tx().kunnomlari;
        int qatorlar = 0;
        for (const QString& qator : tasdiq.ruyxat.split('\n'))
            for (int kun = 1; kun <= ishKunlari; ++kun)
                if (qator.startsWith(q(kunlar[kun] + ", "))) {
                    QCOMPARE(kun, boshqa.kun);
                    ++qatorlar;
                }
        QVERIFY(qatorlar > 0);
        const ustoztype& u = o.d.school.ustozbaza[t];
        QCOMPARE(int(u.jadval[boshqa.kun].uslubiykun), 1);
        QCOMPARE(int(u.jadval[yopiq.kun].soatlar[yopiq.soat].toqdars), yopiqDars);
        for (int soat = 1; soat <= soatlar; ++soat) QCOMPARE(int(u.jadval[boshqa.kun].soatlar[soat].toqdars), 0);
    }

private:
    static void untouchedOkOnEveryTeacher(Edition edition, const QString& hujjat) {
        School s(edition);
        std::vector<int> tuzatiladigan;
        if (hujjat == "full capacity") {
            s = qurilganToliqMaktab(edition);
            darsiniYopish(s, 1, birinchiDarsi(s, 1));
            s.ustozbaza[2].jadval[birinchiDarsi(s, 2).kun].uslubiykun = 1;
            s.uzgardi = 0;
            tuzatiladigan = {1, 2};
        } else {
            s = namuna(edition);
            const int t = ustozTakrori(s, rustamov);
            QVERIFY(t > 0);
            if (hujjat == "closed period") darsiniYopish(s, t, birinchiDarsi(s, t, 3));
            if (hujjat == "methodical day") s.ustozbaza[t].jadval[birinchiDarsi(s, t, 4).kun].uslubiykun = 1;
            if (hujjat != "example") tuzatiladigan = {t};
        }
        for (int t : tuzatiladigan) QVERIFY2(tuzatiladiganJoyiBor(s, t), s.ustozbaza[t].familiya.c_str());
        const QByteArray original = hujjatBaytlari(s);
        QVERIFY(!original.isEmpty());

        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.ustozsoni == s.ustozsoni);
        Tasdiq t;
        for (int u = 1; u <= s.ustozsoni; ++u) {
            o.open(q(s.ustozbaza[u].familiya));
            o.enter();
            QVERIFY2(!t.soralgan(), qPrintable(q(s.ustozbaza[u].familiya) + ": " + t.ruyxat));
        }
        QCOMPARE(o.save(), original);
    }
};

QTEST_MAIN(TeacherChangeCheckTest)
#include "teacher_change_check_test.moc"
