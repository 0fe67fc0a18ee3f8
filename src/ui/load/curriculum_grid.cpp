// The curriculum grid of the loads page: its hour cells and totals filled from the records,
// and the in-place hours editor. Rows and columns are bound to their subject and class by
// the names the frame wrote, never by position.
#include <algorithm>
#include <utility>
#include <QComboBox>
#include <QTableWidget>

#include "engine/load/curriculum.h"
#include "engine/load/hour_texts.h"
#include "engine/load/name_lookup.h"
#include "ui/load/fixed_cells.h"
#include "ui/load/load_page.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

constexpr int birinchiQator = 2;  // the first subject row
constexpr int birinchiUstun = 4;  // the first class column

QString katak(const QTableWidget* t, int row, int column) {
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

QTableWidgetItem* katakYoz(QTableWidget* t, int row, int column, const QString& text) {
    if (row >= t->rowCount() || column >= t->columnCount()) return nullptr;
    QTableWidgetItem* i = t->item(row, column);
    if (!i) {
        i = new QTableWidgetItem(text);
        t->setItem(row, column, i);
    } else if (i->text() != text) {
        i->setText(text);
    }
    return i;
}

// The record whose " " + name is the cell's text.
template <class Lookup>
int nomiBilan(const QString& text, const School& s, Lookup lookup) {
    if (!text.startsWith(QLatin1Char(' '))) return 0;
    return lookup(s, zenkora::s(text.mid(1)));
}

}  // namespace

int LoadPage::rejaFani(int row) const {
    return school_ ? nomiBilan(katak(curriculumGrid, row, 2), *school_, fanNomidan) : 0;
}

int LoadPage::rejaSinfi(int column) const {
    return school_ ? nomiBilan(katak(curriculumGrid, 1, column), *school_, sinfNomidan) : 0;
}

void LoadPage::fillCurriculum() {
    ++tuldirishlar_;
    // The cell being edited may show another value after the fill.
    endHoursEdit();
    const bool laying = std::exchange(joylanmoqda_, true);
    curriculumGrid->setUpdatesEnabled(false);
    rejanitoldirish();
    rejajami();
    rejaUslubi();
    curriculumGrid->setUpdatesEnabled(true);
    joylanmoqda_ = laying;
}

std::vector<int> LoadPage::rejaFanlari() const {
    std::vector<int> fanlar;
    for (int r = birinchiQator; r < curriculumGrid->rowCount(); ++r) fanlar.push_back(rejaFani(r));
    return fanlar;
}

std::vector<int> LoadPage::rejaSinflari() const {
    std::vector<int> sinflar;
    for (int k = birinchiUstun; k < curriculumGrid->columnCount(); ++k) sinflar.push_back(rejaSinfi(k));
    return sinflar;
}

RejaJadvali LoadPage::rejaHolati() const {
    const std::vector<int> fanlar = rejaFanlari(), sinflar = rejaSinflari();
    if (school_) return rejaJadvali(*school_, fanlar, sinflar);
    RejaJadvali j;  // before a school: blank cells, zero totals
    j.kataklar.assign(fanlar.size(), std::vector<std::string>(sinflar.size()));
    j.qatorJami.assign(fanlar.size(), 0);
    j.ustunJami.assign(sinflar.size(), 0);
    return j;
}

void LoadPage::rejanitoldirish() {
    if (!school_) return;
    const std::vector<int> fanlar = rejaFanlari(), sinflar = rejaSinflari();
    const RejaJadvali j = rejaJadvali(*school_, fanlar, sinflar);
    for (std::size_t r = 0; r < fanlar.size(); ++r) {
        if (fanlar[r] == 0) continue;
        for (std::size_t k = 0; k < sinflar.size(); ++k)
            if (sinflar[k] != 0)
                katakYoz(curriculumGrid, static_cast<int>(r) + birinchiQator, static_cast<int>(k) + birinchiUstun, q(j.kataklar[r][k]));
    }
}

// The totals are the records' sums, which the cells show: a value the hours list lacks,
// shown as an empty cell, counts nothing in either.
void LoadPage::rejajami() {
    const RejaJadvali j = rejaHolati();
    for (std::size_t r = 0; r < j.qatorJami.size(); ++r) katakYoz(curriculumGrid, static_cast<int>(r) + birinchiQator, 3, q(jamiMatni(j.qatorJami[r])));
    for (std::size_t k = 0; k < j.ustunJami.size(); ++k) katakYoz(curriculumGrid, 0, static_cast<int>(k) + birinchiUstun, q(jamiMatni(j.ustunJami[k])));
    if (curriculumGrid->rowCount() > 1 && curriculumGrid->columnCount() > 3) katakYoz(curriculumGrid, 1, 3, q(jamiMatni(j.jami)));
}

void LoadPage::rejaUslubi() {
    // Header cells: grey by kind, the captions bold, and none of them can be chosen.
    const int rows = curriculumGrid->rowCount(), columns = curriculumGrid->columnCount();
    auto rangi = [](int column, int row) {
        if (column == 3 && row == 1) return QColor(205, 205, 205);
        if (row == 1) return QColor(245, 245, 245);
        if (column == 3 || row == 0 || column == 0) return QColor(225, 225, 225);
        return QColor(245, 245, 245);  // columns 1 and 2
    };
    auto uslub = [&](int column, int row) {
        QTableWidgetItem* i = curriculumGrid->item(row, column);
        if (!i) curriculumGrid->setItem(row, column, i = new QTableWidgetItem);
        i->setBackground(rangi(column, row));
        i->setFlags(Qt::ItemIsEnabled);
        const bool bold = (column == 0 && row == 0) || (column == 1 && row == 1) || (column == 2 && row == 1) ||
                          (column == 3 && row == 0);
        if (bold) {
            QFont f = curriculumGrid->font();
            f.setBold(true);
            i->setFont(f);
        }
    };
    for (int row = 0; row < std::min(rows, birinchiQator); ++row)
        for (int column = 0; column < columns; ++column) uslub(column, row);
    for (int row = birinchiQator; row < rows; ++row)
        for (int column = 0; column < std::min(columns, birinchiUstun); ++column) uslub(column, row);
    for (int column = 0; column < birinchiUstun; ++column) fitFixedColumn(column);
}

// The fixed columns are never cut: neither their bold captions nor the numbers, names and
// totals below them (a full school's total, " 5911,5", is wider than the column was drawn).
// A column only widens, so that the grid does not shift under the user as totals change.
void LoadPage::fitFixedColumn(int column) {
    if (column >= curriculumGrid->columnCount()) return;
    int width = curriculumGrid->columnWidth(column);
    for (int row = 0; row < curriculumGrid->rowCount(); ++row)
        if (const QTableWidgetItem* i = curriculumGrid->item(row, column)) {
            // As the cells paint it: the item's own font over the grid's, from the cell's
            // left edge, with room for the grid line and a little air.
            const QFont font = i->font().resolve(curriculumGrid->font());
            width = std::max(width, QFontMetrics(font).horizontalAdvance(i->text()) + 4);
        }
    if (width != curriculumGrid->columnWidth(column)) curriculumGrid->setColumnWidth(column, width);
}

CurriculumCells::Yozuv LoadPage::rejaYozuvi(const QModelIndex& cell) const {
    CurriculumCells::Yozuv y;
    if (!school_ || cell.row() < birinchiQator || cell.column() < birinchiUstun) return y;
    y.fan = rejaFani(cell.row());
    y.sinf = rejaSinfi(cell.column());
    if (y.fan != 0 && y.sinf != 0) y.qiymat = school_->fanbaza[static_cast<std::size_t>(y.fan)].uquvreja[static_cast<std::size_t>(y.sinf)];
    return y;
}

void LoadPage::editCurriculumCell(int row, int column) {
    // The current cell also moves while the grid is laid out or filled: only the user's
    // choice of a cell opens an edit.
    if (joylanmoqda_) return;
    const QModelIndex cell = curriculumGrid->model()->index(row, column);
    QComboBox* open = curriculumCells_->openEditor();
    if (open && curriculumGrid->indexWidget(cell) == open) return;
    endHoursEdit();
    const CurriculumCells::Yozuv y = rejaYozuvi(cell);
    if (y.fan == 0 || y.sinf == 0) return;
    curriculumGrid->edit(cell);
}

void LoadPage::rejaKataginiYozish(const QModelIndex& cell, const CurriculumCells::Yozuv& yozuv, bool qaytarish) {
    if (!school_ || yozuv.fan < 1 || yozuv.fan > school_->fansoni || yozuv.sinf < 1 || yozuv.sinf > school_->sinfsoni) return;
    const auto fan = static_cast<std::size_t>(yozuv.fan), sinf = static_cast<std::size_t>(yozuv.sinf);
    // Only a value that differs from the record is a change.
    if (school_->fanbaza[fan].uquvreja[sinf] == yozuv.qiymat) return;
    // The change is a change of the document and is saved with it; the cell shows it while
    // its row and column still name the records the edit began on.
    if (qaytarish) rejaniQaytarish(*school_, yozuv.fan, yozuv.sinf, static_cast<uint8_t>(yozuv.qiymat));
    else rejaniYozish(*school_, yozuv.fan, yozuv.sinf, yozuv.qiymat);
    const int row = cell.row(), column = cell.column();
    if (row < birinchiQator || column < birinchiUstun || rejaFani(row) != yozuv.fan || rejaSinfi(column) != yozuv.sinf) return;
    katakYoz(curriculumGrid, row, column, q(soatMatni(yozuv.qiymat)));
    const RejaJadvali j = rejaHolati();
    katakYoz(curriculumGrid, row, 3, q(jamiMatni(j.qatorJami[static_cast<std::size_t>(row - birinchiQator)], " 0")));
    katakYoz(curriculumGrid, 0, column, q(jamiMatni(j.ustunJami[static_cast<std::size_t>(column - birinchiUstun)], " 0")));
    katakYoz(curriculumGrid, 1, 3, q(jamiMatni(j.jami, " 0")));
    fitFixedColumn(3);
}

void LoadPage::endHoursEdit() { curriculumCells_->closeOpenEditor(); }

void LoadPage::layCurriculumFrame(const QStringList& fields, const QStringList& subjects, const QStringList& classes) {
    const LoadPageTexts& p = tx_.loadPage;
    // The rows and columns may name other subjects and classes now.
    endHoursEdit();
    const bool laying = std::exchange(joylanmoqda_, true);
    curriculumGrid->setColumnCount(static_cast<int>(classes.size()) + birinchiUstun);
    curriculumGrid->setRowCount(static_cast<int>(subjects.size()) + birinchiQator);
    for (int r = birinchiQator; r < static_cast<int>(subjects.size()) + birinchiQator; ++r) {
        const int n = r - 1;
        katakYoz(curriculumGrid, r, 0, QString::number(n));
        katakYoz(curriculumGrid, r, 1, fields.value(n - 1));
        katakYoz(curriculumGrid, r, 2, " " + subjects.value(n - 1));
    }
    katakYoz(curriculumGrid, 1, 1, q(p.rejaSoxa));
    katakYoz(curriculumGrid, 1, 2, q(p.rejaFan));
    katakYoz(curriculumGrid, 1, 0, q(p.rejaRaqam));
    const int width = curriculumCells_->classColumnWidth();
    for (int c = 1; c <= static_cast<int>(classes.size()); ++c) {
        ustunkengligi(curriculumGrid, c + 3, width);
        katakYoz(curriculumGrid, 1, c + 3, " " + classes.value(c - 1));
    }
    katakYoz(curriculumGrid, 0, 3, q(p.rejaJami));
    joylanmoqda_ = laying;
}

QString LoadPage::currentCurriculumClass() const {
    const QTableWidgetItem* header = curriculumGrid->item(1, curriculumGrid->currentColumn());
    return header && header->text().startsWith(QLatin1Char(' ')) ? header->text().mid(1) : QString();
}

KuringanQatorlar LoadPage::curriculumCells() const {
    KuringanQatorlar out;
    for (int r = 0; r < curriculumGrid->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < curriculumGrid->columnCount(); ++c) {
            const QTableWidgetItem* item = curriculumGrid->item(r, c);
            row.push_back(item ? item->text().toStdString() : std::string());
        }
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace zenkora
