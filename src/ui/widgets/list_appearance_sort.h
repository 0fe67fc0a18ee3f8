#pragma once
// Sorting a list view's rows by a number column or a date column. The sort key
// `data` names the sub-item (|data| - 1; sub-item k is column k + 1) and a
// negative key sorts descending.
#include "engine/document/ole_date.h"

class QTreeWidget;

namespace zenkora {

// The system's regional short date format. Only the document reader takes it, as its
// second try at a date that an older document wrote under that format.
SanaFormati mintaqaSanaFormati();

// Every date the windows show and the reports print: dd.MM.yyyy whatever the system's
// locale, the form the date pickers and the documents write.
inline SanaFormati shownDateFormat() { return SanaFormati{}; }

// Rows ordered by the column read as whole numbers (a non-number counts 0).
void sonbilansaralash(QTreeWidget* list, int data);
// Rows ordered by the column read as dates (an unreadable date counts as 01.01.2009).
void sanabilansaralash(QTreeWidget* list, int data, const SanaFormati& format = shownDateFormat());

}  // namespace zenkora
