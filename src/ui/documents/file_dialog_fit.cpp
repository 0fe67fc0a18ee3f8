#include "ui/documents/file_dialog_fit.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <cmath>

#include "ui/platform/window_place.h"

namespace zenkora {

namespace {

// The width of the widest of `texts` with each digit drawn as the font's widest digit: a
// size or a date of any value fits.
int widestText(const QFontMetrics& fm, const QStringList& texts) {
    int digit = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c) digit = std::max(digit, fm.horizontalAdvance(QChar(c)));
    int widest = 0;
    for (const QString& text : texts) {
        QString others;
        int digits = 0;
        for (const QChar c : text) {
            if (c.isDigit()) ++digits;
            else others += c;
        }
        widest = std::max(widest, digits * digit + fm.horizontalAdvance(others));
    }
    return widest;
}

}  // namespace

QString fileListDate(const QLocale& locale, const QDateTime& when) {
    return locale.toString(when, QStringLiteral("dd.MM.yyyy HH:mm"));
}

void fitFileDialog(QFileDialog& d, const QLocale& locale, const QString& documentType) {
    auto* files = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* places = d.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = d.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!files || !places || !splitter || splitter->count() < 2 || splitter->widget(0) != places) return;

    // The columns after the name: sizes up to the largest number of each unit, the types
    // the filtered list shows, the dates as the edition writes them.
    QStringList sizes;
    for (int power = 0; power <= 5; ++power)
        sizes << locale.formattedDataSize(static_cast<qint64>(1023.99 * std::pow(1024.0, power)));
    const QString folder = d.iconProvider() ? d.iconProvider()->type(QFileInfo(QDir::rootPath())) : QString();
    const QString date = fileListDate(locale, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    const QList<QStringList> columns = {sizes, {documentType, folder}, {date}};
    QHeaderView* header = files->header();
    const QFontMetrics fm(files->font());
    const int margins = 2 * (files->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, files) + 1) +
                        fm.horizontalAdvance(QLatin1Char(' '));
    for (int c = 1; c < header->count() && c <= int(columns.size()); ++c) {
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        header->resizeSection(c, std::max(header->sectionSizeHint(c), widestText(fm, columns[c - 1]) + margins));
    }

    // A wider dialog gives its width to the list, not to the places.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    settleLayouts(d);
    d.adjustSize();
    // A hidden window's layout does not follow its new size by itself: laid out at it now,
    // the splitter has the width it will be shown with.
    if (QLayout* layout = d.layout()) layout->setGeometry(d.rect());
    const int placesWidth = static_cast<QAbstractItemView*>(places)->sizeHintForColumn(0) + 2 * places->frameWidth() + 2;
    const int listWidth = header->length() + 2 * files->frameWidth() +
                          files->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, files->verticalScrollBar());
    // The splitter has its place in the laid-out dialog; the places and the list share it.
    int width = std::max(d.width(), d.width() - splitter->width() + placesWidth + splitter->handleWidth() + listWidth);
    if (const QScreen* screen = d.screen()) width = std::min(width, std::max(d.width(), screen->availableGeometry().width()));
    const int shared = splitter->width() + width - d.width() - splitter->handleWidth();
    d.resize(width, d.height());
    splitter->setSizes({placesWidth, std::max(0, shared - placesWidth)});
}

}  // namespace zenkora
