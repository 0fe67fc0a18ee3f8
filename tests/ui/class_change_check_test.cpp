// The class editor's OK takes lessons off the timetable only for what the user changed in
// it: a class that already has more pupils than a room it uses seats, or keeps a lesson in
// time it has closed, comes back from an untouched OK byte for byte. The confirmation says
// what changed, and the copy wizard, which copies rooms as they are, names the small ones.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "change_check_fixture.h"
#include "edition_rows.h"
#include "engine/grid/cells.h"
#include "engine/lists/classes.h"
#include "engine/lists/removal_list.h"
#include "ui/lists/class_editor.h"
#include "ui/load/copy_wizard.h"
#include "ui/load/load_page.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// Whether class `c` as stored has a room too small for it or a lesson in its closed time:
// measured from one pupil and every period open, the check finds something.
bool tuzatiladiganJoyiBor(const School& s, int c) {
    SinfMalumot bir;
    bir.uquvchisoni = 1;
    for (auto* hafta : {&bir.ish.toq, &bir.ish.juft})
        for (auto& kun : *hafta) kun.fill(true);
    return !sinfTasiri(s, c, bir, sinfSozlamalari(s, c)).bush();
}

struct Ochiq : SaqlanadiganNusxa {
    using SaqlanadiganNusxa::SaqlanadiganNusxa;
    ClassEditor* editor() { return d.windows.classEditor; }
    void open(const QString& sinf) {
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        const int r = ustun(list(ListsPage::sinflar), 1).indexOf(sinf);
        QVERIFY2(r >= 0 && changeRow(&d.mainWindow, &page(), ListsPage::sinflar, r, editor()), qPrintable(sinf));
    }
    // Enter in the names box, where the editor puts the focus when it opens.
    void enter() {
        QTest::keyClick(named<QLineEdit>(editor(), "Memo1"), Qt::Key_Return);
        QTRY_VERIFY(backTo(&d.mainWindow));
    }
};

}  // namespace

class ClassChangeCheckTest : public QObject {
    Q_OBJECT
private slots:
    // Three documents (the example with 1-A at 35 or 100 pupils, or with 1-A's
    // stored time closing Tuesday) and the full-capacity school with one class at 100 pupils
    // and another whose stored time closes a period where its lesson stands: every class
    // opened and closed with Enter, the document saves byte for byte.
    void untouchedOkKeepsEveryClassAsItStands_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("hujjat");
        for (auto [ed, nom] : {std::pair{Edition::uz, "uz"}, std::pair{Edition::ru, "ru"}})
            for (const char* h : {"1-A 35 pupils", "1-A 100 pupils", "1-A Tuesday closed", "full capacity"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(nom, h))) << ed << QString(h);
    }
    void untouchedOkKeepsEveryClassAsItStands() {
        QFETCH(Edition, edition);
        QFETCH(QString, hujjat);
        School s(edition);
        std::vector<int> tuzatiladigan;
        if (hujjat == "full capacity") {
            s = qurilganToliqMaktab(edition);
            s.sinfbaza[1].uquvchisoni = 100;
            // The first placed lesson of class 2 loses its period in the stored time.
            for (int kun = 1, topildi = 0; kun <= ishKunlari && !topildi; ++kun)
                for (int p = 1; p <= soatlar && !topildi; ++p)
                    if (s.sinfbaza[2].jadval[kun][p].toqsoni > 0) {
                        s.sinfbaza[2].jadval[kun][p].toqyopiq = 1;
                        topildi = 1;
                    }
            s.uzgardi = 0;
            tuzatiladigan = {1, 2};
        } else {
            s = namuna(edition);
            const int c = sinfTopish(s, "1-A");
            QVERIFY(c > 0);
            if (hujjat.contains("pupils")) s.sinfbaza[c].uquvchisoni = static_cast<uint8_t>(hujjat.split(' ')[1].toInt());
            if (hujjat.contains("Tuesday"))
                for (int p = 1; p <= soatlar; ++p) s.sinfbaza[c].jadval[2][p].toqyopiq = s.sinfbaza[c].jadval[2][p].juftyopiq = 1;
            tuzatiladigan = {c};
        }
        for (int c : tuzatiladigan) QVERIFY2(tuzatiladiganJoyiBor(s, c), s.sinfbaza[c].nomi.c_str());
        const QByteArray original = hujjatBaytlari(s);
        QVERIFY(!original.isEmpty());

        Ochiq o(edition, original);
        QTRY_VERIFY(o.d.school.sinfsoni == s.sinfsoni);
        Tasdiq t;
        for (int c = 1; c <= s.sinfsoni; ++c) {
            o.open(q(s.sinfbaza[c].nomi));
            o.enter();
            QVERIFY2(!t.soralgan(), qPrintable(q(s.sinfbaza[c].nomi) + ": " + t.ruyxat));
        }
        QCOMPARE(o.save(), original);
    }

    // What the user changed is what the confirmation names; in the Russian edition, whose
    // window has no heading, the list's first line says it.
    void theConfirmationNamesWhatChanged_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<bool>("uquvchiOshdi");
        QTest::addColumn<bool>("seshanbaYopildi");
        for (auto [ed, nom] : {std::pair{Edition::uz, "uz"}, std::pair{Edition::ru, "ru"}}) {
            QTest::newRow(qPrintable(QString("%1 pupils").arg(nom))) << ed << true << false;
            QTest::newRow(qPrintable(QString("%1 time").arg(nom))) << ed << false << true;
            QTest::newRow(qPrintable(QString("%1 both").arg(nom))) << ed << true << true;
        }
    }
    void theConfirmationNamesWhatChanged() {
        QFETCH(Edition, edition);
        QFETCH(bool, uquvchiOshdi);
        QFETCH(bool, seshanbaYopildi);
        Ochiq o(edition, baytlar(namunaYuli));
        QTRY_VERIFY(o.d.school.sinfsoni > 0);
        const ChangeConfirmationTexts& t = o.d.school.tx().changeConfirmation;
        ClassEditor* e = o.editor();
        o.open("1-A");
        if (uquvchiOshdi) named<QSpinBox>(e, "SpinEdit3")->setValue(100);
        if (seshanbaYopildi) {
            named<QToolButton>(e, "SpeedButton2")->click();  // the "not working" pencil
            for (const char* g : {"StringGrid2", "StringGrid3"}) {
                QTableWidget* grid = named<QTableWidget>(e, g);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
            }
        }
        Tasdiq tasdiq;
        o.enter();
        QVERIFY(tasdiq.soralgan());
        const std::string& sabab = uquvchiOshdi && seshanbaYopildi ? t.sinfIkkalasi
                                   : uquvchiOshdi                 ? t.sinfUquvchiOshdi
                                                                  : t.sinfVaqtYopildi;
        if (t.sarlavhaBor) {
            QCOMPARE(tasdiq.sinf, QString("1-A"));
            QCOMPARE(tasdiq.sabab, q(sabab));
        } else {
            const QString boshi = (q("1-A" + sabab)).trimmed() + "\n" + q(t.sinfSarlavhasi2) + "\n\n";
            QVERIFY2(tasdiq.ruyxat.startsWith(boshi), qPrintable(tasdiq.ruyxat));
        }
        // Each reason lists its own lines: attached rooms only for the pupils, and closing
        // Tuesday alone lists Tuesday's lessons and nothing else.
        QCOMPARE(tasdiq.ruyxat.contains(q(o.d.school.tx().lists.xonalarSarlavha1)), uquvchiOshdi);
        if (!uquvchiOshdi) {
            const QStringList qatorlar = tasdiq.ruyxat.split('\n');
            const auto& kunlar = o.d.school.tx().kunnomlari;
            int seshanba = 0;
            for (const QString& qator : qatorlar)
                for (int kun = 1; kun <= ishKunlari; ++kun)
                    if (qator.startsWith(q(kunlar[kun] + ", "))) {
                        QCOMPARE(kun, 2);
                        ++seshanba;
                    }
            QVERIFY(seshanba > 0);
        }
    }

    // A user's sequence: 8-A raised to 35 pupils, then 1-A's lessons copied into it with
    // their rooms of fewer seats; the wizard says which, and 8-A's untouched OK keeps them.
    void copiedSmallRoomsAreNamedAndAnUntouchedOkKeepsThem_data() { editionRows(); }
    void copiedSmallRoomsAreNamedAndAnUntouchedOkKeepsThem() {
        QFETCH(Edition, edition);
        Ochiq o(edition, baytlar(namunaYuli));
        Dastur& d = o.d;
        QTRY_VERIFY(d.school.sinfsoni > 0);
        const ShellTexts& sh = d.school.tx().shell;
        const int a1 = sinfTopish(d.school, "1-A"), a8 = sinfTopish(d.school, "8-A");
        QVERIFY(a1 > 0 && a8 > 0);

        o.open("8-A");
        named<QSpinBox>(o.editor(), "SpinEdit3")->setValue(35);
        {
            Tasdiq ha;  // whatever 8-A's own rooms lose to the raise, the user accepts
            o.enter();
        }
        QCOMPARE(int(d.school.sinfbaza[a8].uquvchisoni), 35);

        d.mainWindow.showPage(MainWindow::yuklamalar);
        LoadPage* load = d.mainWindow.loadPage();
        named<QTabBar>(load, "TabSet2")->setCurrentIndex(LoadPage::darslar);
        named<QComboBox>(load, "Comsinf")->setCurrentText("1-A");
        named<QToolButton>(load, "SpeedButton7")->click();
        CopyWizard* wiz = d.windows.copyWizard;
        QVERIFY(waitsOver(&d.mainWindow, wiz));
        QCOMPARE(named<QListWidget>(wiz, "ListBox1")->currentItem()->text(), QString("1-A"));
        named<QListWidget>(wiz, "CheckListBox1")->findItems("8-A", Qt::MatchExactly).first()->setCheckState(Qt::Checked);
        Javoblar j({sh.tugmaHa, sh.tugmaOk});
        QTest::mouseClick(named<QPushButton>(wiz, "Button1"), Qt::LeftButton);
        QTRY_COMPARE(j.matnlar.size(), 2);
        QTRY_VERIFY(backTo(&d.mainWindow));

        // The copies keep every room of 1-A's lessons; each group given a room of fewer
        // seats than 35 is named with that room.
        std::vector<std::pair<std::string, std::string>> kichik;  // teacher + subject, room
        int manbaXonalari = 0, nusxaXonalari = 0;
        for (int L = 1; L <= d.school.darssoni; ++L) {
            const darstype& dars = d.school.darsbaza[L];
            for (int g = 1; g <= guruhSoni(dars); ++g) {
                const guruhtype& gr = dars.guruhlar[g];
                if (dars.sinf == a1) manbaXonalari += gr.biriktirilgan;
                if (dars.sinf != a8) continue;
                nusxaXonalari += gr.biriktirilgan;
                for (int k = 1; k <= gr.biriktirilgan; ++k)
                    if (d.school.xonabaza[gr.xona[k]].joysoni < yaxlitBulish(35, guruhSoni(dars)))
                        kichik.push_back({d.school.ustozbaza[gr.ustoz].familiya + ", " + d.school.fanbaza[gr.fan].nomi,
                                          d.school.xonabaza[gr.xona[k]].nomi});
            }
        }
        QVERIFY(nusxaXonalari > 0);
        QCOMPARE(nusxaXonalari, manbaXonalari);
        QVERIFY(!kichik.empty());
        const QStringList qatorlar = j.matnlar[1].split('\n');
        QCOMPARE(qatorlar.front(), q(d.school.tx().loadWizards.kichikXonalar));
        for (const auto& [dars, xona] : kichik) {
            bool topildi = false;
            for (const QString& qator : qatorlar)
                topildi = topildi || (qator.startsWith("8-A") && qator.contains(q(", " + dars + ", ")) &&
                                      qator.contains(q(xona + d.school.tx().loadWizards.kichikXonaJoy)));
            QVERIFY2(topildi, qPrintable(q(dars + " / " + xona) + "\n" + j.matnlar[1]));
        }

        // 8-A's editor opened and closed with Enter keeps every copied room.
        const QByteArray oldin = o.save();
        o.open("8-A");
        Tasdiq t;
        o.enter();
        QVERIFY2(!t.soralgan(), qPrintable(t.ruyxat));
        QCOMPARE(o.save(), oldin);
    }
};

QTEST_MAIN(ClassChangeCheckTest)
#include "class_change_check_test.moc"
