#pragma once
// Stand-ins for the programs a report is handed to (LibreOffice, xdg-open), written as small
// shell scripts into a folder whose name holds spaces and Cyrillic letters, as a program
// folder may. They run as real processes, so what the output step does with processes
// (waiting without blocking, time limits, ending what it started) is what is checked.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/types.h>

namespace zenkora::fixture {

// PATH holds just `folder` while this lives: which programs the machine has is the test's choice.
struct OnlyPath {
    const QByteArray was = qgetenv("PATH");
    explicit OnlyPath(const QString& folder) { qputenv("PATH", QFile::encodeName(folder)); }
    ~OnlyPath() { qputenv("PATH", was); }
};

struct FakePrograms {
    QTemporaryDir root;
    QString folder;

    FakePrograms() : folder(root.filePath(QStringLiteral("Zenkora dars jadvali/Мой каталог"))) { QDir().mkpath(folder); }

    // A script `name` in the folder; `body` runs under /bin/sh with "$here" its folder.
    QString write(const QString& name, const QByteArray& body) const {
        const QString path = QDir(folder).filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write("#!/bin/sh\nPATH=/usr/bin:/bin\nhere=$(dirname \"$0\")\n" + body + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // LibreOffice as the output step uses it. A conversion checks the profile URL the way
    // LibreOffice reads it (a raw space or non-ASCII letter breaks it), takes `seconds`, and
    // writes "<stem>.doc" into --outdir; --writer and --calc end with the codes given. Every
    // call is logged, one argument a line, a line "--" after each call.
    QString office(const QByteArray& seconds = "0", int writer = 0, int calc = 0) const {
        return write(QStringLiteral("soffice"),
                     "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$here/calls.log\"; done\n"
                     "echo -- >> \"$here/calls.log\"\n"
                     "case \"$1\" in --writer) exit " + QByteArray::number(writer) + ";; --calc) exit " +
                         QByteArray::number(calc) + ";; esac\n"
                     "url=${1#-env:UserInstallation=}\n"
                     "[ \"$url\" != \"$1\" ] || exit 81\n"
                     "case \"$url\" in file:///*) ;; *) exit 82;; esac\n"
                     "if printf '%s' \"$url\" | LC_ALL=C grep -q '[^A-Za-z0-9%/._~:-]'; then exit 83; fi\n"
                     "prev=; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; last=$a; done\n"
                     "sleep " + seconds + "\n"
                     "mkdir -p \"$out\" && printf doc > \"$out/$(basename \"$last\" .html).doc\"");
    }
    // The calls made to the fake LibreOffice, each its argument list.
    QList<QStringList> calls() const {
        QFile f(QDir(folder).filePath(QStringLiteral("calls.log")));
        QList<QStringList> out{{}};
        if (!f.open(QIODevice::ReadOnly)) return {};
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line == QLatin1String("--"))
                out.append(QStringList{});
            else
                out.last() << line;
        }
        out.removeLast();
        return out;
    }
    // The process ids a script wrote one a line into `file` in the folder.
    QList<pid_t> pids(const QString& file) const {
        QFile f(QDir(folder).filePath(file));
        QList<pid_t> out;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (!l.trimmed().isEmpty()) out << static_cast<pid_t>(l.trimmed().toInt());
        return out;
    }
};

inline QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The process runs (a zombie waiting for its parent no longer does).
inline bool alive(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray s = stat.readAll();
    const qsizetype close = s.lastIndexOf(')');
    return close > 0 && s.size() > close + 2 && s[close + 2] != 'Z';
}

// Runs a check with the program named as the editions name it: the temporary folders Qt
// makes carry this name, so they hold spaces and Cyrillic letters too.
struct ProgramName {
    QString was = QCoreApplication::applicationName();
    explicit ProgramName(const QString& name) { QCoreApplication::setApplicationName(name); }
    ~ProgramName() { QCoreApplication::setApplicationName(was); }
};

}  // namespace zenkora::fixture
