#pragma once
// Sorting a list view's rows by a number column or a date column. The sort key
// `data` names the sub-item (|data| - 1; sub-item k is column k + 1) and a
// negative key sorts descending.
#include "engine/document/ole_date.h"

class QTreeWidget;

namespace zenkora {

// The regional short date format, as the date column is read.
SanaFormati mintaqaSanaFormati();

// Rows ordered by the column read as whole numbers (a non-number counts 0).
void sonbilansaralash(QTreeWidget* list, int data);
// Rows ordered by the column read as dates (an unreadable date counts as 01.01.2009).
void sanabilansaralash(QTreeWidget* list, int data, const SanaFormati& format = mintaqaSanaFormati());

}  // namespace zenkora
