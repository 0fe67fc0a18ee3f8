// F1 on the main window opens the edition's own help page: the page is in the edition's
// language, and every picture and link it names is there, in the sources and in the copy
// of the media that the build puts beside the program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <QtTest>

#include "document_fixture.h"
#include "fake_programs.h"
#include "texts/help_texts.h"
#include "window_checks.h"
#include "ui/platform/media_paths.h"
#include "ui/platform/report_output.h"

using namespace zenkora;
using fixture::Dastur;

namespace {

// The programs found on PATH for as long as it lives: only those in `folder`.
// The page that F1 asks the desktop to open, or an empty path when it opens none or several.
QString pageOpenedByF1(Edition edition, const QString& mediaFolder) {
    const fixture::FakePrograms none;  // no xdg-open: the desktop's own opener is asked
    const fixture::OnlyPath path(none.folder);
    setMediaFolder(mediaFolder);
    Dastur d(edition);
    QList<QUrl> opened;
    d.windows.platform.desktop.setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    d.boshlash();
    QApplication::setActiveWindow(&d.mainWindow);
    if (!QTest::qWaitForWindowActive(&d.mainWindow)) return {};
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &d.mainWindow;
    QTest::keyClick(target, Qt::Key_F1);
    setMediaFolder(QString());
    return opened.size() == 1 && opened[0].isLocalFile() ? opened[0].toLocalFile() : QString();
}

// F1 on the main window with the xdg-open of `programs` the machine's: what the user is told.
QStringList toldOnF1(Edition edition, const fixture::FakePrograms& programs) {
    const fixture::OnlyPath path(programs.folder);
    setMediaFolder(QStringLiteral(ZENKORA_SOURCE_DIR "/media"));
    Dastur d(edition);
    d.boshlash();
    QApplication::setActiveWindow(&d.mainWindow);
    if (!QTest::qWaitForWindowActive(&d.mainWindow)) return {"(the main window never became active)"};
    fixture::BirXilJavoblar answers("     &Ok     ");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d.mainWindow, Qt::Key_F1);
    // The browser is watched until it ends or has stood long enough to be showing the page;
    // the watch is over, and whatever it had to say said, once the viewer's timers rest.
    const bool watched = QTest::qWaitFor([&d] {
        const auto* viewer = d.mainWindow.findChild<ReportOutput*>(QStringLiteral("helpViewer"));
        if (!viewer) return false;
        const QList<QTimer*> timers = viewer->findChildren<QTimer*>();
        return std::none_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
    }, 20000);
    if (!watched) answers.matnlar << "(the browser's watch never ended)";
    setMediaFolder(QString());
    return answers.matnlar;
}

QStringList attributeValues(const QString& html, const QString& attribute) {
    QStringList values;
    const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(attribute));
    for (auto it = re.globalMatch(html); it.hasNext();) values << it.next().captured(1);
    return values;
}

}  // namespace

class HelpPageTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensACompletePageInTheEditionsLanguage_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("mediaFolder");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("ownWords");
        QTest::addColumn<QStringList>("otherWords");
        // Section words of each page and the program's own commands as that edition names them.
        const QStringList uzbek{"Yo'riqnoma", "Ish tartibi", "Ro'yxatlar", "Yuklamalar", "Dars juftligi",
                                "Taqiq fan", "Yaxshirog'i", "Qabul qilish", "Almashtirishlar", "Tugmalar"};
        const QStringList russian{"Руководство", "Порядок работы", "Списки", "Нагрузка", "Спаривание уроков",
                                  "Запретный предмет", "Лучший вариант", "Приём", "Замены", "Клавиши"};
        const QString sources = QStringLiteral(ZENKORA_SOURCE_DIR "/media");
        const QString besideProgram = QStringLiteral(ZENKORA_PROGRAM_DIR "/media");
        for (const auto& [folder, where] : {std::pair{sources, "sources"}, std::pair{besideProgram, "program"}}) {
            QTest::addRow("uz, %s", where) << int(Edition::uz) << folder << folder + "/help/index.html" << "uz"
                                           << uzbek << russian;
            QTest::addRow("ru, %s", where) << int(Edition::ru) << folder << folder + "/help/ru/index.html" << "ru"
                                           << russian << uzbek;
        }
    }
    void f1OpensACompletePageInTheEditionsLanguage() {
        QFETCH(int, edition);
        QFETCH(QString, mediaFolder);
        QFETCH(QString, page);
        QFETCH(QString, language);
        QFETCH(QStringList, ownWords);
        QFETCH(QStringList, otherWords);

        const QString opened = pageOpenedByF1(static_cast<Edition>(edition), mediaFolder);
        QCOMPARE(QFileInfo(opened).absoluteFilePath(), QFileInfo(page).absoluteFilePath());
        QFile file(opened);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(opened));
        const QString html = QString::fromUtf8(file.readAll());

        QCOMPARE(attributeValues(html, "lang"), QStringList{language});
        for (const QString& word : ownWords) QVERIFY2(html.contains(word), qPrintable(word));
        for (const QString& word : otherWords) QVERIFY2(!html.contains(word), qPrintable(word));
        if (language == "uz") {
            static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
            QVERIFY2(!cyrillic.match(html).hasMatch(), qPrintable(cyrillic.match(html).captured()));
        }

        // Every picture is a readable image beside the page, and the page has pictures.
        const QDir folder = QFileInfo(opened).dir();
        const QStringList pictures = attributeValues(html, "src");
        QVERIFY(!pictures.isEmpty());
        for (const QString& picture : pictures) {
            QVERIFY2(!picture.contains(':') && !picture.startsWith('/'), qPrintable(picture));
            QVERIFY2(!QImage(folder.filePath(picture)).isNull(), qPrintable(picture));
        }

        // Every link within the page leads to a section of it; any other link to a file beside it.
        const QStringList ids = attributeValues(html, "id");
        const QStringList links = attributeValues(html, "href");
        QVERIFY(!links.isEmpty());
        for (const QString& link : links) {
            if (link.startsWith('#'))
                QVERIFY2(ids.contains(link.mid(1)), qPrintable(link));
            else
                QVERIFY2(!link.contains(':') && QFileInfo::exists(folder.filePath(link)), qPrintable(link));
        }
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    }

    // What the page says of the program holds in its edition: it names the subjects whose
    // created lessons get the notebook mark as that edition's catalogue names them (never
    // by the other edition's names), and says that the school's attributes stay out of the
    // reports, which print none of them.
    void namesWhatTheProgramDoesInTheEditionsWords() {
        for (Edition edition : {Edition::uz, Edition::ru}) {
            const bool ru = edition == Edition::ru;
            QFile file(QStringLiteral(ZENKORA_SOURCE_DIR "/media/") + (ru ? "help/ru/index.html" : "help/index.html"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            for (const std::string& subject : texts(edition).load.daftarliFanlar)
                QVERIFY2(html.contains(q(subject)), subject.c_str());
            for (const KatalogFani& other : texts(ru ? Edition::uz : Edition::ru).lists.katalog)
                QVERIFY2(!html.contains(q(other.nomi)), other.nomi.c_str());

            static const QRegularExpression item(QStringLiteral("<li>\\s*<b class=\"ui\">(Atributlar|Атрибуты)</b>[^<]*"));
            const QString attributes = item.match(html).captured();
            QVERIFY2(attributes.contains(ru ? "в отчёты не попадают" : "hisobotlarga chiqmaydi"), qPrintable(attributes));
        }
    }

    // The search window's picture is made in the "better one" mode, once the search has
    // stopped itself at a better trial: the words under it name that mode, the status line
    // the picture shows and the button that takes the trial, in the edition's words.
    void theSearchPictureIsDescribedAsItIsMade() {
        for (Edition edition : {Edition::uz, Edition::ru}) {
            const bool ru = edition == Edition::ru;
            QFile file(QStringLiteral(ZENKORA_SOURCE_DIR "/media/") + (ru ? "help/ru/index.html" : "help/index.html"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            static const QRegularExpression figure(
                QStringLiteral("<img src=\"search-window.png\"[^>]*>\\s*<figcaption>(.*?)</figcaption>"),
                QRegularExpression::DotMatchesEverythingOption);
            QString caption = figure.match(html).captured(1);
            caption.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            const BuilderTexts& t = texts(edition).builder;
            for (const std::string& shown : {t.rejimlar[0], t.izlashToxtatildi, t.qabulQilish})
                QVERIFY2(caption.contains(q(shown)), qPrintable(q(shown) + " | " + caption));
        }
    }

    // The lesson list's create command is described as it acts: for the class the filter
    // shows or, under the filter's all-classes item, for every class, with the teacher's own
    // room when it seats the class, else none. Beside the search window the page says where
    // unplaced lessons show and what holds them back, naming each place, column, field, word
    // and colour as the edition's windows show it.
    void theCreateCommandAndUnplacedLessonsAreDescribedInTheProgramsWords() {
        for (Edition edition : {Edition::uz, Edition::ru}) {
            const bool ru = edition == Edition::ru;
            QFile file(QStringLiteral(ZENKORA_SOURCE_DIR "/media/") + (ru ? "help/ru/index.html" : "help/index.html"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            const Texts& t = texts(edition);
            auto shown = [](const std::string& text) {
                QString s = q(text).trimmed();
                if (s.endsWith(':')) s.chop(1);
                return s.trimmed();
            };
            auto quoted = [ru](const std::string& word) { return ru ? "«" + q(word) + "»" : "\"" + q(word) + "\""; };
            auto plain = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified(); };

            static const QRegularExpression createItem(
                QStringLiteral("<li><b class=\"ui\">[^<]*</b> \\(<kbd>F7</kbd>(.*?)</li>"), QRegularExpression::DotMatchesEverythingOption);
            const QString create = plain(createItem.match(html).captured(1));
            for (const QString& word : {quoted(shown(t.shell.barchasi).toStdString()), shown(t.teacherEditor.xonasi),
                                        quoted(t.lessonEditor.qulda), quoted(t.words.agar), quoted(t.words.vakant)})
                QVERIFY2(create.contains(word), qPrintable(word + " | " + create));

            const QString section = ru ? "poisk" : "izlash";
            const qsizetype from = html.indexOf("<h2 id=\"" + section + "\">");
            QVERIFY(from >= 0);
            const QString search = plain(html.mid(from, html.indexOf("<h2", from + 1) - from));
            QStringList words{quoted(shown(t.builder.jarimaNomlari[1]).toStdString()),
                              shown(t.shell.sahifalar[2]) + " → " + shown(t.shell.jadvalSahifalari[0]),
                              quoted(shown(t.load.syukUstunlari[2]).toStdString()),
                              shown(t.shell.sahifalar[0]) + " → " + shown(t.shell.ruyxatVaraqlari[3]),
                              shown(t.teacherEditor.uslubiyKunlar),
                              quoted(t.words.yuq),
                              quoted(t.words.ha),
                              quoted(t.settings.ranglarSarlavha)};
            for (int colour : {4, 5, 6, 7, 9}) words << quoted(shown(t.settings.rangIzohlari[static_cast<std::size_t>(colour)]).toStdString());
            for (const QString& word : words) QVERIFY2(search.contains(word), qPrintable(word));
        }
    }

    // The transfer command (Ctrl+X) is offered only while the lesson list is shown by
    // teacher or by subject: its item says so, naming the grouping button's three captions
    // as the edition shows them, and that the key does nothing by class.
    void theTransferItemSaysWhichGroupingsOfferIt() {
        for (Edition edition : {Edition::uz, Edition::ru}) {
            const bool ru = edition == Edition::ru;
            QFile file(QStringLiteral(ZENKORA_SOURCE_DIR "/media/") + (ru ? "help/ru/index.html" : "help/index.html"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            const ShellTexts& t = texts(edition).shell;
            const QRegularExpression transferItem(
                QStringLiteral("<b class=\"ui\">%1</b> \\(<kbd>Ctrl</kbd>\\+<kbd>X</kbd>(.*?)</li>")
                    .arg(QRegularExpression::escape(q(t.tugmaUtkazish))),
                QRegularExpression::DotMatchesEverythingOption);
            const QString item = transferItem.match(html).captured(1);
            QVERIFY2(!item.isEmpty(), qPrintable(q(t.tugmaUtkazish)));
            for (const std::string& grouping : {t.guruhUstoz, t.guruhFan, t.guruhSinf})
                QVERIFY2(item.contains("<b class=\"ui\">" + q(grouping) + "</b>"), qPrintable(q(grouping) + " | " + item));
            for (const QString& said : ru ? QStringList{"только", "ничего не делает"} : QStringList{"faqat", "hech narsa qilmaydi"})
                QVERIFY2(item.contains(said), qPrintable(said + " | " + item));
        }
    }

    // A browser that does not start leaves the user the help page's full path; one that
    // shows the page leaves nothing to say.
    void f1SaysWhereTheHelpIsWhenNoBrowserStarts() {
        for (Edition edition : {Edition::uz, Edition::ru}) {
            const fixture::FakePrograms p;
            const QString page = QDir::toNativeSeparators(
                QFileInfo(QStringLiteral(ZENKORA_SOURCE_DIR "/media/") + (edition == Edition::ru ? "help/ru/index.html" : "help/index.html"))
                    .absoluteFilePath());
            p.write("xdg-open", "exit 4");
            QCOMPARE(toldOnF1(edition, p), QStringList{QString::fromStdString(helpTexts(edition).ochilmadi) + page});
            p.write("xdg-open", "[ -f \"$1\" ] || exit 2");
            QCOMPARE(toldOnF1(edition, p), QStringList{});
        }
    }
};

QTEST_MAIN(HelpPageTest)
#include "help_page_test.moc"
