// The lists page's commands and the subject editor, driven as the user drives them.
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "document_fixture.h"
#include "ui/mainwindow/lists_filling.h"
#include "ui/mainwindow/pick_lists.h"
#include "ui/lists/class_editor.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/subject_editor.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

}  // namespace

class ListsPageTest : public QObject {
    Q_OBJECT
private slots:
    void subjectEditorAddsEachNameWithItsShortName() {
        Dastur d;
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage;
        p.TabSet1->setCurrentIndex(ListsPage::fanlar);
        p.SpeedButton1->click();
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
        QCOMPARE(ustun(p.fanlist, 1), (QStringList{"Fizika", "Kimyo", "Biologiya"}));
        QCOMPARE(ustun(p.fanlist, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(j.matnlar, QStringList{q(d.school.tx().lists.yanaKiritasizmi)});
    }

    void subjectEditorRefusesADuplicateAndChangesARow() {
        Dastur d;
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage;
        p.TabSet1->setCurrentIndex(ListsPage::fanlar);
        p.SpeedButton12->click();  // the catalogue, on an empty table without a question
        QCOMPARE(d.school.fansoni, 27);
        QCOMPARE(p.fanlist->topLevelItemCount(), 27);
        p.fanlist->setCurrentItem(p.fanlist->topLevelItem(13));  // Fizika
        p.SpeedButton3->click();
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
        edit->setText("Fizika va astronomiya");
        QTest::mouseClick(d.windows.subjectEditor->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(d.school.fanbaza[14].nomi, std::string("Fizika va astronomiy"));
        QCOMPARE(p.fanlist->topLevelItem(13)->text(1), QString("Fizika va astronomiy"));  // the cut name, as stored
        // A second catalogue run asks first, then adds nothing but the renamed Fizika.
        BirXilJavoblar j(d.school.tx().shell.tugmaHa);
        p.SpeedButton12->click();
        QCOMPARE(d.school.fansoni, 28);
    }

    // Leaving a tab sorts its list by name and renumbers it; the rows the user had
    // selected, and the current one, stay so.
    void leavingATabSortsItsListKeepingTheSelectedRows() {
        Dastur d;
        d.school = kichikMaktab();
        ruyxatlarniTuldirish(d.mainWindow);
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage;
        p.TabSet1->setCurrentIndex(ListsPage::ustozlar);
        QTreeWidget* list = p.ustozlist;
        QCOMPARE(ustun(list, 1), (QStringList{"Karimov A.B.", "aliyeva D.", "Vakant"}));
        QTreeWidgetItem* vakant = list->topLevelItem(2);
        QTreeWidgetItem* karimov = list->topLevelItem(0);
        list->setCurrentItem(karimov, 0, QItemSelectionModel::Select);
        list->setCurrentItem(vakant, 0, QItemSelectionModel::Select);
        p.TabSet1->setCurrentIndex(ListsPage::sinflar);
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
        ListsPage& p = *d.mainWindow.listsPage;
        p.TabSet1->setCurrentIndex(ListsPage::ustozlar);
        p.SpeedButton43->click();  // "Vakant", silently
        QCOMPARE(ustun(p.ustozlist, 1), QStringList{"Vakant"});
        QCOMPARE(d.school.vakantindeks, 1);
        {
            BirXilJavoblar j(d.school.tx().shell.tugmaOk);
            p.SpeedButton43->click();  // the second press is refused as a duplicate
            QTRY_COMPARE(j.matnlar.size(), 1);
        }
        QCOMPARE(d.school.ustozsoni, 1);
        p.ustozlist->topLevelItem(0)->setSelected(true);
        BirXilJavoblar j(d.school.tx().shell.tugmaHa);
        p.SpeedButton2->click();
        QCOMPARE(d.school.ustozsoni, 0);
        QCOMPARE(d.school.vakantindeks, 0);
        QCOMPARE(p.ustozlist->topLevelItemCount(), 0);
    }

    void classPickerMarksTwoClassesAndOkAddsThem() {
        Dastur d;
        d.boshlash();
        ListsPage& p = *d.mainWindow.listsPage;
        p.TabSet1->setCurrentIndex(ListsPage::sinflar);
        p.SpeedButton1->click();
        ClassEditor* editor = d.windows.classEditor;
        QVERIFY(waitsOver(&d.mainWindow, editor));
        editor->findChild<QToolButton*>("SpeedButton5")->click();
        ClassNamePicker* picker = d.windows.classNamePicker;
        QVERIFY(waitsOver(editor, picker));
        QTableWidget* grid = picker->StringGrid1;
        for (int column : {1, 2})
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(5, column)).center());
        QCOMPARE(editor->Memo1->text(), QString("5A, 5B"));
        picker->findChild<QPushButton*>("Button1")->click();
        QTRY_VERIFY(waitsOver(&d.mainWindow, editor));
        BirXilJavoblar j(d.school.tx().shell.tugmaYuq);
        editor->Button1->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(ustun(p.sinflist, 1), (QStringList{"5-A", "5-B"}));
        QCOMPARE(ustun(p.sinflist, 6), (QStringList{"1", "2"}));
        QCOMPARE(d.school.sinfsoni, 2);
        QCOMPARE(katakMatni(grid, 1, 5), QString("  "));  // now an existing class
    }

    void pupilEditorRefusesAtThePlannedCount() {
        Dastur d;
        d.boshlash();
        const int c = d.school.yangiSinf();
        d.school.sinfbaza[c].nomi = "5-A";
        d.school.sinfbaza[c].uquvchisoni = 2;
        d.mainWindow.ruyxatniQaytaTuldir(ListsPage::sinflar);
        d.mainWindow.sinflarnitarqatish();
        ListsPage& p = *d.mainWindow.listsPage;
        p.TabSet1->setCurrentIndex(ListsPage::uquvchilar);
        p.SpeedButton1->click();
        PupilEditor* editor = d.windows.pupilEditor;
        QVERIFY(waitsOver(&d.mainWindow, editor));
        editor->ComboBox3->setCurrentText("5-A");
        QTest::keyClicks(editor->findChild<QLineEdit*>("Edit1"), "Ali, Vali, Soli");
        BirXilJavoblar j(d.school.tx().shell.tugmaOk);
        editor->findChild<QPushButton*>("Button1")->click();
        QTRY_VERIFY(backTo(&d.mainWindow));
        QCOMPARE(d.school.sinfbaza[c].kiritilgansoni, 2);
        QCOMPARE(j.matnlar, QStringList{"5-A sinfdagi o'quvchilar soni belgilangan 2 tadan ortib ketdi.\nOrtiqchasini saqlash mumkin emas!"});  // the dialog shows one line break
        QCOMPARE(ustun(p.uquvchilist, 1), (QStringList{"Ali", "Vali"}));
    }
};

QTEST_MAIN(ListsPageTest)
#include "lists_page_test.moc"
