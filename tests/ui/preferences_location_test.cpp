// Where the window test programs and the program keep the preferences file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/school/school.h"
#include "engine/settings/preferences.h"
#include "ui/settings/colours_window.h"
#include "ui/settings/preferences_file.h"
#include "ui/mainwindow/window_set.h"

using namespace zenkora;

class PreferencesLocationTest : public QObject {
    Q_OBJECT
private slots:
    // A file left beside the test programs (by another one running beside this one, or by
    // an earlier run) never reaches this program's windows, and this one writes elsewhere.
    void aFileBesideTheTestProgramsIsNotRead() {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(parametrlarFaylNomi);
        Preferences stray;
        stray.shriftUlchami = 20;
        stray.uskunalarUslubi = 3;
        stray.sahifaTepada = true;
        QVERIFY(faylgaYozish(beside.toStdString(), stray));
        struct Removed {
            QString path;
            ~Removed() { QFile::remove(path); }
        } removed{beside};

        School school;
        WindowSet w(school);
        PreferencesFile& file = *w.preferences;
        const Preferences read = file.joriy();
        QCOMPARE(read.shriftUlchami, Preferences{}.shriftUlchami);
        QCOMPARE(read.uskunalarUslubi, Preferences{}.uskunalarUslubi);
        QCOMPARE(read.sahifaTepada, Preferences{}.sahifaTepada);
        QVERIFY(QFileInfo(file.yul).absoluteDir() != QDir(QCoreApplication::applicationDirPath()));
        QVERIFY(file.yozish());
        QVERIFY(QFile::exists(file.yul));
        Preferences again = stray;
        QVERIFY(faylniUqish(beside.toStdString(), again) && again == stray);  // untouched
    }

    // The folder the environment names holds the file; without it the program keeps the
    // file where it always has: beside itself, its folder being writable here.
    void theEnvironmentNamesTheFolderElseTheProgramsFolder() {
        const QByteArray own = qgetenv(parametrlarPapkasiMuhiti);
        QTemporaryDir elsewhere;
        qputenv(parametrlarPapkasiMuhiti, elsewhere.path().toLocal8Bit());
        QCOMPARE(parametrlarFayli(), QDir(elsewhere.path()).filePath(parametrlarFaylNomi));
        qunsetenv(parametrlarPapkasiMuhiti);
        QCOMPARE(parametrlarFayli(), QDir(QCoreApplication::applicationDirPath()).filePath(parametrlarFaylNomi));
        qputenv(parametrlarPapkasiMuhiti, own);
    }
};

QTEST_MAIN(PreferencesLocationTest)
#include "preferences_location_test.moc"
