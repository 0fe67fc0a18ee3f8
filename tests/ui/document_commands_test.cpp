// New, Open, Save and Save as with their dialogs and questions; a save that fails
// changes nothing.
#include <QAction>
#include <QComboBox>
#include <QAbstractProxyModel>
#include <QFileDialog>
#include <QTreeView>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document_fixture.h"
#include "window_checks.h"
#include "engine/document/document_reader.h"
#include "ui/grid/timetable_page.h"
#include "ui/lists/class_name_picker.h"
#include "ui/lists/lists_page.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/load_page.h"
#include "ui/load/room_picker.h"
#include "ui/settings/list_appearance.h"
#include "ui/settings/settings_window.h"
#include "ui/widgets/pick_lists.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "ui/substitutions/substitutions_page.h"
#include "window_checks.h"

using namespace zenkora;
using namespace zenkora::fixture;

namespace {

// The number of classes the document at `path` holds, -1 when it cannot be read.
int sinflarSoni(const QString& path) {
    // Reads with the uz edition and a default-constructed SanaFormati, whatever edition the
    // program under test runs. Only whether a school came back and its sinfsoni matter. A file
    // that cannot be read gives -1, so a missing document never compares equal to a count of zero.
    ReadResult r = jadvalFayliniOqish(path.toStdString(), Edition::uz, SanaFormati{});
    return r.school ? r.school->sinfsoni : -1;
}

// The index from yangiSinf picks the slot that gets the name. Setting uzgardi to 1 makes the
// document count as changed, which the save, New and close commands react to. Later checks read
// uzgardi back after each save.
void sinfQush(School& s, const char* name) {
    s.sinfbaza[static_cast<std::size_t>(s.yangiSinf())].nomi = name;
    s.uzgardi = 1;
}

// Types `name` into the file dialog, in the folder, and presses its accepting button.
void tanla(QFileDialog* d, const QString& folder, const QString& name) {
    // The folder is set before the name is typed, so a bare name like "maktab" resolves inside it
    // and not in whatever folder the dialog opened on.
    d->setDirectory(folder);
    // Typed, as a person would: selectFile leaves alone a name box that has the focus.
    d->findChild<QLineEdit*>("fileNameEdit")->setText(name);
    // Calls the dialog's accept slot by name, as its button would. Anything the program does on
    // accepting runs before this returns, such as an overwrite question or a missing-file notice.
    // So handlers for those must already be armed.
    QMetaObject::invokeMethod(d, "accept");
}

// A folder the program cannot write into while this lives: read-only, and entered as an
// ordinary user when the checks run as the superuser, whom permissions do not stop.
class YozibBulmaydi {
public:
    // The name is encoded to local bytes for the POSIX calls. chmod 0555 removes write permission
    // for everyone. For the superuser, the immutable flag is tried first, and the effective user
    // becomes 65534 only when that flag cannot be set. root_ records whether that switch
    // succeeded.
    explicit YozibBulmaydi(const QString& folder) : folder_(QFile::encodeName(folder)) {
        ::chmod(folder_.constData(), 0555);
        // The superuser writes into read-only folders: an immutable folder refuses it too.
        // Switching the whole process to another user is the fallback only, because every
        // thread of the program (and the preferences file it writes) would change user with it.
        if (::geteuid() == 0 && !immutable(true)) root_ = ::seteuid(65534) == 0;
    }
    // Undoes in reverse order. The effective user goes back to 0 first, because as user 65534 the
    // process could neither clear the immutable flag nor chmod the folder. root_ turns false once
    // seteuid(0) succeeds. Then the flag is cleared and mode 0755 is restored.
    ~YozibBulmaydi() {
        if (root_) root_ = ::seteuid(0) != 0;
        if (immutable_) immutable(false);
        ::chmod(folder_.constData(), 0755);
    }
    // Copying is refused so the folder is restored exactly once, when the one object is destroyed.
    YozibBulmaydi(const YozibBulmaydi&) = delete;
    YozibBulmaydi& operator=(const YozibBulmaydi&) = delete;

private:
    // Opens the folder itself as a directory, reads its inode flags, adds or removes
    // FS_IMMUTABLE_FL, and writes them back. It returns false when the open or either ioctl fails,
    // for example on a filesystem without these flags. The folder is then left as it was.
    bool immutable(bool on) {
        const int fd = ::open(folder_.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        // immutable_ is true only after a successful set. A clearing call, or a failed one, leaves
        // it false, so the destructor clears the flag only when it was really set.
        immutable_ = on && ok;
        return ok;
    }

    // Kept as bytes for the whole lifetime, so the destructor does not re-encode a QString.
    QByteArray folder_;
    bool root_ = false;
    bool immutable_ = false;
};

}  // namespace

// Each test starts a fresh Dastur and a fresh temporary folder from init. Documents are written
// and read by path inside that folder only.
class DocumentCommandsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QString papka() const { return dir->path(); }
    QString yul(const char* name) const { return dir->filePath(name); }

private slots:
    // Closing main windows and dialogs during a test must not end the application before the
    // remaining tests run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // QTemporaryDir is replaced before every test, so files from one test never reach the next.
    // chmod 0755 gives others read and enter rights, the same mode YozibBulmaydi restores. A
    // process switched to user 65534 can then still reach the folder and meet the write refusal
    // there.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        ::chmod(QFile::encodeName(dir->path()).constData(), 0755);
    }

    // An untitled changed document: Save opens the save dialog, and the typed name without
    // extension is written as maktab.kvt. The document then takes that file as its own.
    void savingTheUntitledDocumentAsMaktabMakesItTitled() {
        Dastur p;
        p.boshlash();
        sinfQush(p.school, "5-A");
        QString title, proposed;
        // The handler is armed before the trigger, because the dialog's modal loop keeps trigger
        // from returning until the dialog closes.
        whenModal<QFileDialog>([&](QFileDialog* d) {
            title = d->windowTitle();
            proposed = QFileInfo(d->selectedFiles().value(0)).fileName();
            tanla(d, papka(), "maktab");
        });
        named<QAction>(&p.mainWindow, "Saqlash1")->trigger();
        QCOMPARE(title, QString("Dars jadvalini saqlash"));
        // The proposed name is read from the dialog before anything is typed.
        QCOMPARE(proposed, QString("Dars jadvali1"));
        QCOMPARE(sinflarSoni(yul("maktab.kvt")), 1);
        QCOMPARE(p.mainWindow.windowTitle(), QString("maktab - Zenkora Dars jadvali"));
        QCOMPARE(p.school.nomsiz, 0);
        QCOMPARE(p.school.uzgardi, 0);
        QCOMPARE(p.school.jadvalfayli, yul("maktab.kvt").toStdString());

        // A titled document is saved in place, with no dialog.
        sinfQush(p.school, "5-B");
        // The watch rejects any dialog that would appear, so an unexpected question fails the
        // check instead of blocking the test. Deleting it afterwards stops it catching later
        // dialogs.
        bool asked = false;
        QTimer* watch = whenModal<QDialog>([&asked](QDialog* d) {
            asked = true;
            d->reject();
        });
        named<QAction>(&p.mainWindow, "Saqlash1")->trigger();
        delete watch;
        QVERIFY(!asked);
        // Two classes show the in-place save wrote the second class into the same file.
        QCOMPARE(sinflarSoni(yul("maktab.kvt")), 2);
        QCOMPARE(p.school.uzgardi, 0);
    }

    // Typing the name with or without its extension must give the same single file. Only the
    // window caption keeps what was typed.
    void replacingAnExistingDocumentAsksOnceForItsOwnName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("with extension") << "maktab.kvt" << "maktab.kvt - Zenkora Dars jadvali";
        QTest::newRow("without") << "maktab" << "maktab - Zenkora Dars jadvali";
    }
    // The first accept asks about replacing and is answered no, which must leave the file dialog
    // open. The second accept, with the same name still in the box, asks again and is answered
    // yes.
    void replacingAnExistingDocumentAsksOnceForItsOwnName() {
        QFETCH(QString, chosen);
        QFETCH(QString, caption);
        QVERIFY(hujjatYoz(School(), yul("maktab.kvt")));
        Dastur p;
        p.boshlash();
        sinfQush(p.school, "5-A");
        QStringList questions;
        bool openAfterNo = false;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            // Armed inside the file dialog handler, because the question opens while tanla's
            // accept runs, nested in the dialog's loop.
            whenModal<MessageDialog>([&](MessageDialog* m) {
                questions << matni(m);
                bos(m, "     &Yo'q     ");
            });
            tanla(d, papka(), chosen);
            // Read right after tanla returns. The no answer has already closed the question, and
            // the file dialog must still be showing.
            openAfterNo = d->isVisible();
            whenModal<MessageDialog>([&](MessageDialog* m) {
                questions << matni(m);
                bos(m, "     &Ha     ");
            });
            // No retyping: the name box still holds the chosen name, so the same question is
            // expected a second time.
            QMetaObject::invokeMethod(d, "accept");
        });
        named<QAction>(&p.mainWindow, "Qandaysaqlash1")->trigger();
        const QString question = yul("maktab.kvt") + " o'zi mavjud!\n Almashtirilsinmi?";
        QCOMPARE(questions, QStringList({question, question}));
        QVERIFY(openAfterNo);
        // maktab.kvt typed with its extension must not gain a second one.
        QVERIFY(!QFileInfo::exists(yul("maktab.kvt.kvt")));
        QCOMPARE(sinflarSoni(yul("maktab.kvt")), 1);
        QCOMPARE(p.mainWindow.windowTitle(), caption);
        QCOMPARE(p.school.nomsiz, 0);
    }

    // Answering no and then cancelling the dialog must leave the old file's bytes and the
    // document's untitled, changed state untouched.
    void refusingToReplaceAndCancellingChangesNothing() {
        QVERIFY(hujjatYoz(School(), yul("maktab.kvt")));
        const QByteArray before = baytlar(yul("maktab.kvt"));
        Dastur p;
        p.boshlash();
        sinfQush(p.school, "5-A");
        whenModal<QFileDialog>([&](QFileDialog* d) {
            whenModal<MessageDialog>([](MessageDialog* m) { bos(m, "     &Yo'q     "); });
            tanla(d, papka(), "maktab.kvt");
            d->reject();
        });
        named<QAction>(&p.mainWindow, "Qandaysaqlash1")->trigger();
        QCOMPARE(baytlar(yul("maktab.kvt")), before);
        QCOMPARE(p.school.nomsiz, 1);
        QCOMPARE(p.school.uzgardi, 1);
        QCOMPARE(p.mainWindow.windowTitle(), QString("Dars jadvali1 - Zenkora Dars jadvali"));
    }

    // A save into an unwritable folder reports an error and keeps the file, the changed mark and
    // the title. Save as there keeps its dialog open. Closing afterwards still brings up the
    // unsaved-changes prompt.
    void aFailedSaveChangesNothingAndExitStillAsks() {
        const QString path = yul("maktab.kvt");
        QVERIFY(hujjatYoz(kichikMaktab(), path));
        const QByteArray before = baytlar(path);
        Dastur p;
        p.boshlash({path});
        // The list refresh that follows reading writes the preferences file: let it run
        // before the folder of the program turns unwritable too.
        const ListAppearance* lists = p.mainWindow.listAppearance();
        QVERIFY(lists);
        // Polls through the event loop until both pending list updates have run.
        QTRY_VERIFY(!lists->fontPending && !lists->coloursPending);
        sinfQush(p.school, "8-D");
        QString error;
        // The error handler is armed before the folder turns read-only, so the failure message is
        // caught and accepted during the trigger.
        whenModal<MessageDialog>([&error](MessageDialog* m) {
            error = matni(m);
            m->accept();
        });
        {
            // The block scope restores the folder as soon as trigger returns, before the file is
            // read back for the checks.
            const YozibBulmaydi readOnly(papka());
            named<QAction>(&p.mainWindow, "Saqlash1")->trigger();
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(baytlar(path), before);
        QCOMPARE(p.school.uzgardi, 1);
        QCOMPARE(p.mainWindow.windowTitle(), QString("maktab - Zenkora Dars jadvali"));

        // Save as into the read-only folder: the dialog stays open and the document keeps its file.
        bool stillOpen = false;
        // Here the folder is read-only only around tanla, where the write is attempted on accept.
        // It is writable again before the dialog's state is read and the dialog is rejected.
        whenModal<QFileDialog>([&](QFileDialog* d) {
            whenModal<MessageDialog>([](MessageDialog* m) { m->accept(); });
            {
                const YozibBulmaydi readOnly(papka());
                tanla(d, papka(), "boshqa");
            }
            stillOpen = d->isVisible();
            d->reject();
        });
        named<QAction>(&p.mainWindow, "Qandaysaqlash1")->trigger();
        QVERIFY(stillOpen);
        QCOMPARE(p.school.jadvalfayli, path.toStdString());
        QCOMPARE(p.school.uzgardi, 1);

        // The document is still changed, so closing does not hide the main window but shows the
        // prompt.
        p.mainWindow.close();
        QVERIFY(p.mainWindow.isVisible());
        QVERIFY(p.hujjat().unsavedChangesPrompt()->isVisible());
        // The prompt is answered through its SpeedButton3 before p goes out of scope.
        named<QToolButton>(p.hujjat().unsavedChangesPrompt(), "SpeedButton3")->click();
    }


    // The open and save dialogs name our documents in the edition's words, not by the
    // system's English guess at their content, write their dates as every window does
    // and their sizes with the edition's decimal comma, not the system's point.
    void fileDialogsShowDocumentsInTheEditionsWords_data() {
        // The edition travels as int and is converted back with Edition(edition). The locale
        // column gives the expected size text.
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("uz") << int(Edition::uz) << "Zenkora dars jadvali"
                            << QLocale(QLocale::Uzbek, QLocale::LatinScript, QLocale::Uzbekistan);
        QTest::newRow("ru") << int(Edition::ru) << "Зенкора расписание уроков" << QLocale(QLocale::Russian, QLocale::Russia);
    }
    void fileDialogsShowDocumentsInTheEditionsWords() {
        QFETCH(int, edition);
        QFETCH(QString, typeName);
        QFETCH(QLocale, locale);
        const QString path = yul("maktab.kvt");
        QVERIFY(hujjatYoz(kichikMaktab(), path));
        // A fixed modification time gives the date column a known text, independent of when the
        // test runs.
        const QDateTime saved(QDate(2026, 12, 15), QTime(10, 30));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(saved, QFileDevice::FileModificationTime));
        }
        Dastur p{Edition(edition)};
        p.boshlash();
        QString type, date, size, folderSize = "unread";
        // If the file model or view is not found, or the file never appears, the strings keep
        // their initial values and the comparisons fail instead of the test crashing.
        whenModal<QFileDialog>([&](QFileDialog* d) {
            d->setDirectory(papka());
            auto* files = d->findChild<QFileSystemModel*>();
            auto* list = d->findChild<QTreeView*>(QStringLiteral("treeView"));
            // QFileSystemModel fills in the background, so the index of the file is awaited before
            // reading from it.
            if (files && list && QTest::qWaitFor([&] { return files->index(path).isValid(); })) {
                type = files->type(files->index(path));
                auto* view = qobject_cast<QAbstractProxyModel*>(list->model());
                // The view may show the model through a proxy. Mapping the source index into the
                // view's model reads the text as displayed. Columns 1 and 3 are QFileSystemModel's
                // size and date-modified columns.
                auto shown = [view](const QModelIndex& i) { return (view ? view->mapFromSource(i) : i).data().toString(); };
                date = shown(files->index(path).siblingAtColumn(3));
                size = shown(files->index(path).siblingAtColumn(1));
                // folderSize starts as "unread", so an empty result proves the folder row was read
                // and shows no size.
                folderSize = shown(files->index(papka()).siblingAtColumn(1));
            }
            d->reject();
        });
        named<QAction>(&p.mainWindow, "Ochish1")->trigger();
        QCOMPARE(type, typeName);
        QCOMPARE(date, QString("15.12.2026 10:30"));
        // A few kibibytes and a fraction: the size shows a decimal separator.
        QVERIFY(QFileInfo(path).size() > 1024 && QFileInfo(path).size() % 1024 != 0);
        QCOMPARE(size, locale.formattedDataSize(QFileInfo(path).size()));
        // Guards against the comparison above passing with a locale whose separator is a point.
        QVERIFY2(size.contains(',') && !size.contains('.'), qPrintable(size));
        QCOMPARE(folderSize, QString());
    }

    // The settings window's fields hold at most 32,767 characters; a longer settings text
    // from a document survives opening and saving whole, while an edit of the field is taken.
    void longSettingsTextsSurviveOpeningAndSaving() {
        const QString path = yul("maktab.kvt");
        School school = kichikMaktab();
        Sozlamalar& z = school.sozlamalar;
        const std::pair<std::string*, char> texts[] = {{&z.viloyatnomi, 'v'}, {&z.tumannomi, 't'}, {&z.tumanturi, 'k'},
                                                       {&z.muassasanomi, 'm'}, {&z.direktornomi, 'd'}};
        // Each text is 39,999 letters plus a trailing Z, 40,000 characters in all. Any cut to
        // fewer characters loses the Z and shows in the comparisons.
        for (auto [text, letter] : texts) *text = std::string(39999, letter) + "Z";
        QVERIFY(hujjatYoz(school, path));
        const QByteArray written = baytlar(path);
        {
            Dastur p;
            p.boshlash({path});
            // Opening completes asynchronously. kichikMaktab holds 4 classes, so this waits until
            // the document has been read.
            QTRY_COMPARE(p.school.sinfsoni, 4);
            QCOMPARE(p.school.sozlamalar.viloyatnomi.size(), 40000u);
            named<QAction>(&p.mainWindow, "Saqlash1")->trigger();
            QCOMPARE(p.school.uzgardi, 0);
            // An unchanged document saved again must give the same bytes, so no long text was
            // shortened to the field's limit.
            QVERIFY(baytlar(path) == written);

            // The user shortens the region as the field shows it: that is what is kept.
            named<QAction>(&p.mainWindow, "Sozlash2")->trigger();
            // The settings window is awaited over the main window before its field is touched.
            QVERIFY(waitsOver(&p.mainWindow, p.windows.settingsWindow));
            auto* region = named<QLineEdit>(p.windows.settingsWindow, "Edit1");
            // 32767 is QLineEdit's default maximum length, so the field shows only the start of
            // the 40,000-character text.
            QCOMPARE(region->text().size(), 32767);
            QTest::keyClick(region, Qt::Key_End);
            QTest::keyClick(region, Qt::Key_Backspace);
            p.windows.settingsWindow->acceptSettings();
            // 32767 shown characters minus one deleted leave 32766 letters. The Z beyond the field
            // is gone, because an edit stores what the field holds.
            QCOMPARE(p.school.sozlamalar.viloyatnomi, std::string(32766, 'v'));
            // A field the user did not edit keeps the document's full 40,000 characters.
            QCOMPARE(p.school.sozlamalar.tumannomi, z.tumannomi);
        }
    }

    // With a changed untitled document, Open on a missing name only shows a notice. Open on an
    // existing file hands its absolute path to a new instance and keeps the current document. The
    // launcher is replaced, so nothing really starts.
    void openStartsASecondInstanceOnAnExistingDocumentOnly() {
        const QString path = yul("maktab.kvt");
        QVERIFY(hujjatYoz(kichikMaktab(), path));
        Dastur p;
        p.boshlash();
        sinfQush(p.school, "5-A");
        QList<QStringList> started;
        QString program;
        p.windows.platform.desktop.setLauncher([&](const QString& prog, const QStringList& args) {
            program = prog;
            started << args;
            return true;
        });
        QString title, notice;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            title = d->windowTitle();
            whenModal<MessageDialog>([&notice](MessageDialog* m) {
                notice = matni(m);
                m->accept();
            });
            // yoq.kvt does not exist in the folder, so accepting must show the notice and launch
            // nothing.
            tanla(d, papka(), "yoq.kvt");
        });
        named<QAction>(&p.mainWindow, "Ochish1")->trigger();
        QCOMPARE(title, QString("Dars jadvalini ochish"));
        QCOMPARE(notice, QString(" Nomi ko'rsatilgan fayl mavjud emas!\n Iltimos fayl nomini o'zgartiring."));
        QVERIFY(started.isEmpty());

        whenModal<QFileDialog>([&](QFileDialog* d) {
            tanla(d, papka(), "maktab.kvt");
        });
        named<QAction>(&p.mainWindow, "Ochish1")->trigger();
        // Exactly one launch, with the file's absolute path as its only argument.
        QCOMPARE(started, QList<QStringList>{{QFileInfo(path).absoluteFilePath()}});
        QCOMPARE(program, QCoreApplication::applicationFilePath());
        // The running program keeps its own document.
        QCOMPARE(p.school.sinfsoni, 1);
        QCOMPARE(p.school.uzgardi, 1);
        QCOMPARE(p.school.nomsiz, 1);
        QVERIFY(p.school.jadvalfayli.empty());
        QCOMPARE(p.mainWindow.windowTitle(), QString("Dars jadvali1 - Zenkora Dars jadvali"));
    }

    // A launcher that returns false makes the program show a notice quoting the absolute path. The
    // current document stays untitled.
    void aSecondInstanceThatDoesNotStartIsReported() {
        const QString path = yul("maktab.kvt");
        QVERIFY(hujjatYoz(kichikMaktab(), path));
        Dastur p;
        p.boshlash();
        p.windows.platform.desktop.setLauncher([](const QString&, const QStringList&) { return false; });
        QString notice;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            whenModal<MessageDialog>([&notice](MessageDialog* m) {
                notice = matni(m);
                m->accept();
            });
            tanla(d, papka(), "maktab.kvt");
        });
        named<QAction>(&p.mainWindow, "Ochish1")->trigger();
        QCOMPARE(notice, "\"" + QFileInfo(path).absoluteFilePath() +
                             "\" hujjati uchun dasturning yangi nusxasini ishga tushirib bo'lmadi.");
        QCOMPARE(p.school.nomsiz, 1);
    }

    // Starting from an opened, unchanged document, New asks nothing. It empties every list, pick
    // list and record, and returns to the lists page. It keeps the document's settings and lesson
    // times.
    void newEmptiesEveryListPickListAndRecord() {
        const QString path = yul("maktab.kvt");
        School original = kichikMaktab();
        QVERIFY(hujjatYoz(original, path));
        Dastur p;
        p.boshlash({path});
        QCOMPARE(p.school.sinfsoni, 4);
        // Lists that other pages fill: New empties them too.
        for (QTreeWidget* list : {named<QTreeWidget>(p.mainWindow.substitutionsPage(), "zamenlist"), named<QTreeWidget>(p.mainWindow.loadPage(), "syuk")})
            list->addTopLevelItem(new QTreeWidgetItem(QStringList{"1"}));
        // Another page is shown first, to prove New switches back to ruyxatlar.
        p.mainWindow.showPage(MainWindow::almashtirishlar);
        bool asked = false;
        QTimer* watch = whenModal<QDialog>([&asked](QDialog* d) {
            asked = true;
            d->reject();
        });
        named<QAction>(&p.mainWindow, "Yaratish1")->trigger();
        delete watch;
        // Opening left uzgardi at 0, so there was nothing to ask about.
        QVERIFY(!asked);  // nothing had changed

        for (QTreeWidget* list : p.mainWindow.findChildren<QTreeWidget*>())
            QVERIFY2(list->topLevelItemCount() == 0, qPrintable(list->objectName()));
        const LoadPage& load = *p.mainWindow.loadPage();
        const TimetablePage& grids = *p.mainWindow.timetablePage();
        // These combo boxes keep one entry after New; the next group keeps none.
        for (QComboBox* combo : {named<QComboBox>(&load, "Comsinf"), named<QComboBox>(&load, "Comfan"), named<QComboBox>(&load, "Comustoz"), named<QComboBox>(p.mainWindow.listsPage(), "ComboBox1"),
                                 named<QComboBox>(p.mainWindow.substitutionsPage(), "ComboBox7")})
            QCOMPARE(combo->count(), 1);
        for (QComboBox* combo : {named<QComboBox>(&grids, "ComboBox4"), named<QComboBox>(&grids, "ComboBox5"), named<QComboBox>(&grids, "ComboBox8"), named<QComboBox>(&load, "ComboBox9")})
            QCOMPARE(combo->count(), 0);
        QCOMPARE(named<QTabBar>(p.mainWindow.timetablePage(), "TabControl4")->count(), 0);
        QCOMPARE(named<QTabBar>(p.mainWindow.timetablePage(), "TabSet5")->count(), 0);
        QCOMPARE(named<QTableWidget>(p.windows.roomPicker, "StringGrid1")->rowCount(), 1);
        // Both pickers keep 16 columns. Rows 1 to 9 of columns 1 to 15 must be empty, while row 0
        // keeps its headings.
        for (QTableWidget* grid : {named<QTableWidget>(p.windows.classNamePicker, "StringGrid1"),
                                   named<QTableWidget>(p.windows.lessonClassPicker, "StringGrid1")}) {
            QCOMPARE(grid->columnCount(), 16);
            for (int r = 1; r <= 9; ++r)
                for (int c = 1; c <= 15; ++c) QVERIFY(katakMatni(grid, c, r).isEmpty());
            QVERIFY(!katakMatni(grid, 1, 0).isEmpty());  // the headings stay
        }
        QCOMPARE(p.mainWindow.currentPage(), int(MainWindow::ruyxatlar));
        QCOMPARE(named<QTabBar>(p.mainWindow.listsPage(), "TabSet1")->currentIndex(), 0);
        QCOMPARE(p.mainWindow.statusText(1), QString("Hammasi: 0 ta"));
        QCOMPARE(p.mainWindow.windowTitle(), QString("Dars jadvali1 - Zenkora Dars jadvali"));
        QCOMPARE(p.school.nomsiz, 1);
        QCOMPARE(p.school.uzgardi, 0);
        // New marks the document nomsiz but keeps its jadvalfayli, and copies of sozlamalar and
        // darsvaqtlari, from the opened document.
        QCOMPARE(p.school.jadvalfayli, path.toStdString());
        QCOMPARE(p.school.sozlamalar, original.sozlamalar);
        QCOMPARE(p.school.darsvaqtlari, original.darsvaqtlari);

        // Every record is empty again, the Saturday placement of a five-day week included,
        // so a record added afterwards starts clean.
        QCOMPARE(p.school.sinfsoni + p.school.fansoni + p.school.xonasoni + p.school.ustozsoni + p.school.darssoni +
                     p.school.zamensoni,
                 0);
        // Index 1 of each base must equal a value-initialised record, so nothing of the opened
        // document's records survives in those slots.
        QVERIFY(p.school.ustozbaza[1] == ustoztype{});
        QVERIFY(p.school.xonabaza[1] == xonatype{});
        QVERIFY(p.school.sinfbaza[1] == sinftype{});
        QVERIFY(p.school.darsbaza[1] == darstype{});
        QCOMPARE(p.school.ustozdarslari[1].soni, 0);
        // A subject created after New must have every hour of its uquvreja at zero.
        const int fan = p.school.yangiFan();
        for (uint8_t soat : p.school.fanbaza[fan].uquvreja) QCOMPARE(int(soat), 0);
        QCOMPARE(p.school.vakantindeks, 0);
    }

    // Two instances on one document: A saves, then B, which read it before, saves too.
    void savingOverAnotherInstancesSaveAsksFirst_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("answer");
        QTest::newRow("replace") << int(Edition::uz) << "replace";
        QTest::newRow("another name") << int(Edition::uz) << "another name";
        QTest::newRow("cancel") << int(Edition::uz) << "cancel";
        QTest::newRow("ru replace") << int(Edition::ru) << "replace";
        QTest::newRow("ru cancel") << int(Edition::ru) << "cancel";
    }
    // A and B read the same file. A saves twice without being asked. B, whose copy is now older
    // than the file, must ask with three buttons before writing.
    void savingOverAnotherInstancesSaveAsksFirst() {
        QFETCH(int, edition);
        QFETCH(QString, answer);
        const Edition ed = Edition(edition);
        const QString path = yul("maktab.kvt");
        QVERIFY(hujjatYoz(kichikMaktab(ed), path));
        Dastur a(ed), b(ed);
        a.boshlash({path});
        b.boshlash({path});
        QCOMPARE(b.school.sinfsoni, 4);

        // A's own saves ask nothing, however often it saves.
        bool asked = false;
        QTimer* watch = whenModal<QDialog>([&asked](QDialog* d) {
            asked = true;
            d->reject();
        });
        sinfQush(a.school, "8-D");
        named<QAction>(&a.mainWindow, "Saqlash1")->trigger();
        sinfQush(a.school, "8-E");
        named<QAction>(&a.mainWindow, "Saqlash1")->trigger();
        delete watch;
        QVERIFY(!asked);
        const QByteArray workOfA = baytlar(path);
        // 4 read classes plus 8-D and 8-E written by A.
        QCOMPARE(sinflarSoni(path), 6);

        sinfQush(b.school, "9-G");
        const ShellTexts& t = b.school.tx().shell;
        QString question;
        QStringList captions;
        bool saveDialogOpened = false;
        QString proposed;
        // For "another name" the save dialog handler is armed before the button is pressed, since
        // pressing it opens that dialog while this handler is still running.
        whenModal<MessageDialog>([&](MessageDialog* m) {
            question = matni(m);
            for (QPushButton* button : m->buttons()) captions << button->text();
            if (answer == "another name")
                whenModal<QFileDialog>([&](QFileDialog* d) {
                    saveDialogOpened = true;
                    proposed = d->selectedFiles().value(0);
                    tanla(d, papka(), "boshqa");
                });
            bos(m, answer == "replace" ? t.tugmaAlmashtirish
                   : answer == "cancel" ? t.tugmaBekor
                                        : t.tugmaBoshqaNom);
        });
        named<QAction>(&b.mainWindow, "Saqlash1")->trigger();
        // The question is the boshqaSaqlagan text filled in with the document's path.
        QCOMPARE(question, q(xabarTuzish(t.boshqaSaqlagan, path.toStdString())));
        QCOMPARE(captions, QStringList({q(t.tugmaAlmashtirish), q(t.tugmaBoshqaNom), q(t.tugmaBekor)}));
        QVERIFY(question.contains(ed == Edition::uz ? "boshqa dastur" : "другая программа"));

        if (answer == "replace") {
            // B wrote its own 4 read classes plus 9-G, so 5, and A's two classes are gone from the
            // file.
            QCOMPARE(sinflarSoni(path), 5);
            QCOMPARE(b.school.uzgardi, 0);
            // B wrote it last: its next save asks nothing; A is now the one asked.
            sinfQush(b.school, "9-H");
            // After B's replace, B is the last writer, so its next save must go through with no
            // question and reach 6 classes.
            watch = whenModal<QDialog>([&asked](QDialog* d) {
                asked = true;
                d->reject();
            });
            named<QAction>(&b.mainWindow, "Saqlash1")->trigger();
            delete watch;
            QVERIFY(!asked);
            QCOMPARE(sinflarSoni(path), 6);
        } else if (answer == "another name") {
            QVERIFY(saveDialogOpened);
            // The save dialog proposes the current path, and accepting boshqa writes there,
            // leaving A's file byte for byte.
            QCOMPARE(proposed, path);
            QCOMPARE(baytlar(path), workOfA);
            QCOMPARE(sinflarSoni(yul("boshqa.kvt")), 5);
            QCOMPARE(b.school.jadvalfayli, yul("boshqa.kvt").toStdString());
            QCOMPARE(b.school.uzgardi, 0);
        } else {
            QCOMPARE(baytlar(path), workOfA);
            QCOMPARE(b.school.uzgardi, 1);
            QCOMPARE(b.school.jadvalfayli, path.toStdString());
            QCOMPARE(b.mainWindow.windowTitle(), a.mainWindow.windowTitle());
            // Hidden entries are listed too, so a cancelled save must leave no extra file beside
            // the document.
            QCOMPARE(QDir(papka()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"maktab.kvt"});
        }
    }

    // Each row gives the button caption pressed, with its padding as the buttons carry it, then
    // the classes left in memory and the classes in the file. Cancel keeps 5 in memory and 4 in
    // the file. No clears without saving. Yes saves 5, then clears.
    void newWithChangesAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("classesLeft");
        QTest::addColumn<int>("classesWritten");
        QTest::newRow("cancel") << "   &Bekor qilish  " << 5 << 4;
        QTest::newRow("no") << "     &Yo'q     " << 0 << 4;
        QTest::newRow("yes") << "     &Ha     " << 0 << 5;
    }
    void newWithChangesAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(int, classesLeft);
        QFETCH(int, classesWritten);
        const QString path = yul("maktab.kvt");
        QVERIFY(hujjatYoz(kichikMaktab(), path));
        Dastur p;
        p.boshlash({path});
        sinfQush(p.school, "8-D");
        QString question;
        whenModal<MessageDialog>([&](MessageDialog* m) {
            question = matni(m);
            // bos takes the caption as std::string and presses the button that carries it.
            bos(m, answer.toStdString());
        });
        named<QAction>(&p.mainWindow, "Yaratish1")->trigger();
        QCOMPARE(question, QString("Joriy dars jadvalini saqlab qo'yasizmi?"));
        QCOMPARE(p.school.sinfsoni, classesLeft);
        QCOMPARE(sinflarSoni(path), classesWritten);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(DocumentCommandsTest)
#include "document_commands_test.moc"
