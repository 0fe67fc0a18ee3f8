#include "ui/platform/report_output.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zenkora {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A message that ends with a file's full path, as the user would type it.
QString yuli(const std::string& boshi, const QString& yul) { return q(boshi) + QDir::toNativeSeparators(yul); }

// Every process below `ildiz`, read from /proc while `ildiz` still runs (its orphans would
// no longer say whose they were).
std::vector<pid_t> nasllari(pid_t ildiz) {
    std::multimap<pid_t, pid_t> bolalari;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool son = false;
        const pid_t pid = static_cast<pid_t>(it.fileName().toInt(&son));
        if (!son) continue;
        QFile stat(it.filePath() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold spaces and brackets, so read after the last ')'.
        const QByteArray satr = stat.readAll();
        const qsizetype yopiq = satr.lastIndexOf(')');
        if (yopiq < 0) continue;
        const QList<QByteArray> qismlar = satr.mid(yopiq + 2).split(' ');
        if (qismlar.size() > 1) bolalari.emplace(static_cast<pid_t>(qismlar[1].toInt()), pid);
    }
    std::vector<pid_t> out;
    std::vector<pid_t> navbat{ildiz};
    while (!navbat.empty()) {
        const pid_t p = navbat.back();
        navbat.pop_back();
        const auto [b, e] = bolalari.equal_range(p);
        for (auto i = b; i != e; ++i) {
            out.push_back(i->second);
            navbat.push_back(i->second);
        }
    }
    return out;
}

}  // namespace

ReportOutput::ReportOutput(Desktop& desktop, QObject* parent)
    : QObject(parent),
      desktop_(desktop),
      finder_([](const QString& name) { return QStandardPaths::findExecutable(name); }),
      chegara_(new QTimer(this)),
      sudralish_(new QTimer(this)),
      kuzatuvchi_(new QTimer(this)) {
    chegara_->setSingleShot(true);
    connect(chegara_, &QTimer::timeout, this, [this] {
        aylantirishniTuxtatish();
        // A conversion cut short may have left its profile half made; the next starts afresh.
        profil_.reset();
        const int soniya = (muddat_.aylantirish + 999) / 1000;
        aylantirishTugadi(q(ish_->t.vaqtTugadi.oldi) + QString::number(soniya) + q(ish_->t.vaqtTugadi.keyin));
    });
    // While LibreOffice converts, the gauge creeps on from 75 towards 85 without reaching it.
    connect(sudralish_, &QTimer::timeout, this, [this] {
        const qint64 t = aylantirishSoati_.elapsed();
        ish_->gauge(75 + static_cast<int>(10 * t / (t + 8000)));
    });
    connect(kuzatuvchi_, &QTimer::timeout, this, &ReportOutput::kuzat);
}

ReportOutput::~ReportOutput() { bekorQilish(); }

QString ReportOutput::officeDasturi() const {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString path = finder_(QString::fromLatin1(name));
        if (!path.isEmpty()) return path;
    }
    return {};
}

bool ReportOutput::oynaOchaOladi(const QString& office) {
    // Only a real LibreOffice program folder says so; a wrapper elsewhere is given the benefit.
    const QDir papka = QFileInfo(QFileInfo(office).canonicalFilePath()).dir();
    if (!papka.exists(QStringLiteral("soffice.bin"))) return true;
    return !papka.entryList({QStringLiteral("libvclplug_*")}, QDir::Files).isEmpty();
}

std::function<void(bool)> ReportOutput::shu(std::function<void(bool)> f) {
    return [this, raqam = ish_->raqam, f = std::move(f)](bool ok) {
        if (ish_ && ish_->raqam == raqam) f(ok);
    };
}

void ReportOutput::tugat(Natija n) {
    Tugadi tugadi = std::move(ish_->tugadi);
    ish_.reset();
    if (tugadi) tugadi(n);
}

void ReportOutput::bekorQilish() {
    aylantirishniTuxtatish();
    // A run ended this way may have left an unfinished profile behind; the next starts afresh.
    if (ish_ && ish_->bichim == Bichim::word) profil_.reset();
    ish_.reset();
}

void ReportOutput::chiqarish(Bichim bichim, const QString& html, const QString& wordNusxa, const ReportsTexts& t,
                             Gauge gauge, Tugadi tugadi) {
    bekorQilish();
    ish_ = Ish{++keyingiRaqam_, bichim, html, wordNusxa, {}, t, std::move(gauge), std::move(tugadi)};
    ish_->gauge(70);
    if (bichim == Bichim::html) {
        faylniOchish(html, shu([this](bool ok) {
                         if (!ok) return tugat({false, yuli(ish_->t.ochilmadi, ish_->html)});
                         ish_->gauge(100);
                         tugat({true, {}});
                     }));
        return;
    }
    ish_->office = officeDasturi();
    if (ish_->office.isEmpty()) {
        faylniOchish(html, shu([this](bool ok) {
                         if (!ok) return tugat({false, yuli(ish_->t.ochilmadi, ish_->html)});
                         ish_->gauge(100);
                         tugat({true, q(ish_->t.officeYuq)});
                     }));
        return;
    }
    ish_->gauge(75);
    if (bichim == Bichim::word)
        wordgaAylantirish();
    else
        excelniOchish();
}

void ReportOutput::faylniOchish(const QString& yul, std::function<void(bool)> javob) {
    openPage(yul, yuli(ish_->t.ochilmadi, yul), std::move(javob));
}

void ReportOutput::openPage(const QString& yul, const QString& kechXabar, std::function<void(bool)> javob) {
    // The desktop's opener, watched: Qt's own hands the file to xdg-open and reports success
    // whatever xdg-open then finds, so a machine without a browser would say nothing.
    const QString opener = finder_(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return javob(desktop_.openFile(yul));
    kuzatibOchish(opener, {QFileInfo(yul).absoluteFilePath()}, muddat_.brauzer, kechXabar, std::move(javob));
}

void ReportOutput::kuzatibOchish(const QString& program, const QStringList& arguments, int muhlat, const QString& kechXabar,
                                 std::function<void(bool)> javob) {
    std::vector<QByteArray> baytlar{QFile::encodeName(program)};
    for (const QString& a : arguments) baytlar.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : baytlar) argv.push_back(b.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fayllar;
    posix_spawn_file_actions_init(&fayllar);
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&fayllar, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t bush;
    sigemptyset(&bush);
    posix_spawnattr_setsigmask(&attr, &bush);
    sigset_t asl;
    sigemptyset(&asl);
    sigaddset(&asl, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &asl);
    // A group of its own: a Ctrl+C meant for this program leaves the viewer open.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = 0;
    const int xato = posix_spawn(&pid, argv[0], &fayllar, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fayllar);
    if (xato != 0) return javob(false);

    Kuzatuv k;
    k.pid = pid;
    k.soat.start();
    k.muhlat = muhlat;
    k.javob = std::move(javob);
    k.kechXabar = kechXabar;
    kuzatuvlar_.push_back(std::move(k));
    kuzatuvchi_->start(100);
}

void ReportOutput::kuzat() {
    std::vector<std::pair<std::function<void(bool)>, bool>> javoblar;
    std::vector<QString> kechQolgan;
    bool yaqinda = false;
    for (auto it = kuzatuvlar_.begin(); it != kuzatuvlar_.end();) {
        int holat = 0;
        const pid_t r = ::waitpid(it->pid, &holat, WNOHANG);
        const qint64 t = it->soat.elapsed();
        if (r != 0) {  // ended (or, with r < 0, no longer ours to ask: taken as shown)
            const bool yaxshi = r < 0 || (WIFEXITED(holat) && WEXITSTATUS(holat) == 0);
            if (it->javob)
                javoblar.emplace_back(std::move(it->javob), yaxshi);
            else if (!yaxshi && t < muddat_.kuzatish)
                kechQolgan.push_back(it->kechXabar);
            it = kuzatuvlar_.erase(it);
            continue;
        }
        // Still running: a browser or Writer that stays up is showing the file.
        if (it->javob && t >= it->muhlat) javoblar.emplace_back(std::exchange(it->javob, nullptr), true);
        yaqinda = yaqinda || t < muddat_.kuzatish;
        ++it;
    }
    // Viewers past the watch are only reaped when they end, now and then.
    if (kuzatuvlar_.empty())
        kuzatuvchi_->stop();
    else
        kuzatuvchi_->setInterval(yaqinda ? 100 : 2000);
    for (auto& [javob, yaxshi] : javoblar) javob(yaxshi);
    for (const QString& xabar : kechQolgan)
        if (kechXato_) kechXato_(xabar);
}


void ReportOutput::wordgaAylantirish() {
    // One profile for the program's life: LibreOffice takes seconds to make one. It is private,
    // so a LibreOffice the user has open does not take the conversion over.
    if (!profil_ || !profil_->isValid()) profil_ = std::make_unique<QTemporaryDir>();
    chiqish_ = std::make_unique<QTemporaryDir>();
    if (!profil_->isValid()) return aylantirishTugadi(profil_->errorString());
    if (!chiqish_->isValid()) return aylantirishTugadi(chiqish_->errorString());
    // LibreOffice reads the profile as a URL: a folder whose name holds spaces or letters
    // beyond ASCII (the temporary folder carries the program's name) must come percent-encoded,
    // or LibreOffice fails and waits.
    const QString profil = QUrl::fromLocalFile(profil_->filePath(QStringLiteral("profile"))).toString(QUrl::FullyEncoded);
    auto* p = new QProcess(this);
    aylantiruvchi_ = p;
    guruh_ = 0;
    p->setProgram(ish_->office);
    // Imported as a text document (not a web page), whose Word 97 export exists.
    p->setArguments({QStringLiteral("-env:UserInstallation=") + profil, QStringLiteral("--headless"),
                     QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
                     QStringLiteral("doc:MS Word 97"), QStringLiteral("--outdir"), chiqish_->path(), ish_->html});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    // soffice is a script that starts the real program as its child: a group of their own
    // lets a time limit or a cancel end them all.
    p->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(p, &QProcess::errorOccurred, this, [this, p](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) aylantirishTugadi(QFileInfo(p->program()).fileName() + QStringLiteral(": ") + p->errorString());
    });
    connect(p, &QProcess::finished, this, [this, p](int kod, QProcess::ExitStatus holat) {
        const QString natija = QDir(chiqish_->path()).filePath(QFileInfo(ish_->html).completeBaseName() + QStringLiteral(".doc"));
        if (holat != QProcess::NormalExit || kod != 0 || !QFileInfo::exists(natija))
            return aylantirishTugadi(QStringLiteral("%1 (%2)").arg(QFileInfo(p->program()).fileName()).arg(holat == QProcess::NormalExit ? kod : -1));
        QFile::remove(ish_->wordNusxa);
        if (!QFile::copy(natija, ish_->wordNusxa)) return aylantirishTugadi(q(ish_->t.yozilmadi) + QDir::toNativeSeparators(ish_->wordNusxa));
        aylantirishTugadi({});
    });
    aylantirishSoati_.start();
    chegara_->start(muddat_.aylantirish);
    sudralish_->start(250);
    p->start();
    if (aylantiruvchi_ == p) guruh_ = static_cast<pid_t>(p->processId());
}

void ReportOutput::aylantirishniTuxtatish() {
    chegara_->stop();
    sudralish_->stop();
    QProcess* p = aylantiruvchi_;
    aylantiruvchi_ = nullptr;
    if (p) {
        p->disconnect(this);
        if (p->state() != QProcess::NotRunning) {
            const std::vector<pid_t> nasl = guruh_ > 0 ? nasllari(guruh_) : std::vector<pid_t>{};
            p->kill();
            for (pid_t n : nasl) ::kill(n, SIGKILL);
            p->waitForFinished(2000);
        }
        p->deleteLater();
    }
    // Whatever of the conversion outlived its start script goes too.
    if (guruh_ > 0) ::kill(-guruh_, SIGKILL);
    guruh_ = 0;
    chiqish_.reset();
}

void ReportOutput::aylantirishTugadi(const QString& xato) {
    aylantirishniTuxtatish();
    if (!xato.isEmpty())
        return tugat({false, q(ish_->t.aylantirilmadi) + xato + q(ish_->t.hisobotFayli) + QDir::toNativeSeparators(ish_->html)});
    ish_->gauge(85);
    wordniOchish();
}

void ReportOutput::wordniOchish() {
    // Writer first; where it cannot show a window, whatever the desktop opens a .doc with.
    auto natija = shu([this](bool ok) {
        if (!ok) return tugat({false, yuli(ish_->t.ochilmadi, ish_->wordNusxa)});
        ish_->gauge(100);
        tugat({true, {}});
    });
    if (!oynaOchaOladi(ish_->office)) return faylniOchish(ish_->wordNusxa, natija);
    kuzatibOchish(ish_->office, {QStringLiteral("--writer"), ish_->wordNusxa}, muddat_.ochilish, yuli(ish_->t.ochilmadi, ish_->wordNusxa),
                  shu([this, natija](bool ok) {
                      if (ok) return natija(true);
                      faylniOchish(ish_->wordNusxa, natija);
                  }));
}

void ReportOutput::excelniOchish() {
    // Calc first; when it cannot show the report, the browser, and the user is told why.
    auto brauzerda = shu([this](bool) {
        faylniOchish(ish_->html, shu([this](bool ok) {
                         if (!ok) return tugat({false, yuli(ish_->t.ochilmadi, ish_->html)});
                         ish_->gauge(100);
                         tugat({true, q(ish_->t.calcOchmadi)});
                     }));
    });
    if (!oynaOchaOladi(ish_->office)) return brauzerda(false);
    kuzatibOchish(ish_->office, {QStringLiteral("--calc"), QStringLiteral("--infilter=HTML (StarCalc)"), ish_->html},
                  muddat_.ochilish, yuli(ish_->t.ochilmadi, ish_->html), shu([this, brauzerda](bool ok) {
                      if (!ok) return brauzerda(false);
                      ish_->gauge(100);
                      tugat({true, {}});
                  }));
}

}  // namespace zenkora
