/*
 * Wraps the desktop's two actions in replaceable function objects, which default to
 * QDesktopServices::openUrl and QProcess::startDetached. openFile and startSecondInstance go
 * through these objects, so a replaced opener or launcher also sees those calls.
 */
#include "ui/platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

#include "ui/platform/media_paths.h"

namespace zenkora {

Desktop::Desktop()
    : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      launcher_([](const QString& program, const QStringList& arguments) {
          return QProcess::startDetached(program, arguments);
      }) {}

bool Desktop::openFile(const QString& path) const {
    // A relative path is first made absolute against the current directory, since a file URL needs
    // a full path.
    return open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool Desktop::startSecondInstance(const QString& documentPath) const {
    // The path goes over as one argument, whatever spaces or letters it holds.
    return launcher_(QCoreApplication::applicationFilePath(), {QFileInfo(documentPath).absoluteFilePath()});
}

QString Desktop::helpFile(Edition edition) {
    // Every edition other than ru gets the default page.
    return mediaPath(edition == Edition::ru ? "help/ru/index.html" : "help/index.html");
}

}  // namespace zenkora
