#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "texts/texts.h"

namespace zenkora {

// What the program asks of the desktop: opening files and addresses, starting another
// copy of itself, and its help. Both actions are replaceable so checks can watch them.
class Desktop {
public:
    using Opener = std::function<bool(const QUrl&)>;
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    Desktop();

    // Opens a file or address with the user's preferred application.
    bool open(const QUrl& url) const { return opener_(url); }
    bool openFile(const QString& path) const;

    // Starts a program detached, its arguments passed as they are.
    bool launch(const QString& program, const QStringList& arguments) const { return launcher_(program, arguments); }

    // Starts a second instance of this program on a document.
    bool startSecondInstance(const QString& documentPath) const;

    // The program's own help page, in the edition's language (the main window shows it).
    static QString helpFile(Edition edition);

    void setOpener(Opener opener) { opener_ = std::move(opener); }
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

private:
    Opener opener_;
    Launcher launcher_;
};

}  // namespace zenkora
