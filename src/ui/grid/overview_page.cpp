// The school overview: one row per teacher or per class of a shift, the periods of the
// shift for each of the six days across.
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include "engine/grid/cell_picture.h"
#include "engine/grid/page_facts.h"
#include "ui/grid/cell_delegate.h"
#include "ui/grid/timetable_page.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

constexpr int entityRole = Qt::UserRole + 1;
const QColor fixedCell(236, 239, 245);

void fixedText(QTableWidget* grid, int row, int column, const QString& text, QVariant entity = {}) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
    item->setText(text);
    item->setBackground(fixedCell);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(entityRole, entity);
}

}  // namespace

void TimetablePage::showChosenShift() {
    if (!school_) return;
    const QString text = shiftCombo->currentText();
    int navbat = 0;
    for (int n = 1; n <= 3; ++n)
        if (text == QString::number(n) + q(school_->tx().shell.navbat)) navbat = n;
    if (navbat == 0) return;  // a text that names no shift changes no column
    const UmumiyDavrlar d = umumiyDavrlar(school_->sozlamalar, navbat);
    umumiyBoshi = d.boshi;
    umumiydarslar = d.soni;
    overviewGrid->setColumnCount(ishKunlari * d.soni + 2);
    for (int c = 2; c < overviewGrid->columnCount(); ++c)
        fixedText(overviewGrid, 0, c, QString::number(d.boshi + (c - 2) % d.soni));
    umumiyUstunKengliklari(davrKengligi(overviewHeader->sectionSize(6), d.soni));
    refreshOverview();
    if (QWidget* f = focusWidget()) f->clearFocus();
}

void TimetablePage::refreshOverview() {
    if (!school_) return;
    const Texts& tx = school_->tx();
    const bool ustozlar_ = overviewRowsCombo->currentIndex() != 1;
    std::vector<std::pair<QString, int>> rows;
    if (ustozlar_) {
        emit statusText(1, q(tx.grid.hammasiUmumiy) + QString::number(school_->ustozsoni) + q(tx.shell.ta));
        // Teachers in the order of the teacher page's chooser.
        for (int i = 0; i < std::min(teacherCombo->count(), school_->ustozsoni); ++i)
            rows.emplace_back(teacherCombo->itemText(i), ustozByName(teacherCombo->itemText(i)));
    } else {
        emit statusText(1, q(tx.shell.hammasi) + QString::number(school_->sinfsoni) + q(tx.shell.ta));
        const int navbat = shiftCombo->currentText().left(1).toInt();
        // Classes of the shift in the order of the class chooser's sorted names.
        for (int i = 0; i < classCombo->count(); ++i) {
            const QString name = classCombo->itemText(i);
            int found = 0;
            for (int c = 1; c <= std::min<int>(school_->sinfsoni, maxSinf); ++c) {
                const sinftype& k = school_->sinfbaza[static_cast<std::size_t>(c)];
                if (q(k.nomi) == name && k.navbat == navbat) found = c;
            }
            if (found) rows.emplace_back(name, found);
        }
    }
    overviewGrid->setRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    fixedText(overviewGrid, 0, 0, QStringLiteral("#"));
    fixedText(overviewGrid, 0, 1, q(ustozlar_ ? tx.grid.oqituvchi : tx.grid.sinf));
    if (rows.empty()) {
        // The one body row left by an empty build shows nothing of an earlier one.
        fixedText(overviewGrid, 1, 0, QString());
        fixedText(overviewGrid, 1, 1, QString(), 0);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        fixedText(overviewGrid, r, 0, QString::number(r));
        fixedText(overviewGrid, r, 1, rows[i].first, rows[i].second);
    }
    // The names show whole: the first section grows to the longest one.
    int longest = 0;
    const QFontMetrics fm(overviewGrid->font());
    for (const auto& row : rows) longest = std::max(longest, fm.horizontalAdvance(row.first) + 8);
    if (longest > overviewGrid->columnWidth(1)) overviewHeader->resizeSection(0, longest + 29);
    // The days are laid out once the rows are there, wide enough for the rows' labels.
    umumiyMatnKengligi_ = 0;
    if (const auto* cells = dynamic_cast<const CellDelegate*>(overviewGrid->itemDelegate()))
        for (int r = 1; r < overviewGrid->rowCount(); ++r)
            for (int c = 2; c < overviewGrid->columnCount(); ++c)
                umumiyMatnKengligi_ = cells->neededWidth(r, c, QSize(std::max(1, umumiyMatnKengligi_), overviewGrid->rowHeight(r) - 1));
    if (!resizing_) {
        resizing_ = true;
        umumiyKunlari();
        resizing_ = false;
    }
    overviewGrid->viewport()->update();
    if (QWidget* f = focusWidget()) f->clearFocus();
}

void TimetablePage::umumiyUstunKengliklari(int P) {
    umumiyP_ = P;
    // A period column takes the cell width P - 2 plus two grid lines, so N of them fill
    // their day's header section.
    for (int c = 2; c < overviewGrid->columnCount(); ++c) ustunkengligi(overviewGrid, c, std::max(1, P - 1));
}

void TimetablePage::overviewSectionResized(int section) {
    if (resizing_) return;
    resizing_ = true;
    if (section >= 1 && section <= ishKunlari) {
        umumiyKunSorovi_ = overviewHeader->sectionSize(section);
        umumiyKunlari();
    } else if (section == 0) {
        overviewGrid->setColumnWidth(1, std::max(1, overviewHeader->sectionSize(0) - 29));
    }
    resizing_ = false;
}

// The day sections take the width last asked for, but never so little that a label is cut:
// a period column then holds the widest label of the rows (which the sections grow back
// from once rooms are hidden again).
void TimetablePage::umumiyKunlari() {
    int w = kunBulimiKengligi(umumiyKunSorovi_, umumiydarslar);
    if (umumiydarslar > 0 && umumiyMatnKengligi_ > 0) w = std::max(w, umumiydarslar * (umumiyMatnKengligi_ + 1));
    for (int d = 1; d <= ishKunlari; ++d) overviewHeader->resizeSection(d, w);
    umumiyUstunKengliklari(davrKengligi(overviewHeader->sectionSize(6), umumiydarslar));
}

bool TimetablePage::umumiyKatak(int row, int column, KatakRasmi& r) {
    const int N = umumiydarslar;
    if (!school_ || N <= 0 || column < 2) return false;
    QTableWidgetItem* name = overviewGrid->item(row, 1);
    const int entity = name ? name->data(entityRole).toInt() : 0;
    if (entity == 0) return false;
    const int kun = (column - 2) / N + 1, soat = umumiyBoshi + (column - 2) % N;
    if (overviewRowsCombo->currentIndex() == 1)
        sinfKatagi(*school_, entity, kun, soat, xonalarKurinadi, r);
    else
        uustozKatagi(*school_, entity, kun, soat, xonalarKurinadi, r);
    // Day edges: a near-white line after the day's first border, a black one at its end.
    if (soat == umumiyBoshi) r.oqChiziq = 1;
    if (soat == umumiyBoshi + N - 1) r.qoraChiziq = overviewGrid->columnWidth(column);
    return true;
}

void TimetablePage::pickOverviewRow(int row) {
    QTableWidgetItem* name = overviewGrid->item(row, 1);
    const int entity = name ? name->data(entityRole).toInt() : 0;
    if (row < 1 || entity == 0) return;
    if (overviewRowsCombo->currentIndex() == 1) {
        sinftanlov = entity;
        emit sinfTanlandi(sinftanlov);
    } else {
        ustoztanlov = entity;
        emit ustozTanlandi(ustoztanlov);
    }
}

void TimetablePage::openOverviewRow() {
    if (!school_) return;
    const bool sinflar_ = overviewRowsCombo->currentIndex() == 1;
    QComboBox* chooser = sinflar_ ? classCombo : teacherCombo;
    const QString name = sinflar_ ? (sinftanlov >= 1 && sinftanlov <= school_->sinfsoni
                                         ? q(school_->sinfbaza[static_cast<std::size_t>(sinftanlov)].nomi)
                                         : QString())
                                  : (ustoztanlov >= 1 && ustoztanlov <= school_->ustozsoni
                                         ? q(school_->ustozbaza[static_cast<std::size_t>(ustoztanlov)].familiya)
                                         : QString());
    const int index = chooser->findText(name, Qt::MatchExactly);
    if (index < 0) return;
    {
        const QSignalBlocker quiet(chooser);
        chooser->setCurrentIndex(index);
    }
    if (sinflar_) {
        showChosenClass();
        viewTabs->setCurrentIndex(sinflar);
    } else {
        showChosenTeacher();
        viewTabs->setCurrentIndex(ustozlar);
    }
}

void TimetablePage::showOverviewRooms() {
    hideRoomsAction->setVisible(true);
    showRoomsAction->setVisible(false);
    xonalarKurinadi = true;
    refreshOverview();
}

void TimetablePage::hideOverviewRooms() {
    hideRoomsAction->setVisible(false);
    showRoomsAction->setVisible(true);
    xonalarKurinadi = false;
    refreshOverview();
}

}  // namespace zenkora
