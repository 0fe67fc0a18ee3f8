#pragma once

class QDateTime;
class QFileDialog;
class QLocale;
class QString;

namespace zenkora {

// Qt's file dialog gives its side panel and its list's columns fixed widths that cut the
// places' names ("Computer" in a longer language), our document type's name and the
// dates. Before the dialog is shown, each column after the name gets the width of the
// widest text it can show (sizes and dates written in `locale`, the types of folders and
// of `documentType`), the side panel its widest place, and the dialog the width that shows
// them side by side, as far as the screen lets it. The folder's files, which arrive after
// the dialog is shown, then change neither: the dialog is placed at its final size.
void fitFileDialog(QFileDialog& dialog, const QLocale& locale, const QString& documentType);

// A file's date in the list, as the edition writes it: the date as every window writes
// dates, then the time. The list's column and the width measured for it both take it here.
QString fileListDate(const QLocale& locale, const QDateTime& when);

}  // namespace zenkora
