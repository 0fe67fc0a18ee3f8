// The text fields take only what the document can hold: typed or pasted, shown, saved and
// read again, the text is the same.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "document_fixture.h"
#include "edition_rows.h"
#include "window_checks.h"
#include "engine/document/document_format.h"
#include "engine/document/document_reader.h"
#include "engine/school/school.h"
#include "ui/documents/document_commands.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/lists/subject_editor.h"
#include "ui/lists/teacher_editor.h"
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

// The note a text box shows under itself for a letter it did not take, in the box's window.
QLabel* belgiEslatmasi(const QWidget* box) { return box->window()->findChild<QLabel*>("refusalNote"); }

// A text box of the program opened as the user opens it, emptied, with the keys.
struct OchiqQuti {
    QWidget* window = nullptr;  // the window the box stands in
    QWidget* box = nullptr;     // the widget the keys go to
    std::function<QString()> text;
    QAbstractButton* close = nullptr;  // leaves the window without storing
};

// The boxes typed into as they stand; after them the lesson-times cell, whose editor opens
// only when a key starts the edit.
enum Quti { muassasaNomi, tumanTuri, fanNomlari, ruyxatQatorlari, ustozTavsifi, qutilarSoni, davrVaqti = qutilarSoni };
const char* const qutiNomlari[qutilarSoni + 1] = {"institution name", "district kind", "subject names", "list entry lines",
                                                  "teacher's description", "period time cell"};

OchiqQuti qutiniOch(fixture::Dastur& d, Quti quti) {
    OchiqQuti o;
    ListsPage& lists = *d.mainWindow.listsPage();
    auto qushish = [&](int tab, QDialog* editor) {
        named<QTabBar>(&lists, "TabSet1")->setCurrentIndex(tab);
        named<QToolButton>(&lists, "SpeedButton1")->click();
        return waitsOver(&d.mainWindow, editor) ? editor : nullptr;
    };
    // Both memo windows name their box and their leaving button alike.
    auto emptyMemo = [](OchiqQuti& o) {
        auto* memo = named<QPlainTextEdit>(o.window, "Memo1");
        memo->clear();
        o.box = memo;
        o.text = [memo] { return memo->toPlainText(); };
        o.close = named<QPushButton>(o.window, "Button2");
    };
    switch (quti) {
    case muassasaNomi:
    case tumanTuri: {
        named<QAction>(&d.mainWindow, "Sozlash2")->trigger();  // Sozlash → Parametrlar
        o.window = d.windows.settingsWindow;
        if (!waitsOver(&d.mainWindow, o.window)) return {};
        o.close = named<QToolButton>(o.window, "SpeedButton4");
        if (quti == muassasaNomi) {
            auto* line = named<QLineEdit>(o.window, "Edit3");
            line->clear();
            o.box = line;
            o.text = [line] { return line->text(); };
        } else {
            auto* combo = named<QComboBox>(o.window, "ComboBox1");
            combo->lineEdit()->clear();
            o.box = combo;
            o.text = [combo] { return combo->currentText(); };
        }
        break;
    }
    case fanNomlari:
    case ruyxatQatorlari: {
        QDialog* editor = qushish(ListsPage::fanlar, d.windows.subjectEditor);
        if (!editor) return {};
        if (quti == fanNomlari) {
            auto* line = named<QLineEdit>(editor, "Edit1");
            line->clear();
            o.window = editor;
            o.box = line;
            o.text = [line] { return line->text(); };
            o.close = named<QPushButton>(editor, "Button2");
            break;
        }
        named<QToolButton>(editor, "SpeedButton1")->click();
        o.window = d.windows.listEntryDialog;
        if (!waitsOver(editor, o.window)) return {};
        emptyMemo(o);
        break;
    }
    case ustozTavsifi: {
        o.window = qushish(ListsPage::ustozlar, d.windows.teacherEditor);
        if (!o.window) return {};
        named<QTabWidget>(o.window, "PageControl1")->setCurrentIndex(1);
        emptyMemo(o);
        break;
    }
    case davrVaqti: {
        named<QAction>(&d.mainWindow, "Vaqt1")->trigger();  // Sozlash → Vaqt (Ctrl+V)
        o.window = d.windows.lessonTimesWindow;
        if (!waitsOver(&d.mainWindow, o.window)) return {};
        auto* grid = named<QTableWidget>(o.window, "StringGrid1");
        grid->setCurrentCell(1, LessonTimesWindow::vaqtUstuni);  // period 2
        o.box = grid;
        o.text = [grid] { return grid->currentItem()->text(); };
        o.close = named<QPushButton>(o.window, "Button2");
        break;
    }
    }
    return o;
}

// What a text box shows and where its cursor and selection stand.
QString holati(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return QString("\"%1\", cursor %2, selected \"%3\"").arg(line->text()).arg(line->cursorPosition()).arg(line->selectedText());
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
        const QTextCursor c = memo->textCursor();
        return QString("\"%1\", cursor %2, selected \"%3\"").arg(memo->toPlainText()).arg(c.position()).arg(c.selectedText());
    }
    return QString("not a text box");
}

QString matni(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) return memo->toPlainText();
    return {};
}

// Where the refused letter is typed: with the cursor at the end, inside the last word, over
// the last word, over the whole text, or as the key that opens a cell's editor.
enum Joy { oxirida, suzIchida, suzUstida, hammasiUstida, tahrirBoshida, joylarSoni };
const char* const joyNomlari[joylarSoni] = {"at the end", "in a word", "over the last word", "over everything",
                                            "as the key that starts the edit"};

// What the saved document holds for a box: the field, or every name or description of the
// table a box adds to.
QStringList saqlangan(const School& s, Quti quti) {
    QStringList v;
    switch (quti) {
    case muassasaNomi: v << QString::fromStdString(s.sozlamalar.muassasanomi); break;
    case tumanTuri: v << QString::fromStdString(s.sozlamalar.tumanturi); break;
    case fanNomlari:
    case ruyxatQatorlari:
        for (int i = 1; i <= s.fansoni; ++i) v << QString::fromStdString(s.fanbaza[i].nomi);
        break;
    case ustozTavsifi:
        for (int i = 1; i <= s.ustozsoni; ++i) v << QString::fromStdString(s.ustozbaza[i].tavsif);
        break;
    case davrVaqti: v << QString::fromStdString(s.darsvaqtlari[2]); break;
    }
    return v;
}

// The box's window stores what the box shows, as its OK does.
void saqla(fixture::Dastur& d, const OchiqQuti& o, Quti quti) {
    switch (quti) {
    case muassasaNomi:
    case tumanTuri: named<QPushButton>(o.window, "Button2")->click(); break;
    case ruyxatQatorlari:
        named<QPushButton>(o.window, "Button1")->click();
        named<QPushButton>(d.windows.subjectEditor, "Button1")->click();
        break;
    case ustozTavsifi:
        named<QLineEdit>(o.window, "Edit1")->setText("Yangi U.");
        [[fallthrough]];
    case fanNomlari:
    case davrVaqti: named<QPushButton>(o.window, "Button1")->click(); break;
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

        // Typed: a letter code page 1251 does not have is refused, with a note naming it.
        yoz(edit2, QString::fromUtf8("Қ"));
        QCOMPARE(edit2->text(), QString());
        QTRY_VERIFY(belgiEslatmasi(edit2) && belgiEslatmasi(edit2)->isVisible());
        QCOMPARE(belgiEslatmasi(edit2)->text(), belgiXabari(school, "Қ"));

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

    // A typed letter the document cannot hold is not taken, and the box says so as loudly
    // as a refused paste: the platform's beep and a note under the box naming the letter.
    // The note takes no keys, so the typing goes on in the box, and it goes with the window.
    void aTypedLetterTheDocumentCannotHoldIsRefusedAloud_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("quti");
        QTest::addColumn<QString>("letter");
        for (Edition ed : editionsOfThisRun())
            for (int quti = 0; quti < qutilarSoni; ++quti)
                for (const char* letter : {"ș", "ă", "ö"})
                    QTest::addRow("%s, %s, %s", ed == Edition::uz ? "uz" : "ru", qutiNomlari[quti], letter)
                        << ed << quti << QString::fromUtf8(letter);
    }
    void aTypedLetterTheDocumentCannotHoldIsRefusedAloud() {
        QFETCH(Edition, edition);
        QFETCH(int, quti);
        QFETCH(QString, letter);
        fixture::Dastur d(edition);
        d.school = fixture::kichikMaktab(edition);
        d.boshlash();
        for (int tab = 0; tab < 4; ++tab) d.mainWindow.refillList(tab);
        d.mainWindow.refillClassLists();
        d.mainWindow.refillRoomLists();
        // Sounds on, from a folder without sound files: only the beep is heard.
        QTemporaryDir silence;
        Sounds& sounds = d.windows.platform.sounds;
        sounds.setFolder(silence.path());
        sounds.setOn(true);

        const OchiqQuti o = qutiniOch(d, static_cast<Quti>(quti));
        QVERIFY(o.box);
        o.box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), o.box);
        yoz(o.box, "Ab");
        const int beeps = sounds.beepsSounded();
        yoz(o.box, letter);
        QCOMPARE(o.text(), QString("Ab"));
        QCOMPARE(sounds.beepsSounded(), beeps + 1);
        QLabel* note = belgiEslatmasi(o.box);
        QVERIFY(note);
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->text(), belgiXabari(d.school, letter.toUtf8().constData()));
        // Whole, within the window, and not over the line being typed.
        QVERIFY(QRect(QPoint(), o.window->size()).contains(note->geometry()));
        const QRect needed = note->fontMetrics().boundingRect(note->contentsRect(), Qt::TextWordWrap, note->text());
        QVERIFY2(note->contentsRect().contains(needed), qPrintable(QString("%1x%2 in %3x%4").arg(needed.width()).arg(needed.height())
                                                                     .arg(note->contentsRect().width()).arg(note->contentsRect().height())));
        QRect typed(o.box->mapTo(o.window, QPoint()), o.box->size());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(o.box))
            typed = QRect(memo->viewport()->mapTo(o.window, QPoint(0, memo->cursorRect().top())),
                          QSize(memo->viewport()->width(), memo->cursorRect().height()));
        QVERIFY(!note->geometry().intersects(typed));
        QCOMPARE(boxesCovered(note).join(", "), QString());

        yoz(o.box, "c");
        QCOMPARE(o.text(), QString("Abc"));
        QCOMPARE(sounds.beepsSounded(), beeps + 1);
        QCOMPARE(QApplication::focusWidget(), o.box);

        o.close->click();
        QTRY_VERIFY(!o.window->isVisible());
        QVERIFY(!note->isVisibleTo(o.window));
    }

    // A letter the document cannot hold leaves the box exactly as it was before the key:
    // its text, cursor, selection and undo history; a cell whose edit it would start keeps
    // its text; an editable list completes nothing. What the user then stores is the text
    // the box showed.
    void aRefusedLetterLeavesTheBoxAsItWas_data() {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("quti");
        QTest::addColumn<int>("joy");
        for (Edition ed : editionsOfThisRun())
            for (int quti = 0; quti <= davrVaqti; ++quti)
                for (int joy = 0; joy < joylarSoni; ++joy)
                    if (joy != tahrirBoshida || quti == davrVaqti)
                        QTest::addRow("%s, %s, %s", ed == Edition::uz ? "uz" : "ru", qutiNomlari[quti], joyNomlari[joy])
                            << ed << quti << joy;
    }
    void aRefusedLetterLeavesTheBoxAsItWas() {
        QFETCH(Edition, edition);
        QFETCH(int, quti);
        QFETCH(int, joy);
        const char* const harflar[joylarSoni] = {"ö", "ă", "Ș", "ș", "ö"};
        const QString letter = QString::fromUtf8(harflar[joy]);
        QTemporaryDir dir;
        fixture::Dastur d(edition);
        d.school = fixture::kichikMaktab(edition);
        d.school.darsvaqtlari[2] = "08:50-09:35";
        d.boshlash();
        for (int tab = 0; tab < 4; ++tab) d.mainWindow.refillList(tab);

        OchiqQuti o = qutiniOch(d, static_cast<Quti>(quti));
        QVERIFY(o.box);
        // The text the box holds before the typing, with no undo history of its own.
        const QString bor = quti == davrVaqti ? QString("08:50-09:35") : quti == tumanTuri ? QString("Shaxar") : QString("Geometriya");
        if (auto* combo = qobject_cast<QComboBox*>(o.box)) combo->setEditText(bor);
        if (auto* line = qobject_cast<QLineEdit*>(o.box)) line->setText(bor);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(o.box)) memo->setPlainText(bor);
        o.box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), o.box);
        QWidget* grid = o.box;
        if (quti == davrVaqti) {
            QCOMPARE(o.text(), bor);
            if (joy == tahrirBoshida) {
                yoz(grid, letter);
            } else {
                QTest::keyClick(grid, Qt::Key_F2);
                QCOMPARE(grid->findChildren<QLineEdit*>().size(), 1);
                o.box = grid->findChild<QLineEdit*>();
                QTRY_COMPARE(QApplication::focusWidget(), o.box);
            }
        }
        if (joy != tahrirBoshida) {
            QTest::keyClick(o.box, Qt::Key_End);
            yoz(o.box, " Ab cd");
            QCOMPARE(matni(o.box), bor + " Ab cd");
            if (joy == suzIchida) QTest::keyClick(o.box, Qt::Key_Left);
            if (joy == suzUstida) QTest::keyClick(o.box, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
            if (joy == hammasiUstida) QTest::keyClick(o.box, Qt::Key_A, Qt::ControlModifier);
            const QString oldin = holati(o.box);
            yoz(o.box, letter);
            QCOMPARE(holati(o.box), oldin);
        } else {
            // The editor opened, the letter refused: the cell's text, whole and selected.
            QCOMPARE(grid->findChildren<QLineEdit*>().size(), 1);
            o.box = grid->findChild<QLineEdit*>();
            QCOMPARE(holati(o.box), QString("\"%1\", cursor %2, selected \"%1\"").arg(bor).arg(bor.size()));
        }
        QTRY_VERIFY(belgiEslatmasi(o.box) && belgiEslatmasi(o.box)->isVisible());
        QCOMPARE(belgiEslatmasi(o.box)->text(), belgiXabari(d.school, harflar[joy]));
        // Over no box the user may type into next: not the next line or row, not the next field.
        QCOMPARE(boxesCovered(belgiEslatmasi(o.box)).join(", "), QString());

        // Undo takes back the typing before the letter.
        QTest::keyClick(o.box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(matni(o.box), bor);
        if (quti == davrVaqti) {
            QTest::keyClick(o.box, Qt::Key_Return);
            QTRY_COMPARE(o.text(), bor);
        }
        {
            fixture::Javoblar boshqaYuq({d.school.tx().shell.tugmaYuq});  // "add more?" No
            saqla(d, o, static_cast<Quti>(quti));
            QTRY_VERIFY(!o.window->isVisible());
            QVERIFY2(boshqaYuq.matnlar.size() <= 1, qPrintable(boshqaYuq.matnlar.join(" | ")));
        }

        d.school.jadvalfayli = dir.filePath("maktab.kvt").toStdString();
        QVERIFY(d.hujjat().jadvalnisaqlash());
        ReadResult r = jadvalFayliniOqish(d.school.jadvalfayli, edition, SanaFormati{});
        QVERIFY(r.school);
        const QStringList kept = saqlangan(*r.school, static_cast<Quti>(quti));
        QVERIFY2(kept.contains(bor), qPrintable(kept.join(" | ")));
    }

    // A typed apostrophe form reaches the box as the plain ', as the key it is: Ctrl+Z takes it
    // back together with the typing around it, and the text before the typing stays.
    void aTypedApostropheIsUndoneAsAKey_data() {
        QTest::addColumn<int>("quti");
        for (int quti = 0; quti < qutilarSoni; ++quti) QTest::addRow("%s", qutiNomlari[quti]) << quti;
    }
    void aTypedApostropheIsUndoneAsAKey() {
        QFETCH(int, quti);
        fixture::Dastur d;
        d.school = fixture::kichikMaktab();
        d.boshlash();
        for (int tab = 0; tab < 4; ++tab) d.mainWindow.refillList(tab);
        const OchiqQuti o = qutiniOch(d, static_cast<Quti>(quti));
        QVERIFY(o.box);
        o.box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), o.box);
        yoz(o.box, "Toshkent");
        QTest::keyClick(o.box, Qt::Key_Z, Qt::ControlModifier);
        const QString bor = matni(o.box);  // what undo comes back to: the box before the typing
        QTest::keyClick(o.box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(matni(o.box), QString("Toshkent"));
        yoz(o.box, QString::fromUtf8(" Oʻzbek"));
        QCOMPARE(matni(o.box), QString("Toshkent O'zbek"));
        QTest::keyClick(o.box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(matni(o.box) == "Toshkent" || matni(o.box) == bor, qPrintable(matni(o.box)));
    }

    // A memo full to its capacity takes no key that would make it longer: the text stays
    // whole, its last letter too, and the cursor where it was.
    void aFullMemoTakesNoMoreKeys() {
        fixture::Dastur d;
        d.school = fixture::kichikMaktab();
        d.boshlash();
        const OchiqQuti o = qutiniOch(d, ustozTavsifi);
        QVERIFY(o.box);
        auto* memo = qobject_cast<QPlainTextEdit*>(o.box);
        QVERIFY(memo);
        memo->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), memo);
        yoz(memo, QString(499, QLatin1Char('a')));
        yoz(memo, "z");
        const QString full = QString(499, QLatin1Char('a')) + "z";
        QCOMPARE(memo->toPlainText(), full);
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Right);
        const QString oldin = holati(memo);
        yoz(memo, "b");
        QCOMPARE(holati(memo), oldin);
        // Over a selection the key replaces it, as in any box.
        QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
        yoz(memo, "b");
        QCOMPARE(memo->toPlainText(), "ab" + full.mid(2));
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), full);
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
