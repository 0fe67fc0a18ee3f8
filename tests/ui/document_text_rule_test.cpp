// The text fields take only what the document can hold: typed or pasted, shown, saved and
// read again, the text is the same.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "document_fixture.h"
#include "window_checks.h"
#include "engine/document/document_format.h"
#include "engine/document/document_reader.h"
#include "engine/school/school.h"
#include "ui/documents/document_commands.h"
#include "ui/settings/lesson_times_window.h"
#include "ui/mainwindow/main_window.h"
#include "ui/settings/settings_window.h"
#include "ui/mainwindow/window_set.h"

using namespace zenkora;

namespace {

QString belgiXabari(const School& s, const char* belgi) {
    return QString::fromStdString(xabarTuzish(s.tx().document.belgiSigmaydi, belgi));
}

// Types text one character at a time as a keyboard with that letter would: QTest's own
// key clicks know only ASCII.
void yoz(QWidget* w, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &release);
    }
}

}  // namespace

class DocumentTextRuleTest : public QObject {
    Q_OBJECT
private slots:
    void settingsFieldsTakeWhatTheDocumentHoldsAndItComesBack() {
        QTemporaryDir dir;
        School school;
        WindowSet w(school);
        // The window set's settings window, shown by itself: opened from the menu it is disabled
        // together with the main window it belongs to, and takes no keys.
        auto* form9 = w.settingsWindow;
        QVERIFY(form9);
        form9->show();
        QVERIFY(form9->isEnabled());
        auto* edit1 = form9->findChild<QLineEdit*>("Edit1");
        auto* edit2 = form9->findChild<QLineEdit*>("Edit2");
        auto* kind = form9->findChild<QComboBox*>("ComboBox1");
        QVERIFY(edit1 && edit2 && kind && kind->lineEdit());

        // Typed: the Uzbek apostrophe becomes the program's own '.
        yoz(edit1, QString::fromUtf8("O\u02BBzbekiston"));
        QCOMPARE(edit1->text(), QString("O'zbekiston"));

        // Typed: a letter code page 1251 does not have is refused, with a message naming it.
        yoz(edit2, QString::fromUtf8("Қ"));
        QCOMPARE(edit2->text(), QString());
        QTRY_COMPARE(QToolTip::text(), belgiXabari(school, "Қ"));

        // Pasted: a text holding a letter the document cannot hold is refused whole, with a
        // message the user answers; one it holds comes in, its apostrophes made plain.
        QApplication::clipboard()->setText(QString::fromUtf8("Ғузор \u2019tumani\u2019"));
        edit2->setFocus();
        {
            fixture::BirXilJavoblar j(school.tx().shell.tugmaOk);
            QTest::keyClick(edit2, Qt::Key_V, Qt::ControlModifier);
            QTRY_COMPARE(j.matnlar, QStringList{QString::fromStdString(xabarTuzish(school.tx().document.quyishRad, "Ғ"))});
        }
        QCOMPARE(edit2->text(), QString());
        QApplication::clipboard()->setText(QString::fromUtf8("G\u2018uzor \u2019tumani\u2019"));
        QTest::keyClick(edit2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit2->text(), QString("G'uzor 'tumani'"));

        // The editable kind box follows the same rule.
        kind->lineEdit()->clear();
        yoz(kind->lineEdit(), QString::fromUtf8("Shahar\u02BC"));
        QCOMPARE(kind->currentText(), QString("Shahar'"));

        form9->acceptSettings();
        QCOMPARE(school.sozlamalar.viloyatnomi, std::string("O'zbekiston"));

        // Saved and read again, what was shown is what comes back.
        school.jadvalfayli = dir.filePath("maktab.kvt").toStdString();
        QVERIFY(w.mainWindow->documentCommands().jadvalnisaqlash());
        ReadResult r = jadvalFayliniOqish(school.jadvalfayli, Edition::uz, SanaFormati{});
        QVERIFY(r.school);
        QCOMPARE(QString::fromStdString(r.school->sozlamalar.viloyatnomi), edit1->text());
        QCOMPARE(QString::fromStdString(r.school->sozlamalar.tumannomi), edit2->text());
        QCOMPARE(QString::fromStdString(r.school->sozlamalar.tumanturi), kind->currentText());
    }

    void periodTimeCellsTakeTheSameRule() {
        School school;
        WindowSet w(school);
        auto* form20 = w.lessonTimesWindow;
        QVERIFY(form20);
        QTableWidget* grid = named<QTableWidget>(form20, "StringGrid1");
        QWidget* editor =
            grid->itemDelegate()->createEditor(grid->viewport(), QStyleOptionViewItem(), grid->model()->index(0, LessonTimesWindow::vaqtUstuni));
        auto* line = qobject_cast<QLineEdit*>(editor);
        QVERIFY(line);
        yoz(line, QString::fromUtf8("8\u02BB00 😀"));
        QCOMPARE(line->text(), QString("8'00 "));
        delete editor;
    }
};

QTEST_MAIN(DocumentTextRuleTest)
#include "document_text_rule_test.moc"
