// The window code stands in floors (CONTRIBUTING.md): the desktop services, the shared
// controls, the subsystems' pages and windows, and the main window on top. A file
// includes its own folder and the floors below it; two subsystem folders never include
// each other both ways; the engine and the texts include nothing of the windows or of Qt.
// Read from the sources, so a new include that breaks the order fails here, naming it.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <set>

namespace {

const QString sourceDir = QStringLiteral(ZENKORA_SOURCE_DIR "/src");

// The floor of each folder of src/ui; the subsystems share one.
const std::map<QString, int> floors = {
    {"platform", 0}, {"widgets", 1},   {"grid", 2},     {"lists", 2},   {"load", 2},      {"substitutions", 2},
    {"builder", 2},  {"editing", 2},   {"reports", 2},  {"settings", 2}, {"documents", 2}, {"mainwindow", 3},
};

struct Include {
    QString file;    // relative to src/
    QString header;  // as written
};

// Every quoted include of the .h and .cpp files under src/<folder>.
std::vector<Include> includesUnder(const QString& folder) {
    static const QRegularExpression line(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                         QRegularExpression::MultilineOption);
    std::vector<Include> found;
    QDirIterator it(sourceDir + "/" + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = line.globalMatch(text); m.hasNext();)
            found.push_back({QDir(sourceDir).relativeFilePath(path), m.next().captured(1)});
    }
    return found;
}

// The src/ui folder a file or an include lies in; an include without a folder lies beside
// the file that makes it.
QString uiFolder(const QString& pathUnderSrc) {
    const QStringList parts = pathUnderSrc.split('/');
    return parts.size() >= 3 && parts[0] == "ui" ? parts[1] : QString();
}

QString folderOf(const Include& i) {
    if (i.header.startsWith("ui/")) return uiFolder(i.header);
    if (!i.header.contains('/')) return uiFolder(i.file);
    return QString();
}

}  // namespace

class FolderFloorsTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFolderHasAFloor() {
        QStringList unplaced;
        for (const QString& folder : QDir(sourceDir + "/ui").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!floors.count(folder)) unplaced << folder;
        QVERIFY2(unplaced.isEmpty(), qPrintable("folders without a floor: " + unplaced.join(", ")));
        QStringList loose;
        for (const QString& file : QDir(sourceDir + "/ui").entryList({"*.h", "*.cpp"}, QDir::Files)) loose << file;
        QVERIFY2(loose.isEmpty(), qPrintable("files outside every floor: " + loose.join(", ")));
    }

    void noFileIncludesAFloorAboveItsOwn() {
        QStringList upward;
        for (const Include& i : includesUnder("ui")) {
            const QString from = uiFolder(i.file), to = folderOf(i);
            if (to.isEmpty() || !floors.count(from) || !floors.count(to)) continue;
            if (floors.at(to) > floors.at(from)) upward << i.file + " -> " + i.header;
        }
        QVERIFY2(upward.isEmpty(), qPrintable("\n" + upward.join("\n")));
    }

    void noTwoFoldersIncludeEachOther() {
        std::map<std::pair<QString, QString>, QString> ties;  // (from, to) -> one include making it
        for (const Include& i : includesUnder("ui")) {
            const QString from = uiFolder(i.file), to = folderOf(i);
            if (!to.isEmpty() && from != to) ties.emplace(std::make_pair(from, to), i.file + " -> " + i.header);
        }
        QStringList bothWays;
        for (const auto& [pair, example] : ties)
            if (pair.first < pair.second && ties.count({pair.second, pair.first}))
                bothWays << example + "  and  " + ties.at({pair.second, pair.first});
        QVERIFY2(bothWays.isEmpty(), qPrintable("\n" + bothWays.join("\n")));
    }

    void theEngineAndTheTextsKnowNoWindow() {
        QStringList found;
        for (const QString& folder : {QStringLiteral("engine"), QStringLiteral("texts")})
            for (const Include& i : includesUnder(folder))
                if (i.header.startsWith("ui/")) found << i.file + " -> " + i.header;
        static const QRegularExpression qtInclude(QStringLiteral("^\\s*#\\s*include\\s*<Q"),
                                                  QRegularExpression::MultilineOption);
        for (const QString& folder : {QStringLiteral("engine"), QStringLiteral("texts")}) {
            QDirIterator it(sourceDir + "/" + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly) && qtInclude.match(QString::fromUtf8(f.readAll())).hasMatch())
                    found << QDir(sourceDir).relativeFilePath(f.fileName()) + " -> Qt";
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable("\n" + found.join("\n")));
    }
};

QTEST_GUILESS_MAIN(FolderFloorsTest)
#include "folder_floors_test.moc"
