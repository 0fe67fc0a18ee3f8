#pragma once
// Handing a written report to the program that shows it: the user's browser for HTML, and
// LibreOffice in place of Word and Excel. Every program gets its paths as arguments, never
// through a shell. Nothing here waits on the window's thread: the conversion and the start
// of a viewer are watched from the event loop, so the window keeps answering and its gauge
// keeps moving while LibreOffice works.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

#include "engine/reports/report_request.h"
#include "texts/reports_texts.h"
#include "ui/platform/desktop.h"

class QProcess;
class QTemporaryDir;
class QTimer;

namespace zenkora {

class ReportOutput final : public QObject {
    Q_OBJECT
public:
    // A program's path by its name ("soffice", "xdg-open"), or an empty text when the
    // machine has none.
    using Finder = std::function<QString(const QString& name)>;

    struct Natija {
        bool ochildi = false;  // the report is open in a program
        QString xabar;         // what to tell the user (also when a fallback opened it)
    };
    using Tugadi = std::function<void(const Natija&)>;

    struct Muddatlar {
        int aylantirish = 60000;  // the longest a Word conversion may run before it is ended
        int ochilish = 3000;      // LibreOffice still running after this long shows the file
        // The same for the desktop's opener. Where no desktop answers for it, xdg-open tries
        // one browser name after another and takes seconds to give up; where one does, it
        // returns at once either way.
        int brauzer = 8000;
        int kuzatish = 30000;     // a viewer that fails within this long is still reported
    };

    explicit ReportOutput(Desktop& desktop, QObject* parent = nullptr);
    ~ReportOutput() override;

    // The output step of a run for the report written at `html` (an absolute path): HTML
    // opens in the browser; Word converts to `wordNusxa` beside it and opens that; Excel
    // opens the HTML in the spreadsheet. The gauge moves 70, 75, 85, 100 as it goes (creeping
    // on between 75 and 85 while LibreOffice converts) and stays where a step failed.
    // `tugadi` is called once, from the event loop or at once when nothing had to be waited
    // for; never after `bekorQilish`.
    void chiqarish(Bichim bichim, const QString& html, const QString& wordNusxa, const ReportsTexts& t, Gauge gauge,
                   Tugadi tugadi);
    // A run is under way (converting or waiting to see whether its viewer started).
    bool band() const { return ish_.has_value(); }
    // Shows a page that is no report (the help) in the browser, watched as a report is and
    // apart from any run: `javob` says whether the browser started, and a browser that fails
    // later is told through `setKechXato` with `kechXabar`.
    void openPage(const QString& yul, const QString& kechXabar, std::function<void(bool)> javob);
    // Gives up the run under way: the conversion and every process it started are ended,
    // and its `tugadi` is not called. A viewer already showing the report stays.
    void bekorQilish();

    void setFinder(Finder finder) { finder_ = std::move(finder); }
    void setMuddatlar(Muddatlar m) { muddat_ = m; }
    // Told when a viewer counted as started ends with an error after the run was over.
    void setKechXato(std::function<void(const QString&)> f) { kechXato_ = std::move(f); }

    // The LibreOffice program, or an empty text.
    QString officeDasturi() const;
    // False for a LibreOffice installed without any window system (Debian's "nogui"
    // packages): it converts but would run on unseen when asked to show a document.
    static bool oynaOchaOladi(const QString& office);

private:
    struct Ish {
        int raqam = 0;
        Bichim bichim = Bichim::html;
        QString html, wordNusxa, office;
        ReportsTexts t;
        Gauge gauge;
        Tugadi tugadi;
    };
    struct Kuzatuv {  // a viewer started for a run
        pid_t pid = 0;
        QElapsedTimer soat;
        int muhlat = 0;                   // running this long counts as started
        std::function<void(bool)> javob;  // until answered: whether it started
        QString kechXabar;                // what to say when it fails after it was counted as started
    };

    void tugat(Natija n);
    void faylniOchish(const QString& yul, std::function<void(bool)> javob);
    void kuzatibOchish(const QString& program, const QStringList& arguments, int muhlat, const QString& kechXabar,
                       std::function<void(bool)> javob);
    void kuzat();
    void wordgaAylantirish();
    void aylantirishTugadi(const QString& xato);
    void aylantirishniTuxtatish();
    void wordniOchish();
    void excelniOchish();
    // Wraps a continuation so that it runs only while its run is still the current one.
    std::function<void(bool)> shu(std::function<void(bool)> f);

    Desktop& desktop_;
    Finder finder_;
    Muddatlar muddat_;
    std::function<void(const QString&)> kechXato_;
    std::optional<Ish> ish_;
    int keyingiRaqam_ = 0;

    // The conversion under way: LibreOffice in a process group of its own, so that a time
    // limit or a cancel ends it with everything it started.
    QProcess* aylantiruvchi_ = nullptr;
    pid_t guruh_ = 0;
    QTimer* chegara_ = nullptr;
    QTimer* sudralish_ = nullptr;
    QElapsedTimer aylantirishSoati_;
    std::unique_ptr<QTemporaryDir> profil_, chiqish_;

    std::vector<Kuzatuv> kuzatuvlar_;
    QTimer* kuzatuvchi_ = nullptr;
};

}  // namespace zenkora
