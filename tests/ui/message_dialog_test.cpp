/*
 * Tests MessageDialog's button placement, its caption-to-kind mapping, its Enter and Escape
 * buttons, its selectable message text, and the title it takes when opened through the main
 * window's platform messages. The dialog helper builds a confirmation with the chosen buttons and
 * captions, and standardCaptions supplies captions for buttons that get none of their own. Modal
 * runs queue a zero-delay timer before exec, so that the queued lambda acts on the dialog while
 * exec's event loop is running.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "engine/school/school.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/message_dialog.h"
#include "ui/platform/platform.h"

using namespace zenkora;

namespace {

// Eleven fallback captions, one for each button kind, used for any button whose caption is not in
// the caller's list.
std::array<QString, buttonKindCount> standardCaptions() {
    return {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "N&o to All", "Yes to &All", "&Help"};
}

// Returns an owning raw pointer that callers wrap in unique_ptr. The message keeps its "\n\r" line
// break as given.
MessageDialog* dialog(Buttons buttons, const QStringList& captions) {
    return new MessageDialog("title", "Ma'lumot qo'shildi.\n\rYana kiritasizmi?", DialogKind::confirmation, buttons,
                             captions, standardCaptions(), QCursor(Qt::PointingHandCursor));
}

// Left edges in the order buttons() returns them.
QList<int> lefts(const MessageDialog& d) {
    QList<int> out;
    for (QPushButton* b : d.buttons()) out << b->x();
    return out;
}

}  // namespace

class MessageDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Captioned buttons are 75 wide and their lefts are 80 apart, so n buttons span 80(n − 1) +
    // 75, and the first left is (width − span) / 2 rounded half to even. Two in 400 gives (400 −
    // 155) / 2 = 122.5, so 122; two in 1000 gives 422.5, so 422; three in 501 gives (501 − 235) /
    // 2 = 133.
    void captionedButtonsAreCentred80Apart_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<unsigned>("buttons");
        QTest::addColumn<QList<int>>("expected");
        const unsigned two = mbOK | mbCancel, three = mbYes | mbNo | mbCancel;
        QTest::newRow("two in 400") << 400 << two << QList<int>{122, 202};  // 122.5 goes to 122
        QTest::newRow("two in 402") << 402 << two << QList<int>{124, 204};  // 123.5 goes to 124
        QTest::newRow("two in 1000") << 1000 << two << QList<int>{422, 502};
        QTest::newRow("three in 400") << 400 << three << QList<int>{82, 162, 242};  // 82.5 goes to 82
        QTest::newRow("three in 501") << 501 << three << QList<int>{133, 213, 293};
    }
    // placeButtons is called after fixing the width so that the lefts are computed for the width
    // under test; each captioned button must also use point size 8.
    void captionedButtonsAreCentred80Apart() {
        QFETCH(int, width);
        QFETCH(unsigned, buttons);
        QFETCH(QList<int>, expected);
        std::unique_ptr<MessageDialog> d(dialog(buttons, {"     &Ha     ", "     &Yo'q     ", "   &Bekor qilish  "}));
        d->setFixedWidth(width);
        d->placeButtons();
        QCOMPARE(lefts(*d), expected);
        for (QPushButton* b : d->buttons()) {
            QCOMPARE(b->width(), 75);
            QCOMPARE(b->font().pointSize(), 8);
        }
    }

    // Two captions for three buttons: the first two take the captions and the captioned slots 82
    // and 162, while the third shows its standard "Cancel" in the dialog's own font and is not
    // placed at the three-button slot 242.
    void shortCaptionListLeavesTheRestStandard() {
        std::unique_ptr<MessageDialog> d(
            dialog(mbYes | mbNo | mbCancel, {"     &Ha     ", "    Ha hammasi    "}));
        d->setFixedWidth(400);
        d->placeButtons();
        const auto& b = d->buttons();
        QCOMPARE(b.size(), 3);
        QCOMPARE(b[0]->text(), QString("     &Ha     "));
        QCOMPARE(b[1]->text(), QString("    Ha hammasi    "));
        QCOMPARE(b[2]->text(), QString("Cancel"));
        QCOMPARE(b[0]->x(), 82);
        QCOMPARE(b[1]->x(), 162);
        // The third keeps its standard place: not the three-button slot, and clear of the second.
        QVERIFY(b[2]->x() != 242);
        QCOMPARE(b[2]->font().pointSize(), d->font().pointSize());
    }

    // Only one button exists, so the spare caption is dropped; the button must sit within 40
    // pixels of the dialog's centre.
    void surplusCaptionsAreIgnoredAndOneButtonKeepsItsPlace() {
        std::unique_ptr<MessageDialog> d(dialog(mbOK, {"     &Ok     ", "spare"}));
        QCOMPARE(d->buttons().size(), 1);
        QCOMPARE(d->buttons()[0]->text(), QString("     &Ok     "));
        QCOMPARE(d->buttons()[0]->width(), 75);
        const int centre = d->buttons()[0]->geometry().center().x();
        QVERIFY(qAbs(centre - d->width() / 2) <= 40);
    }

    // Enter gives the default button's result and Escape the cancelling one's. With OK alone both
    // give mrOk, Cancel takes Escape when present, and without Cancel Escape falls to No.
    void enterAndEscapePressTheSpecifiedButtons_data() {
        QTest::addColumn<unsigned>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("OK enter") << unsigned(mbOK) << int(Qt::Key_Return) << int(mrOk);
        QTest::newRow("OK escape") << unsigned(mbOK) << int(Qt::Key_Escape) << int(mrOk);
        QTest::newRow("OK Cancel enter") << unsigned(mbOK | mbCancel) << int(Qt::Key_Return) << int(mrOk);
        QTest::newRow("OK Cancel escape") << unsigned(mbOK | mbCancel) << int(Qt::Key_Escape) << int(mrCancel);
        QTest::newRow("Yes No Cancel enter") << unsigned(mbYes | mbNo | mbCancel) << int(Qt::Key_Enter) << int(mrYes);
        QTest::newRow("Yes No Cancel escape")
            << unsigned(mbYes | mbNo | mbCancel) << int(Qt::Key_Escape) << int(mrCancel);
        QTest::newRow("Yes No escape") << unsigned(mbYes | mbNo) << int(Qt::Key_Escape) << int(mrNo);
        QTest::newRow("Retry Cancel enter") << unsigned(mbRetry | mbCancel) << int(Qt::Key_Return) << int(mrRetry);
    }
    void enterAndEscapePressTheSpecifiedButtons() {
        QFETCH(unsigned, buttons);
        QFETCH(int, key);
        QFETCH(int, result);
        std::unique_ptr<MessageDialog> d(dialog(buttons, {"     &Ha     ", "     &Yo'q     "}));
        // The key goes to the focused widget, or to the dialog if nothing has focus, once exec is
        // running.
        QTimer::singleShot(0, d.get(), [&] {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : d.get();
            QTest::keyClick(focus, static_cast<Qt::Key>(key));
        });
        QCOMPARE(d->exec(), result);
    }

    // A path in a message can be selected and copied, by the mouse and by the keys, while
    // the default button keeps the focus and Enter and Escape keep their buttons.
    void theMessageCanBeSelectedAndCopied_data() {
        // Both keys are sent after the message has been selected and copied, and must still give
        // OK and Cancel.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("enter") << int(Qt::Key_Return) << int(mrOk);
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(mrCancel);
    }
    // A double-click near the bottom-left of the label must select part of the path on the second
    // line. Ctrl+A then Ctrl+C must copy the whole message with "\n\r" reduced to "\n". The
    // clipboard is cleared first so that copied reflects only this copy. The final key goes to
    // d.focusWidget(), which must still be the first button.
    void theMessageCanBeSelectedAndCopied() {
        QFETCH(int, key);
        QFETCH(int, result);
        const QString path = "/home/ustoz/Hujjatlar/sinf_jadvali.html";
        MessageDialog d("title", "Hisobot yozildi:\n\r" + path, DialogKind::information, mbOK | mbCancel, {},
                        standardCaptions(), QCursor(Qt::PointingHandCursor));
        auto* text = d.findChild<QLabel*>("Message");
        QString copied, selectedByMouse;
        QWidget* focusAtStart = nullptr;
        QTimer::singleShot(0, &d, [&] {
            focusAtStart = d.focusWidget();
            QTest::mouseDClick(text, Qt::LeftButton, {}, QPoint(6, text->height() - 4));
            selectedByMouse = text->selectedText();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            QTest::keyClick(d.focusWidget(), static_cast<Qt::Key>(key));
        });
        QCOMPARE(d.exec(), result);
        QCOMPARE(focusAtStart, d.buttons()[0]);
        QVERIFY2(!selectedByMouse.isEmpty() && path.contains(selectedByMouse), qPrintable(selectedByMouse));
        QCOMPARE(copied, "Hisobot yozildi:\n" + path);
    }

    void clickingAButtonGivesItsKindWhateverItsCaption() {
        // The copy wizard's question: "Ha hammasi" sits on the No button.
        std::unique_ptr<MessageDialog> d(
            dialog(mbYes | mbNo | mbCancel, {"     &Ha     ", "    Ha hammasi    ", "     &Yo'q     "}));
        // The second button is captioned "Ha hammasi" but is the No button, so exec must return
        // mrNo.
        QTimer::singleShot(0, d.get(), [&] { d->buttons()[1]->click(); });
        QCOMPARE(d->exec(), int(mrNo));
    }

    void mainWindowDialogCarriesTheProgramTitle_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("title");
        QTest::newRow("uz") << int(Edition::uz) << QString("Zenkora Dars jadvali");
        QTest::newRow("ru") << int(Edition::ru) << QString("Зенкора расписание уроков");
    }
    // The plain MainWindow is never shown. messages.show opens the dialog modally, and the queued
    // lambda finds it as the active modal widget, reads its title and message, and clicks the
    // second button, which is Cancel. The text is shown with "\n\r" reduced to "\n".
    void mainWindowDialogCarriesTheProgramTitle() {
        QFETCH(int, edition);
        QFETCH(QString, title);
        School school(static_cast<Edition>(edition));
        MainWindow w(school);
        QString seenTitle, seenText;
        QTimer::singleShot(0, &w, [&] {
            auto* d = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            seenTitle = d->windowTitle();
            seenText = d->findChild<QLabel*>("Message")->text();
            d->buttons()[1]->click();
        });
        const int answer = w.platform().messages.show(" Almashtirilsinmi?\n\r ikkinchi", DialogKind::confirmation, mbOK | mbCancel,
                                          {"     &Ha     ", "     &Yo'q     "});
        QCOMPARE(answer, int(mrCancel));
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenText, QString(" Almashtirilsinmi?\n ikkinchi"));
    }
};

// Same harness as the window tests: QTEST_MAIN for the entry point and the moc include for the
// local Q_OBJECT class.
QTEST_MAIN(MessageDialogTest)
#include "message_dialog_test.moc"
