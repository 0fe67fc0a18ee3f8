// The lists page's commands and the subject editor, driven as the user drives them.
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "document_fixture.h"
#include "edition_rows.h"
#include "engine/document/document_reader.h"
#include "engine/samples/school_generator.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/widgets/pick_lists.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/subject_editor.h"
#include "ui/platform/platform.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// The application's style, counting the list cells it measures.
class MeasuringStyle : public QProxyStyle {
public:
    mutable int cellsMeasured = 0;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_ItemViewItem) ++cellsMeasured;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

// The class editor's picker, opened as the user opens it: Add on the classes tab, then
// the button beside the class names.
ClassNamePicker* sinflarniOch(Dastur& d) {
    ListsPage& p = *d.mainWindow.listsPage();
    named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::sinflar);
    named<QToolButton>(&p, "SpeedButton1")->click();
    ClassEditor* editor = d.windows.classEditor;
    if (!waitsOver(&d.mainWindow, editor)) return nullptr;
    editor->findChild<QToolButton*>("SpeedButton5")->click();
    ClassNamePicker* picker = d.windows.classNamePicker;
    return waitsOver(editor, picker) ? picker : nullptr;
}

QPoint markaz(QTableWidget* grid, int row, int column) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// What the user sees of one cell of the grid.
// The mouse moved, no button held, to the middle of a cell.
void ustidan(QTableWidget* grid, int row, int column) {
    const QPoint at = markaz(grid, row, column);
    QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
}

QImage kurinish(QTableWidget* grid, int row, int column) {
    const QImage all = grid->viewport()->grab().toImage();
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    return all.copy(r.adjusted(0, 0, -1, -1));  // without the grid line
}

// The example, with the values a row shows differently from the rest: a teacher without a
// main subject or own room and with two methodical days, a room in building 0.
QByteArray exampleWithEmptyReferences(Edition ed) {
    const QByteArray bytes = baytlar(QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt"));
    ReadResult r = jadvalniOqish(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), ed, {});
    if (!r.school) return {};
    School& s = *r.school;
    s.ustozbaza[1].asosiyfan = 0;
    s.ustozbaza[1].asosiyxona = 0;
    s.ustozbaza[2].jadval[2].uslubiykun = s.ustozbaza[2].jadval[5].uslubiykun = 1;
    s.xonabaza[1].bino = 0;
    return QByteArray::fromStdString(jadvalMatni(s));
}

QList<QStringList> rowsOf(QTreeWidget* list) {
    QList<QStringList> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList row;
        for (int c = 0; c < list->columnCount(); ++c) row << list->topLevelItem(i)->text(c);
        rows << row;
    }
    return rows;
}

}  // namespace

class ListsPageTest : public QObject {
    Q_OBJECT
private slots:
    // A read document's rows are the rows a refill writes, in every list and every column:
    // one builder makes both. A teacher's day names alone differ, joined by "," after
    // reading and by ", " in a refill.
    void rowsAfterReadingAreTheRowsOfARefill_data() { editionRows(); }
    void rowsAfterReadingAreTheRowsOfARefill() {
        QFETCH(Edition, edition);
        const QByteArray bytes = exampleWithEmptyReferences(edition);
        QVERIFY(!bytes.isEmpty());
        DasturNusxada o(edition, bytes);
        const School& s = o.d.school;
        QVERIFY(s.sinfsoni > 0);
        const std::pair<int, int> lists[] = {{ListsPage::sinflar, s.sinfsoni},
                                             {ListsPage::fanlar, s.fansoni},
                                             {ListsPage::xonalar, s.xonasoni},
                                             {ListsPage::ustozlar, s.ustozsoni}};
        for (auto [tab, count] : lists) {
            QTreeWidget* list = o.list(tab);
            const QList<QStringList> read = rowsOf(list);
            QCOMPARE(read.size(), count);
            o.d.mainWindow.refillList(tab);
            const QList<QStringList> refilled = rowsOf(list);
            QCOMPARE(refilled.size(), count);
            for (int r = 0; r < count; ++r) {
                QStringList expected = read[r];
                if (tab == ListsPage::ustozlar)
                    for (int c : {5, 6, 7}) expected[c].replace(QStringLiteral(","), QStringLiteral(", "));
                QCOMPARE(refilled[r], expected);
            }
        }
        // The edge rows show what a reader of the tables expects.
        const QStringList teacher = rowsOf(o.list(ListsPage::ustozlar))[0];
        QCOMPARE(teacher.mid(3, 2), (QStringList{QString(), QString()}));
        QCOMPARE(rowsOf(o.list(ListsPage::ustozlar))[1][7],
                 q(s.tx().qisqakunnomlari[2]) + ", " + q(s.tx().qisqakunnomlari[5]));
        QCOMPARE(rowsOf(o.list(ListsPage::xonalar))[0][3], QString());
    }

    void subjectEditorAddsEachNameWithItsShortName() {
        Dastur d;
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage();
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::fanlar);
        named<QToolButton>(&p, "SpeedButton1")->click();
        QVERIFY(waitsOver(&d.mainWindow, d.windows.subjectEditor));
        auto* edit = d.windows.subjectEditor->findChild<QLineEdit*>("Edit1");
        QTest::keyClicks(edit, "Fizika, Kimyo,  Biologiya");
        QCOMPARE(edit->text(), QString("Fizika, Kimyo, Biologiya"));  // no second space after a space
        BirXilJavoblar j(d.school.tx().shell.tugmaYuq);
        QTest::mouseClick(d.windows.subjectEditor->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(d.school.fansoni, 3);
        QCOMPARE(d.school.fanbaza[1].qisqanomi, std::string("Fizik"));
        QCOMPARE(d.school.fanbaza[2].qisqanomi, std::string("Kimyo"));
        QCOMPARE(d.school.fanbaza[3].qisqanomi, std::string("Biolo"));
        QCOMPARE(ustun(named<QTreeWidget>(&p, "fanlist"), 1), (QStringList{"Fizika", "Kimyo", "Biologiya"}));
        QCOMPARE(ustun(named<QTreeWidget>(&p, "fanlist"), 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(j.matnlar, QStringList{q(d.school.tx().lists.yanaKiritasizmi)});
    }

    void subjectEditorRefusesADuplicateAndChangesARow() {
        Dastur d;
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage();
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::fanlar);
        named<QToolButton>(&p, "SpeedButton12")->click();  // the catalogue, on an empty table without a question
        QCOMPARE(d.school.fansoni, 27);
        QCOMPARE(named<QTreeWidget>(&p, "fanlist")->topLevelItemCount(), 27);
        named<QTreeWidget>(&p, "fanlist")->setCurrentItem(named<QTreeWidget>(&p, "fanlist")->topLevelItem(13));  // Fizika
        named<QToolButton>(&p, "SpeedButton3")->click();
        QVERIFY(waitsOver(&d.mainWindow, d.windows.subjectEditor));
        auto* edit = d.windows.subjectEditor->findChild<QLineEdit*>("Edit1");
        QCOMPARE(edit->text(), QString("Fizika"));
        edit->setText("KIMYO");
        {
            BirXilJavoblar j(d.school.tx().shell.tugmaOk);
            QTest::mouseClick(d.windows.subjectEditor->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            QTRY_COMPARE(j.matnlar.size(), 1);
            QCOMPARE(j.matnlar[0], QString("\"KIMYO\" bu fan  takroran kiritilmoqda. Iltimos tekshiring."));
        }
        QVERIFY(d.windows.subjectEditor->isVisible());
        // A name longer than the document keeps is refused, not stored cut.
        edit->setText("Fizika va astronomiya");
        {
            BirXilJavoblar j(d.school.tx().shell.tugmaOk);
            QTest::mouseClick(d.windows.subjectEditor->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            QTRY_COMPARE(j.matnlar, QStringList{"\"Fizika va astronomiya\" nomi juda uzun: hujjatga 20 ta belgidan "
                                                "ortig'i yozilmaydi. Nomni qisqartiring."});
        }
        QCOMPARE(d.school.fanbaza[14].nomi, std::string("Fizika"));
        edit->setText("Fizika-astronomiya");
        QTest::mouseClick(d.windows.subjectEditor->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(d.school.fanbaza[14].nomi, std::string("Fizika-astronomiya"));
        QCOMPARE(named<QTreeWidget>(&p, "fanlist")->topLevelItem(13)->text(1), QString("Fizika-astronomiya"));
        // A second catalogue run asks first, then adds nothing but the renamed Fizika.
        BirXilJavoblar j(d.school.tx().shell.tugmaHa);
        named<QToolButton>(&p, "SpeedButton12")->click();
        QCOMPARE(d.school.fansoni, 28);
    }

    // Leaving a tab sorts its list by name and renumbers it; the rows the user had
    // selected, and the current one, stay so.
    void leavingATabSortsItsListKeepingTheSelectedRows() {
        Dastur d;
        d.school = kichikMaktab();
        ruyxatlarniTuldirish(d.mainWindow);
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage();
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        QTreeWidget* list = named<QTreeWidget>(&p, "ustozlist");
        QCOMPARE(ustun(list, 1), (QStringList{"Karimov A.B.", "aliyeva D.", "Vakant"}));
        QTreeWidgetItem* vakant = list->topLevelItem(2);
        QTreeWidgetItem* karimov = list->topLevelItem(0);
        list->setCurrentItem(karimov, 0, QItemSelectionModel::Select);
        list->setCurrentItem(vakant, 0, QItemSelectionModel::Select);
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::sinflar);
        QCOMPARE(ustun(list, 1), (QStringList{"aliyeva D.", "Karimov A.B.", "Vakant"}));
        QCOMPARE(ustun(list, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(list->currentItem(), vakant);
        QList<QTreeWidgetItem*> selected = list->selectedItems();
        std::sort(selected.begin(), selected.end(), [&](auto* a, auto* b) {
            return list->indexOfTopLevelItem(a) < list->indexOfTopLevelItem(b);
        });
        QCOMPARE(selected, (QList<QTreeWidgetItem*>{karimov, vakant}));
        // Every row is still there once, in the view as in the tree.
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->model()->index(1, 1).data().toString(), QString("Karimov A.B."));
    }

    void deletingRowsRefillsTheListAndRefusesWhatIsUsed() {
        Dastur d;
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage();
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        named<QToolButton>(&p, "SpeedButton43")->click();  // "Vakant", silently
        QCOMPARE(ustun(named<QTreeWidget>(&p, "ustozlist"), 1), QStringList{"Vakant"});
        QCOMPARE(d.school.vakantindeks, 1);
        {
            BirXilJavoblar j(d.school.tx().shell.tugmaOk);
            named<QToolButton>(&p, "SpeedButton43")->click();  // the second press is refused as a duplicate
            QTRY_COMPARE(j.matnlar.size(), 1);
        }
        QCOMPARE(d.school.ustozsoni, 1);
        named<QTreeWidget>(&p, "ustozlist")->topLevelItem(0)->setSelected(true);
        BirXilJavoblar j(d.school.tx().shell.tugmaHa);
        named<QToolButton>(&p, "SpeedButton2")->click();
        QCOMPARE(d.school.ustozsoni, 0);
        QCOMPARE(d.school.vakantindeks, 0);
        QCOMPARE(named<QTreeWidget>(&p, "ustozlist")->topLevelItemCount(), 0);
    }

    // Ctrl+A and Delete over a whole list ask a question that fits the screen, buttons
    // included: the names in order while they have room, then how many more of how many;
    // "No" keeps every record.
    void deleteQuestionFitsTheScreen_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("full");  // the full-capacity school, else the small one
        QTest::addColumn<bool>("cut");   // more names than the question has room for
        QTest::newRow("uz teachers, full") << Edition::uz << int(ListsPage::ustozlar) << true << true;
        QTest::newRow("ru pupils, full") << Edition::ru << int(ListsPage::uquvchilar) << true << true;
        QTest::newRow("ru classes, full") << Edition::ru << int(ListsPage::sinflar) << true << false;
        QTest::newRow("uz teachers, small") << Edition::uz << int(ListsPage::ustozlar) << false << false;
    }
    void deleteQuestionFitsTheScreen() {
        QFETCH(Edition, edition);
        QFETCH(int, tab);
        QFETCH(bool, full);
        QFETCH(bool, cut);
        QTemporaryDir dir;
        const QString path = dir.filePath("maktab.kvt");
        QVERIFY(hujjatYoz(full ? makeFullCapacitySchool(edition) : kichikMaktab(edition), path));
        DasturNusxada p(edition, baytlar(path));
        const Texts& tx = p.d.school.tx();
        QTreeWidget* list = p.list(tab);
        const int n = list->topLevelItemCount();
        QVERIFY(full ? n > 100 : n >= 2);
        QStringList rows;
        for (int i = 0; i < n; ++i) rows << list->topLevelItem(i)->text(1);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(list->selectedItems().size(), n);

        const School oldin = p.d.school;
        QString savol;
        QRect dialog, screen;
        QList<QRect> buttons;
        whenModal<MessageDialog>([&](MessageDialog* m) {
            savol = matni(m);
            dialog = m->frameGeometry();
            screen = m->screen()->availableGeometry();
            for (QPushButton* b : m->buttons()) buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            bos(m, tx.shell.tugmaYuq);
        });
        QTest::keyClick(list, Qt::Key_Delete);
        QTRY_VERIFY(!savol.isEmpty());
        QVERIFY2(screen.contains(dialog), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                         .arg(dialog.width()).arg(dialog.height()).arg(dialog.x()).arg(dialog.y())));
        QCOMPARE(buttons.size(), 2);
        for (const QRect& b : buttons) QVERIFY(screen.contains(b));

        // The names in row order, each whole, then the words for the rest and the question.
        QStringList lines = savol.split(QLatin1Char('\n'));
        QCOMPARE(lines.takeLast(), q(tx.lists.uchirishSavol));
        QString body = lines.join(QLatin1Char(' '));
        int shown = 0;
        while (shown < n && body.startsWith(rows[shown])) {
            body.remove(0, rows[shown].size());
            ++shown;
            if (body.startsWith(QLatin1Char(','))) body.remove(0, 2);
        }
        QCOMPARE(shown < n, cut);
        QVERIFY(shown >= 1);
        QCOMPARE(body, cut ? QLatin1Char(' ') + q(tx.lists.uchirishYana).arg(n - shown).arg(n) : QString());
        // A few names stay on the one line they always had.
        if (!full) QCOMPARE(savol, rows.join(", ") + "\n" + q(tx.lists.uchirishSavol));
        QVERIFY(p.d.school.sameData(oldin));
        QCOMPARE(p.d.school.uzgardi, 0);
    }

    void classPickerMarksTwoClassesAndOkAddsThem() {
        Dastur d;
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage();
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::sinflar);
        named<QToolButton>(&p, "SpeedButton1")->click();
        ClassEditor* editor = d.windows.classEditor;
        QVERIFY(waitsOver(&d.mainWindow, editor));
        editor->findChild<QToolButton*>("SpeedButton5")->click();
        ClassNamePicker* picker = d.windows.classNamePicker;
        QVERIFY(waitsOver(editor, picker));
        QTableWidget* grid = named<QTableWidget>(picker, "StringGrid1");
        for (int column : {1, 2})
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(5, column)).center());
        QCOMPARE(named<QLineEdit>(editor, "Memo1")->text(), QString("5A, 5B"));
        picker->findChild<QPushButton*>("Button1")->click();
        QTRY_VERIFY(waitsOver(&d.mainWindow, editor));
        BirXilJavoblar j(d.school.tx().shell.tugmaYuq);
        named<QPushButton>(editor, "Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(ustun(named<QTreeWidget>(&p, "sinflist"), 1), (QStringList{"5-A", "5-B"}));
        QCOMPARE(ustun(named<QTreeWidget>(&p, "sinflist"), 6), (QStringList{"1", "2"}));
        QCOMPARE(d.school.sinfsoni, 2);
        QCOMPARE(katakMatni(grid, 1, 5), QString("  "));  // now an existing class
    }

    // The whole grid shows at once, its marks are pictures, its cells hint their class
    // names, and each edition names its classes with its own letters, so a class the
    // document holds is found in its cell and never made a second time.
    void classPickerShowsEveryNameAndDrawsItsMarks() {
        for (Edition ed : {Edition::uz, Edition::ru}) {
            QTemporaryDir dir;
            School school = kichikMaktab(ed);
            const auto& harf = school.tx().lists.sinfHarflari;  // the letters the lists hold
            auto nomi = [&harf](int grade, int letter) { return QString::number(grade) + "-" + q(harf[letter]); };
            // 7-B, 5-A, 9-V and 1-R in the edition's own letters.
            school.sinfbaza[1].nomi = s(nomi(7, 2));
            school.sinfbaza[2].nomi = s(nomi(5, 1));
            school.sinfbaza[3].nomi = s(nomi(9, 3));
            school.sinfbaza[4].nomi = s(nomi(1, 15));
            // 2-G spelled with the other edition's letter, as a document of the other edition holds it.
            const Edition boshqa = ed == Edition::uz ? Edition::ru : Edition::uz;
            sinftype& g = school.sinfbaza[school.yangiSinf()];
            g = school.sinfbaza[4];
            g.nomi = "2-" + texts(boshqa).lists.sinfHarflari[4];
            const QString path = dir.filePath("maktab.kvt");
            QVERIFY(hujjatYoz(school, path));
            Dastur d(ed);
            d.boshlash({path});
            d.windows.platform.sounds.setFolder(QStringLiteral(ZENKORA_SOURCE_DIR "/media/Music"));
            d.windows.platform.sounds.setOn(true);
            QCOMPARE(d.school.sinfsoni, 5);
            ClassNamePicker* picker = sinflarniOch(d);
            QVERIFY(picker);
            QCOMPARE(QFileInfo(d.windows.platform.sounds.lastPlayed()).fileName(), Sounds::fileName(Sound::oynachiq));
            QTableWidget* grid = named<QTableWidget>(picker, "StringGrid1");
            ClassEditor* editor = d.windows.classEditor;

            // Fifteen letters and nine grades, every cell whole in sight.
            for (int c = 1; c <= 15; ++c) QCOMPARE(katakMatni(grid, c, 0), " " + q(harf[c]));
            for (int r = 0; r < 10; ++r)
                for (int c = 0; c < 16; ++c) {
                    const QRect cell = grid->visualRect(grid->model()->index(r, c));
                    QVERIFY2(grid->viewport()->rect().contains(cell), qPrintable(QString("%1,%2").arg(r).arg(c)));
                }
            QCOMPARE(katakMatni(grid, 1, 5), QString("  "));  // 5-A exists
            QCOMPARE(katakMatni(grid, 15, 1), QString("  "));  // 1-R exists
            QCOMPARE(katakMatni(grid, 4, 2), QString("  "));   // and 2-G, whichever letters spell it

            // The arrow keys walk the cells; the headings stay where they are.
            grid->setFocus();
            for (int i = 0; i < 20; ++i) QTest::keyClick(grid, Qt::Key_Right);
            for (int i = 0; i < 12; ++i) QTest::keyClick(grid, Qt::Key_Down);
            QCOMPARE(grid->currentRow(), 9);
            QCOMPARE(grid->currentColumn(), 15);
            QCOMPARE(grid->visualRect(grid->model()->index(0, 0)).topLeft(), QPoint(0, 0));
            QCOMPARE(grid->horizontalScrollBar()->value(), 0);
            QCOMPARE(grid->verticalScrollBar()->value(), 0);

            // The last letter can be pressed like the first; an existing class does not change.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, markaz(grid, 5, 15));
            QCOMPARE(QFileInfo(d.windows.platform.sounds.lastPlayed()).fileName(), Sounds::fileName(Sound::click));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, markaz(grid, 5, 1));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, markaz(grid, 2, 4));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, markaz(grid, 3, 2));
            QCOMPARE(katakMatni(grid, 1, 5), QString("  "));
            QCOMPARE(named<QLineEdit>(editor, "Memo1")->text(), "3" + q(harf[2]) + ", 5" + q(harf[15]));

            // The mouse over a cell makes it the current one, and its hint is its class name.
            ustidan(grid, 6, 4);
            QCOMPARE(grid->currentRow(), 6);
            QCOMPARE(grid->currentColumn(), 4);
            ustidan(grid, 8, 8);
            QCOMPARE(grid->currentRow(), 8);
            QHelpEvent hint(QEvent::ToolTip, markaz(grid, 6, 4), grid->viewport()->mapToGlobal(markaz(grid, 6, 4)));
            QApplication::sendEvent(grid->viewport(), &hint);
            QTRY_COMPARE(QToolTip::text(), nomi(6, 4));

            // Chosen, existing and edited classes each have their own picture; an empty
            // cell has none. (The edited mark comes from the class editor's change mode.)
            katakniYoz(grid, 9, 9, QStringLiteral("   "));
            const QImage bush = kurinish(grid, 2, 2), tanlangan = kurinish(grid, 3, 2), mavjud = kurinish(grid, 5, 1),
                         taxrirda = kurinish(grid, 9, 9);
            QCOMPARE(kurinish(grid, 4, 4), bush);
            QCOMPARE(kurinish(grid, 5, 15), tanlangan);
            QCOMPARE(kurinish(grid, 7, 2), mavjud);
            QVERIFY(tanlangan != bush && mavjud != bush && taxrirda != bush);
            QVERIFY(tanlangan != mavjud && tanlangan != taxrirda && mavjud != taxrirda);
            katakniYoz(grid, 9, 9, QString());

            // Enter in the grid is OK; the editor makes the two chosen classes, spelled with
            // the edition's letters, beside the ones the document holds.
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Return);
            QTRY_VERIFY(waitsOver(&d.mainWindow, editor));
            QCOMPARE(QFileInfo(d.windows.platform.sounds.lastPlayed()).fileName(), Sounds::fileName(Sound::ciqish));
            BirXilJavoblar j(d.school.tx().shell.tugmaYuq);
            named<QPushButton>(editor, "Button1")->click();
            QTRY_VERIFY(backTo(&d.mainWindow));
            QCOMPARE(d.school.sinfsoni, 7);
            QCOMPARE(q(d.school.sinfbaza[6].nomi), nomi(3, 2));
            QCOMPARE(q(d.school.sinfbaza[7].nomi), nomi(5, 15));
            QCOMPARE(katakMatni(grid, 2, 3), QString("  "));
        }
    }

    void pupilEditorRefusesAtThePlannedCount() {
        Dastur d;
        d.boshlash();
        const int c = d.school.yangiSinf();
        d.school.sinfbaza[c].nomi = "5-A";
        d.school.sinfbaza[c].uquvchisoni = 2;
        d.mainWindow.refillList(ListsPage::sinflar);
        d.mainWindow.refillClassLists();
        ListsPage& p = *d.mainWindow.listsPage();
        named<QTabBar>(&p, "TabSet1")->setCurrentIndex(ListsPage::uquvchilar);
        named<QToolButton>(&p, "SpeedButton1")->click();
        PupilEditor* editor = d.windows.pupilEditor;
        QVERIFY(waitsOver(&d.mainWindow, editor));
        named<QComboBox>(editor, "ComboBox3")->setCurrentText("5-A");
        QTest::keyClicks(editor->findChild<QLineEdit*>("Edit1"), "Ali, Vali, Soli");
        BirXilJavoblar j(d.school.tx().shell.tugmaOk);
        editor->findChild<QPushButton*>("Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(d.school.sinfbaza[c].kiritilgansoni, 2);
        QCOMPARE(j.matnlar, QStringList{"5-A sinfdagi o'quvchilar soni belgilangan 2 tadan ortib ketdi.\nOrtiqchasini saqlash mumkin emas!"});  // the dialog shows one line break
        QCOMPARE(ustun(named<QTreeWidget>(&p, "uquvchilist"), 1), (QStringList{"Ali", "Vali"}));
    }

    // The columns sized to their texts follow every refill, yet a refill measures only
    // texts the list has not measured in its font: a school's lists are refilled after
    // every change, and measuring hundreds of rows again each time froze the window.
    void refillMeasuresOnlyNewTexts() {
        MeasuringStyle style;
        Dastur d;
        d.school = kichikMaktab();
        ruyxatlarniTuldirish(d.mainWindow);
        d.mainWindow.showPage(MainWindow::ruyxatlar);
        named<QTabBar>(d.mainWindow.listsPage(), "TabSet1")->setCurrentIndex(ListsPage::ustozlar);
        d.boshlash();
        QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow));
        QTreeWidget* list = named<QTreeWidget>(d.mainWindow.listsPage(), "ustozlist");
        list->setStyle(&style);
        auto nameColumn = [&] {
            QCoreApplication::processEvents();
            return list->header()->sectionSize(1);
        };
        const int width = nameColumn();
        QVERIFY(style.cellsMeasured > 0);

        style.cellsMeasured = 0;
        ruyxatlarniTuldirish(d.mainWindow);
        QCOMPARE(nameColumn(), width);
        QCOMPARE(style.cellsMeasured, 0);

        // Only the renamed teacher's name is new; its column widens to hold it.
        const QString longName = QStringLiteral("Abdurahmonova Dilnoza Rustamovna");
        d.school.ustozbaza[1].familiya = s(longName);
        ruyxatlarniTuldirish(d.mainWindow);
        QVERIFY(nameColumn() >= list->fontMetrics().horizontalAdvance(longName));
        QCOMPARE(style.cellsMeasured, 1);

        // Another font measures every text again, and the column follows it.
        QFont bigger = list->font();
        bigger.setPointSize(bigger.pointSize() + 6);
        list->setFont(bigger);
        QVERIFY(nameColumn() >= QFontMetrics(bigger).horizontalAdvance(longName));
        QVERIFY(style.cellsMeasured > 1);
        list->setStyle(nullptr);
    }
};

QTEST_MAIN(ListsPageTest)
#include "lists_page_test.moc"
