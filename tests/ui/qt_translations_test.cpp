/*
 * Checks that installQtTranslations loads, for each edition, a translator under which Qt's
 * non-native file, colour and font dialogs and the file icon provider show that edition's words.
 * The data function gives one row per edition with the expected label, button, title and type
 * texts. The test installs the translator, builds each dialog after it so the constructors already
 * see the translation, compares the texts, then removes and deletes the translator so the next row
 * starts without it.
 */
#include <QAbstractFileIconProvider>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "ui/platform/qt_translations.h"

using namespace zenkora;

// Qt's own dialogs, as the program shows them, carry the edition's words.
class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // The edition goes into the table as an int and is turned back with Edition(edition) in the
    // test.
    void dialogsSpeakTheEdition_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("colourTitle");
        QTest::addColumn<QString>("fontTitle");
        QTest::addColumn<QString>("folderType");
        QTest::newRow("uz") << int(Edition::uz) << "Fayl &nomi:" << "Fayl turi:" << "Bekor qilish"
                            << "Rangni tanlash" << "Shriftni tanlash" << "Jild";
        QTest::newRow("ru") << int(Edition::ru) << "&Имя файла:" << "Типы файлов:" << "Отмена"
                            << "Выбор цвета" << "Выбор шрифта" << "Папка";
    }
    void dialogsSpeakTheEdition() {
        QFETCH(int, edition);
        QFETCH(QString, fileName);
        QFETCH(QString, fileType);
        QFETCH(QString, cancel);
        QFETCH(QString, colourTitle);
        QFETCH(QString, fontTitle);
        QFETCH(QString, folderType);
        // A null translator fails the row here, before any dialog is built.
        QTranslator* translator = installQtTranslations(Edition(edition));
        QVERIFY(translator);

        QFileDialog files(nullptr, QString(), QString(), QStringLiteral("*.kvt"));
        // Only the non-native dialog is made of Qt widgets, so only it has the fileNameLabel and
        // fileTypeLabel children looked up below.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(files.findChild<QLabel*>("fileNameLabel")->text(), fileName);
        QCOMPARE(files.findChild<QLabel*>("fileTypeLabel")->text(), fileType);
        QStringList buttons;
        for (auto* b : files.findChildren<QPushButton*>()) buttons << b->text();
        // The cancel caption is searched among all push buttons because their order is not fixed;
        // on failure the joined captions are printed.
        QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join('|')));
        // The file list's type column, for a folder.
        QCOMPARE(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), folderType);

        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog);
        QCOMPARE(colours.windowTitle(), colourTitle);
        QFontDialog fonts;
        fonts.setOption(QFontDialog::DontUseNativeDialog);
        QCOMPARE(fonts.windowTitle(), fontTitle);

        // Without removing and deleting it, this row's translator would still be installed when
        // the other edition's row runs.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
