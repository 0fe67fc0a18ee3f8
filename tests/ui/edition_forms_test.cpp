// Forms that must not follow the system's locale or the style's whims: the date pickers
// write dd.MM.yyyy with the edition's month names, and the long drop-downs open a list of
// fifteen rows that scrolls rather than a column running off the screen.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "document_fixture.h"
#include "engine/samples/school_generator.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/pupil_editor.h"
#include "ui/lists/teacher_editor.h"
#include "ui/load/load_page.h"
#include "ui/substitutions/substitution_editor.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

class EditionFormsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // The checks mean something only where the system speaks neither edition's language.
        QCOMPARE(QLocale::system().monthName(12), QString("December"));
    }

    void datePickersWriteTheEditionsForm_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("december");
        QTest::newRow("uz") << int(Edition::uz) << QLocale(QLocale::Uzbek, QLocale::LatinScript).standaloneMonthName(12);
        QTest::newRow("ru") << int(Edition::ru) << QString("декабрь");
    }
    void datePickersWriteTheEditionsForm() {
        QFETCH(int, edition);
        QFETCH(QString, december);
        QVERIFY(december != QLatin1String("December"));
        Dastur p(static_cast<Edition>(edition));
        p.boshlash();
        const std::pair<const char*, QDateEdit*> pickers[] = {
            {"teacher", p.windows.teacherEditor->findChild<QDateEdit*>("DateTimePicker1")},
            {"pupil", p.windows.pupilEditor->findChild<QDateEdit*>("DateTimePicker1")},
            {"substitution", p.windows.substitutionEditor->findChild<QDateEdit*>("DateTimePicker1")},
        };
        for (const auto& [name, picker] : pickers) {
            QVERIFY2(picker, name);
            picker->setDate(QDate(2026, 12, 14));
            QCOMPARE(picker->text(), QString("14.12.2026"));
            QCOMPARE(picker->displayFormat(), QString("dd.MM.yyyy"));
            // The month view is made only when the user first reaches the picker.
            QVERIFY2(!picker->findChild<QCalendarWidget*>(), name);
            picker->window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(picker->window()));
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
            QCalendarWidget* calendar = picker->calendarWidget();
            QVERIFY2(calendar, name);
            QTRY_VERIFY2(calendar->isVisible(), name);
            QCOMPARE(calendar->locale().standaloneMonthName(12).toLower(), december.toLower());
            QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
            QTest::keyClick(calendar, Qt::Key_Escape);
            QTRY_VERIFY2(!calendar->isVisible(), name);
            picker->window()->hide();
        }
    }

    void longDropDownsShowFifteenRowsAndScroll() {
        QTemporaryDir dir;
        const QString path = dir.filePath("maktab.kvt");
        QVERIFY(hujjatYoz(makeMidSizeSchool(), path));
        Dastur p;
        p.boshlash({path});
        QTRY_VERIFY(p.school.ustozsoni >= 60);
        TimetablePage* t = p.mainWindow.timetablePage();
        LoadPage* l = p.mainWindow.loadPage();
        const std::pair<const char*, QComboBox*> boxes[] = {
            {"classes", named<QComboBox>(t, "ComboBox4")}, {"teachers", named<QComboBox>(t, "ComboBox5")}, {"rooms", named<QComboBox>(t, "ComboBox8")},
            {"lesson classes", named<QComboBox>(l, "Comsinf")}, {"lesson teachers", named<QComboBox>(l, "Comustoz")},
        };
        p.mainWindow.resize(1200, 800);
        // One style serves every drop-down rather than a style (and its caches) per box.
        QCOMPARE(named<QComboBox>(t, "ComboBox8")->style(), named<QComboBox>(l, "Comsinf")->style());
        for (const auto& [name, box] : boxes) {
            QVERIFY2(box->count() > 20, name);
            QCOMPARE(box->maxVisibleItems(), 15);
            // As the style draws it: a list popup (not a menu over the box) of at most 15 rows.
            QCOMPARE(box->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, box), 0);
            box->window()->show();
            box->showPopup();
            QAbstractItemView* v = box->view();
            QTRY_VERIFY2(v->isVisible(), name);
            const int row = v->sizeHintForRow(0);
            QVERIFY(row > 0);
            QVERIFY2(v->viewport()->height() <= 15 * row + 2, qPrintable(QString("%1: %2 rows").arg(name).arg(v->viewport()->height() / double(row))));
            box->hidePopup();
        }
    }
};

QTEST_MAIN(EditionFormsTest)
#include "edition_forms_test.moc"
