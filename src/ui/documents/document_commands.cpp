#include "ui/documents/document_commands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QStandardPaths>
#include <algorithm>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/document/document_format.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "ui/documents/file_dialog_fit.h"
#include "ui/documents/unsaved_changes_prompt.h"
#include "ui/platform/platform.h"
#include "ui/platform/qt_translations.h"
#include "ui/platform/window_place.h"
#include "ui/widgets/list_appearance_sort.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

const QString kengaytma = QStringLiteral(".kvt");

// The busy cursor for the length of a command; the saved cursor comes back however it ends.
class BandKursor {
public:
    explicit BandKursor(CursorSlots& c) : c_(c) {
        c_.eskikursor = c_.screenSlot();
        c_.setScreenSlot(CursorSlots::band);
    }
    ~BandKursor() { c_.setScreenSlot(c_.eskikursor); }
    BandKursor(const BandKursor&) = delete;
    BandKursor& operator=(const BandKursor&) = delete;

private:
    CursorSlots& c_;
};

// The Save dialog: its save button asks the program whether it may close, so the program
// can add the extension, ask before replacing and keep the dialog open on "Yo'q".
class SaqlashDialogi : public QFileDialog {
public:
    SaqlashDialogi(QWidget* parent, std::function<bool(const QString&)> canClose)
        : QFileDialog(parent), canClose_(std::move(canClose)) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (files.isEmpty()) return;
        // A folder is opened, as the dialog does by itself.
        if (QFileInfo(files.first()).isDir() || canClose_(files.first())) QFileDialog::accept();
    }

private:
    std::function<bool(const QString&)> canClose_;
};

// Our documents' type, as the dialog's filter names it.
QString documentTypeName(const std::string& filter) { return q(filter).section(QStringLiteral("("), 0, 0).trimmed(); }

// The file list's type column. The system names a document by its guessed content type
// ("plain text document"), in English wherever it has no words for the edition; our
// documents are named as the dialog's filter names them, folders and the rest through
// Qt's translated words.
class DocumentFileTypes : public QFileIconProvider {
public:
    explicit DocumentFileTypes(const std::string& filter) : documents_(documentTypeName(filter)) {}
    QString type(const QFileInfo& info) const override {
        if (info.isFile() && info.suffix().compare(QLatin1String("kvt"), Qt::CaseInsensitive) == 0) return documents_;
        return QFileIconProvider::type(info);
    }

private:
    QString documents_;
};

// The file list's size and date columns. Qt writes them in the system's locale
// ("114.78 KiB", "12/15/26 10:30 AM" under an English one); the edition writes sizes in
// its own locale and dates as every window does.
class EditionFileColumns : public QIdentityProxyModel {
public:
    EditionFileColumns(const QLocale& locale, QObject* parent) : QIdentityProxyModel(parent), locale_(locale) {}
    QVariant data(const QModelIndex& index, int role) const override {
        static constexpr int sizeColumn = 1, dateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files) {
            const QModelIndex file = mapToSource(index);
            if (index.column() == sizeColumn && !files->isDir(file)) return locale_.formattedDataSize(files->size(file));
            if (index.column() == dateColumn)
                return fileListDate(locale_, files->lastModified(file));
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QLocale locale_;
};

// The window a dialog belongs to: the active one, unless it is disabled.
QWidget* egasi(QWidget* mainWindow) {
    QWidget* owner = QApplication::activeWindow();
    if (!owner || !owner->isEnabled()) owner = mainWindow->isEnabled() ? mainWindow : nullptr;
    return owner;
}

void dialogniTayyorlash(QFileDialog& d, const char* name, const std::string& title, const std::string& filter,
                        const QString& fileName, Edition edition) {
    d.setObjectName(name);
    d.setWindowTitle(q(title));
    d.setNameFilter(q(filter));
    d.setFileMode(QFileDialog::AnyFile);
    d.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    const QLocale locale = editionLocale(edition == Edition::ru);
    d.setProxyModel(new EditionFileColumns(locale, &d));
    const QFileInfo proposed(fileName);
    if (!proposed.isAbsolute())
        d.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!fileName.isEmpty()) d.selectFile(fileName);
    fitFileDialog(d, locale, documentTypeName(filter));
}

// The path of a command-line argument as the system gave it. Qt decodes the arguments as
// UTF-8, which loses a file name that is not valid UTF-8; such a name is found again among
// the raw arguments of the process.
std::string tizimYuli(const QString& argument) {
    const std::string decoded = s(argument);
    if (argument.isEmpty() || !argument.contains(QChar::ReplacementCharacter)) return decoded;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t from = 0; from < all.size();) {
        const std::size_t end = std::min(all.find('\0', from), all.size());
        const std::string raw = all.substr(from, end - from);
        if (QString::fromLocal8Bit(raw) == argument) return raw;
        from = end + 1;
    }
    return decoded;
}

bool oddiyFayl(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string tulaYul(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    std::string folder(4096, '\0');
    if (!::getcwd(folder.data(), folder.size())) return path;
    folder.resize(folder.find('\0'));
    return folder + "/" + (path.rfind("./", 0) == 0 ? path.substr(2) : path);
}

// What the document does not hold stays as the running program has it.
void hujjatniOlish(School& s, School&& read) {
    const PenaltyWeights jarimalar = s.jarimalar;
    const LoadStatementWeeks haftalar = s.yuklamaXaftalari;
    const std::string fayl = s.jadvalfayli, nom = s.jadvalnomi;
    const uint8_t nomsiz = s.nomsiz, uzgardi = s.uzgardi;
    s = std::move(read);
    s.jarimalar = jarimalar;
    s.yuklamaXaftalari = haftalar;
    s.jadvalfayli = fayl;
    s.jadvalnomi = nom;
    s.nomsiz = nomsiz;
    s.uzgardi = uzgardi;
}

}  // namespace

DocumentCommands::DocumentCommands(School& school, Platform& platform, QWidget* window)
    : QObject(window), buyruqQatori(QCoreApplication::arguments()), school_(school), platform_(platform), window_(window) {
    saqlashNomi = q(school.tx().shell.saqlashTaklifi);
    dasturniTugatish = [this] {
        chiqishMumkin_ = true;
        if (UnsavedChangesPrompt* prompt = unsavedChangesPrompt()) prompt->hide();
        window_->close();
    };
}

DocumentCommands::~DocumentCommands() { delete ownPrompt_; }

UnsavedChangesPrompt* DocumentCommands::unsavedChangesPrompt() {
    UnsavedChangesPrompt* prompt = sharedPrompt_;
    if (!prompt) {
        if (!ownPrompt_) ownPrompt_ = new UnsavedChangesPrompt(school_.tx().shell, platform_, window_);
        prompt = ownPrompt_;
    }
    connect(prompt, &UnsavedChangesPrompt::saqlabTugatish, this, &DocumentCommands::exitAfterSaving,
            Qt::UniqueConnection);
    connect(prompt, &UnsavedChangesPrompt::saqlamayTugatish, this, &DocumentCommands::exitUnsaved,
            Qt::UniqueConnection);
    return prompt;
}

void DocumentCommands::usePrompt(UnsavedChangesPrompt* prompt) { sharedPrompt_ = prompt; }

void DocumentCommands::exitAfterSaving() {
    if (saqlash()) dasturniTugatish();
}

void DocumentCommands::exitUnsaved() { dasturniTugatish(); }

void DocumentCommands::xatoniKursat(const std::string& message) {
    platform_.messages.show(message, DialogKind::error, mbOK, {});
}

void DocumentCommands::firstShow() {
    Platform& p = platform_;
    p.sounds.play(Sound::oynachiq);
    const BandKursor band(p.cursors);
    // The curriculum grid's totals (rejajami) belong to the loads page; its grid is rebuilt
    // and totalled when the page is first entered after a document is read.
    // The path is kept as the bytes the system gave, so a name that is not valid UTF-8 is
    // read and saved under its own name.
    const std::string argument = tizimYuli(buyruqQatori.value(1));
    school_.jadvalfayli = argument;
    // A missing document is ignored without a word: the untitled one stays.
    if (argument.empty() || !oddiyFayl(argument)) return;
    const std::string path = tulaYul(argument);
    school_.jadvalfayli = path;
    if (!jadvalniochish()) return;
    ochishNomi = saqlashNomi = QFile::decodeName(path.c_str());
    const QString name = QFile::decodeName(path.substr(path.find_last_of('/') + 1).c_str());
    school_.jadvalnomi = s(name.left(std::max<qsizetype>(0, name.size() - 4)));
    emit nameChanged();
    school_.nomsiz = 0;
}

bool DocumentCommands::jadvalniochish() {
    // A school that holds nothing has nothing to keep if the document is refused: the
    // document is read into it, where a new school would cost the window tens of
    // milliseconds of fresh memory.
    const School& s = school_;
    if (s.sinfsoni == 0 && s.fansoni == 0 && s.xonasoni == 0 && s.ustozsoni == 0 && s.darssoni == 0 &&
        s.zamensoni == 0) {
        if (auto error = jadvalFayliniOqish(school_.jadvalfayli, school_, mintaqaSanaFormati(), &izi_)) {
            xatoniKursat(error->message);
            return false;
        }
    } else {
        ReadResult read = jadvalFayliniOqish(school_.jadvalfayli, school_.tx().edition, mintaqaSanaFormati());
        if (!read.school) {
            xatoniKursat(read.error ? read.error->message : std::string());
            return false;
        }
        hujjatniOlish(school_, std::move(*read.school));
        izi_ = read.izi;
    }
    emit documentRead();
    return true;
}

bool DocumentCommands::jadvalnisaqlash() {
    SaqlashNatijasi saved = jadvalniSaqlash(school_, school_.jadvalfayli, mintaqaSanaFormati(), izi_);
    if (saved.boshqaYozgan) {
        const ShellTexts& t = school_.tx().shell;
        platform_.sounds.beep();
        const int answer = platform_.messages.show(xabarTuzish(t.boshqaSaqlagan, school_.jadvalfayli),
                                                    DialogKind::warning, mbYes | mbOK | mbCancel,
                                                    {t.tugmaAlmashtirish, t.tugmaBoshqaNom, t.tugmaBekor});
        // Enter takes the answer that loses nothing: another name.
        if (answer == mrOk) {
            saqlashNomi = q(school_.jadvalfayli);
            return saqlashDialogi();
        }
        if (answer != mrYes) return false;
        saved = jadvalniSaqlash(school_, school_.jadvalfayli, mintaqaSanaFormati(), HujjatIzi{});
    }
    if (saved.xato) {
        xatoniKursat(saved.xato->message);
        return false;
    }
    izi_ = saved.izi;
    school_.uzgardi = 0;
    return true;
}

bool DocumentCommands::saqlash() { return school_.nomsiz ? saqlashDialogi() : jadvalnisaqlash(); }

bool DocumentCommands::saqlashDialogi() {
    const ShellTexts& t = school_.tx().shell;
    DocumentFileTypes types(t.saqlashFiltri);  // outlives the dialog that shows it
    SaqlashDialogi d(egasi(window_), [this](const QString& name) { return saveDialogMayClose(name); });
    d.setIconProvider(&types);
    d.setAcceptMode(QFileDialog::AcceptSave);
    dialogniTayyorlash(d, "SaveDialog1", t.saqlashSarlavhasi, t.saqlashFiltri, saqlashNomi, school_.tx().edition);
    connect(&d, &QDialog::finished, this, [this] { platform_.sounds.play(Sound::ciqish); });
    // The dialog closes by its save button only once the document is written.
    placeBeforeShowing(&d);
    return d.exec() == QDialog::Accepted;
}

bool DocumentCommands::saveDialogMayClose(const QString& name) {
    const ShellTexts& t = school_.tx().shell;
    Platform& p = platform_;
    const BandKursor band(p.cursors);
    const QString path = name.endsWith(kengaytma) ? name : name + kengaytma;
    if (QFileInfo::exists(path)) {
        p.sounds.beep();
        const int answer = platform_.messages.show(s(path) + t.uziMavjud + "\n" + t.almashtirilsinmi,
                                               DialogKind::confirmation, mbOK | mbCancel,
                                               {t.tugmaHaAlmashtirish, t.tugmaYuq});
        if (answer != mrOk) return false;
    }
    // The document becomes this file only once it is really written there. The user has
    // just chosen it, and was asked above if it was there.
    const SaqlashNatijasi saved = jadvalniSaqlash(school_, s(path), mintaqaSanaFormati(), HujjatIzi{});
    if (saved.xato) {
        xatoniKursat(saved.xato->message);
        return false;
    }
    izi_ = saved.izi;
    saqlashNomi = name;
    school_.jadvalfayli = s(path);
    school_.jadvalnomi = s(QFileInfo(name).fileName());
    saqlanganSarlavha();
    school_.nomsiz = 0;
    school_.uzgardi = 0;
    return true;
}

void DocumentCommands::saqlanganSarlavha() {
    window_->setWindowTitle(q(school_.jadvalnomi + school_.tx().shell.saqlanganSarlavhaQushimchasi));
}

void DocumentCommands::saveDocument() { saqlash(); }

void DocumentCommands::saveDocumentAs() {
    saqlashNomi = q(school_.jadvalfayli);
    saqlashDialogi();
}

void DocumentCommands::openDocument() {
    const ShellTexts& t = school_.tx().shell;
    Platform& p = platform_;
    DocumentFileTypes types(t.ochishFiltri);  // outlives the dialog that shows it
    QFileDialog d(egasi(window_));
    d.setIconProvider(&types);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    dialogniTayyorlash(d, "OpenDialog1", t.ochishSarlavhasi, t.ochishFiltri, ochishNomi, school_.tx().edition);
    connect(&d, &QDialog::finished, this, [&p] { p.sounds.play(Sound::ciqish); });
    placeBeforeShowing(&d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const QString path = d.selectedFiles().first();
    ochishNomi = path;
    const BandKursor band(p.cursors);
    if (!QFileInfo(path).isFile()) {
        p.sounds.beep();
        p.messages.show(t.faylMavjudEmas, DialogKind::information, mbOK, {t.tugmaOk});
        return;
    }
    // The running program keeps its own document: the chosen one opens in a new instance.
    if (!p.desktop.startSecondInstance(path)) {
        p.sounds.beep();
        xatoniKursat(xabarTuzish(school_.tx().document.ikkinchiNusxa, s(path)));
    }
}

void DocumentCommands::newDocument() {
    if (school_.uzgardi) {
        const ShellTexts& t = school_.tx().shell;
        platform_.sounds.beep();
        const int answer = platform_.messages.show(t.saqlabQuyasizmi, DialogKind::confirmation, mbYes | mbNo | mbCancel,
                                               {t.tugmaHa, t.tugmaYuq, t.tugmaBekor});
        if (answer == mrYes) {
            if (!saqlash()) return;
        } else if (answer != mrNo) {
            return;
        }
    }
    bushatish();
}

void DocumentCommands::bushatish() {
    // Every record of every table goes, not only the counts: nothing of the old school
    // can come back when a record is added again.
    school_.tozalash();
    izi_ = {};
    emit schoolEmptied();
    school_.nomsiz = 1;
    school_.uzgardi = 0;
    school_.vakantindeks = 0;
    school_.rejauzgardi = 1;
    school_.sinfuzgardi = 1;
    emit untitledDocumentMade();
    school_.jadvalnomi = school_.tx().shell.yangiHujjatNomi;
    emit nameChanged();
}

bool DocumentCommands::mayClose() {
    if (chiqishMumkin_ || school_.uzgardi == 0) return true;
    platform_.sounds.beep();
    openOver(unsavedChangesPrompt());
    return false;
}

}  // namespace zenkora
