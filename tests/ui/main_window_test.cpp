#include <QtTest>

#include "engine/shell/school.h"
#include "ui/shell/main_window.h"

using namespace zenkora;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void captionFollowsTheEdition_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("caption");
        QTest::newRow("uz") << int(Edition::uz) << QString("Dars jadvali1 - Zenkora Dars jadvali");
        QTest::newRow("ru") << int(Edition::ru) << QString("Расписание1 - Зенкора расписание уроков");
    }
    void captionFollowsTheEdition() {
        QFETCH(int, edition);
        QFETCH(QString, caption);
        School school(static_cast<Edition>(edition));
        TForm2 w(school);
        w.show();
        QCOMPARE(w.windowTitle(), caption);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
