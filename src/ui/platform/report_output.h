#pragma once
// Handing a written report to the program that shows it: the user's browser for HTML, and
// LibreOffice in place of Word and Excel. Every program gets its paths as arguments, never
// through a shell.
#include <QString>
#include <QStringList>
#include <functional>

#include "engine/reports/report_request.h"
#include "texts/reports_texts.h"
#include "ui/platform/desktop.h"

namespace zenkora {

class ReportOutput {
public:
    // Runs a program to its end: its exit code, or -1 when it did not start or finish.
    using Runner = std::function<int(const QString& program, const QStringList& arguments)>;
    // LibreOffice's program, or an empty text when it is not installed.
    using Finder = std::function<QString()>;

    explicit ReportOutput(Desktop& desktop);

    struct Natija {
        bool ochildi = false;  // the report is open in a program
        QString xabar;         // what to tell the user (also when a fallback opened it)
    };

    // The output step of a run for the report written at `html` (an absolute path): HTML
    // opens in the browser; Word converts to `wordNusxa` beside it and opens that; Excel
    // opens the HTML in the spreadsheet. The gauge moves 70, 75, 85, 100 as it goes and
    // stays where a step failed.
    Natija chiqarish(Bichim bichim, const QString& html, const QString& wordNusxa, const ReportsTexts& t,
                     const std::function<void(int)>& gauge) const;

    void setRunner(Runner runner) { runner_ = std::move(runner); }
    void setFinder(Finder finder) { finder_ = std::move(finder); }

private:
    Natija brauzerda(const QString& html, const ReportsTexts& t) const;
    // Converts with a private LibreOffice profile, so a LibreOffice the user has open does not
    // take the conversion over and leave nothing behind. An empty text when it worked.
    QString wordgaAylantirish(const QString& office, const QString& html, const QString& wordNusxa) const;

    Desktop& desktop_;
    Runner runner_;
    Finder finder_;
};

}  // namespace zenkora
