#pragma once
// The working-time grids of the class and teacher editors: columns 1..7 are the
// days, rows 1..14 the periods; a cell holding a single space is working time.
#include <QString>

class QTableWidget;
class QWidget;

namespace zenkora {

struct Texts;

// The Sunday column starts holding `sunday` in every period: a class's grid marks Sunday
// working (" "), a teacher's not (""), until the editor shows a record.
QTableWidget* ishVaqtiJadvali(QWidget* parent, const char* name, const Texts& tx, const QString& sunday);
// Cell (column, row) as the editors address it, headers included.
QString katak(const QTableWidget* g, int ustun, int qator);
void katakniYozish(QTableWidget* g, int ustun, int qator, const QString& matn);

}  // namespace zenkora
