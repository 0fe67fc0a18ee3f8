/*
 * An editor for the standard hours of each subject in grades one to nine, shown as a grid: row 0
 * holds totals, row 1 captions, and each row from 2 on a subject, with columns for number, name,
 * row total and the nine grades. Rows come from setSubjectRows or, failing that, from the school's
 * subject table (qatorlarniQur); dtsnitoldirish then reads the hours from the school and dtsjami
 * adds them up, each time the window is shown. Clicking a grade cell moves and shows the keypad
 * given by setKeypad; its tanlandi writes into the last clicked cell and its yopildi recomputes
 * totals and marks the grid changed. dtsnisaqlash writes the hours back and clears that mark; done
 * asks to save while the mark is still set.
 */
#include "ui/load/standard_curriculum_editor.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include "engine/load/curriculum.h"
#include "engine/load/hour_texts.h"
#include "engine/load/name_lookup.h"
#include "ui/load/hours_popup.h"
#include "ui/load/wizard_frame.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/artwork.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// Number, subject name, row total, then the nine grades in columns 3 to 11.
constexpr int ustunlar = 12;

// Data cells in the tooltip colour, the number column sky blue, the name and total columns
// and the grade-caption row grey-blue; the corner captions bold; text at the top left.
class DtsKataklari : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The room a text keeps from the grid line at its right.
    static constexpr int chet = 2;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int col = index.column(), row = index.row();
        const int rows = index.model()->rowCount();
        QColor fon = option.palette.color(QPalette::Base);
        if (col >= 3 && row >= 2 && row < rows) fon = QApplication::palette().color(QPalette::ToolTipBase);
        if (col == 0) fon = QColor(166, 202, 240);
        // Later assignments win: the cell in row 1, column 0 is first sky blue, then grey-blue.
        if (col == 1 || col == 2 || row == 1) fon = QColor(216, 228, 248);
        painter->fillRect(option.rect, fon);
        QFont f = option.font;
        f.setBold((col == 1 && row == 1) || (col == 2 && row == 1) || (col == 2 && row == 0) || (col == 0 && row == 1));
        painter->setFont(f);
        painter->setPen(option.palette.color(QPalette::Text));
        // The text's right edge stops chet pixels short of the cell's edge.
        painter->drawText(option.rect.adjusted(0, 0, -chet, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
    }
    // What the painting above needs: the text, in bold where it is bold, and its margin.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QFont f = option.font;
        // Counts as bold a slightly larger block than paint does (all of rows 0 and 1 in columns 0
        // to 2), so no hint there comes out narrower than the painted text.
        f.setBold(index.row() <= 1 && index.column() <= 2);
        return {QFontMetrics(f).horizontalAdvance(index.data().toString()) + chet,
                QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

}  // namespace

StandardCurriculumEditor::StandardCurriculumEditor(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form16");
    const LoadWizardsTexts& t = school.tx().loadWizards;
    setWindowTitle(q(t.dtsOyna));
    kokRamka(this, QSize(766, 560));

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName("Image1");
    pictureLabel->setGeometry(8, 8, 30, 30);
    pictureLabel->setPixmap(productPicture().scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    moveWindowByPressing(pictureLabel);
    captionLabel = sarlavhaTasmasi(this, "Panel3", q(t.dtsTasma), 680);
    captionLabel->move(42, 8);
    closeButton = yopishTugmasi(this, q(t.oynaniYopish));
    connect(closeButton, &QToolButton::clicked, this, &QDialog::reject);

    hoursGroupBox = new QGroupBox(q(t.dtsGuruh), this);
    hoursGroupBox->setObjectName("GroupBox1");
    hoursGroupBox->setGeometry(10, 46, 746, 462);
    // Starts with only the totals and caption rows; subject rows are added by setSubjectRows or
    // qatorlarniQur.
    hoursGrid = new QTableWidget(2, ustunlar, hoursGroupBox);
    hoursGrid->setObjectName("StringGrid1");
    hoursGrid->setGeometry(8, 22, 730, 432);
    hoursGrid->horizontalHeader()->hide();
    hoursGrid->verticalHeader()->hide();
    hoursGrid->verticalHeader()->setMinimumSectionSize(18);
    hoursGrid->verticalHeader()->setDefaultSectionSize(18);
    // Cells are never edited in place; hours arrive only through the keypad.
    hoursGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hoursGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    hoursGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hoursGrid->setItemDelegate(new DtsKataklari(hoursGrid));
    // Wide enough for the longer Russian captions (" Список предметов:", " 1-класс").
    const int widths[ustunlar] = {24, 150, 52, 54, 54, 54, 54, 54, 54, 54, 54, 54};
    for (int c = 0; c < ustunlar; ++c) hoursGrid->setColumnWidth(c, widths[c]);
    // cellClicked passes (row, column), the order openKeypadAt takes.
    connect(hoursGrid, &QTableWidget::cellClicked, this, &StandardCurriculumEditor::openKeypadAt);

    saveButton = new QPushButton(q(t.saqlash), this);
    saveButton->setObjectName("Button2");
    saveButton->setGeometry(263, 520, 110, 26);
    exitButton = new QPushButton(q(t.chiqish), this);
    exitButton->setObjectName("Button1");
    exitButton->setGeometry(393, 520, 110, 26);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        // The keypad's own close marks the grid changed, so it goes before the save.
        if (keypad_) keypad_->hide();
        // dtsnisaqlash clears the changed mark set by the keypad's close, so done after accept
        // asks nothing.
        dtsnisaqlash();
        accept();
    });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    // katak takes the column first: the total caption goes to row 0, column 2, and each grade
    // caption to row 1, so grade 1 sits in column 3.
    katak(2, 0, q(t.jami));
    katak(1, 1, q(t.fanlar));
    katak(0, 1, q(t.raqam));
    for (int g = 1; g <= 9; ++g) katak(g + 2, 1, QStringLiteral(" %1").arg(g) + q(t.sinf));
    // Widens before filling, measuring only the caption row just written.
    sinfUstunlariniMoslash();
    dtsnitoldirish();
}

void StandardCurriculumEditor::sinfUstunlariniMoslash() {
    // A grade's caption ("1-класс" in the Russian edition) stays clear of the grid line in
    // this font: its column widens where it needs, and the grid and window with it.
    const QFontMetrics fm(hoursGrid->font());
    int kengaydi = 0;
    for (int c = 3; c < ustunlar; ++c) {
        const QTableWidgetItem* item = hoursGrid->item(1, c);
        if (!item) continue;
        // Example: a caption 60 pixels wide needs 60 + 2 + 1 = 63; a column of 54 widens by 9.
        const int kerak = fm.horizontalAdvance(item->text()) + DtsKataklari::chet + 1;  // and the grid line
        if (kerak <= hoursGrid->columnWidth(c)) continue;
        kengaydi += kerak - hoursGrid->columnWidth(c);
        hoursGrid->setColumnWidth(c, kerak);
    }
    if (kengaydi == 0) return;
    hoursGrid->resize(hoursGrid->width() + kengaydi, hoursGrid->height());
    hoursGroupBox->resize(hoursGroupBox->width() + kengaydi, hoursGroupBox->height());
    setFixedSize(width() + kengaydi, height());
    closeButton->move(closeButton->x() + kengaydi, closeButton->y());
    // The buttons move by half the widening so they stay centred; a widening of 9 moves them 4
    // pixels.
    for (QWidget* w : std::initializer_list<QWidget*>{exitButton, saveButton}) w->move(w->x() + kengaydi / 2, w->y());
}

void StandardCurriculumEditor::setKeypad(HoursPopup* keypad) {
    keypad_ = keypad;
    if (!keypad_) return;
    // Writes into the cell recorded by the last click; katak ignores a position outside the grid.
    connect(keypad_, &HoursPopup::tanlandi, this, [this](const QString& matn) { katak(dtsustun, dtsqator, matn); });
    connect(keypad_, &HoursPopup::yopildi, this, &StandardCurriculumEditor::keypadYopildi);
}

void StandardCurriculumEditor::katak(int column, int row, const QString& text) {
    // Out-of-range positions are ignored, and a missing item is created before its text is set.
    if (row < 0 || column < 0 || row >= hoursGrid->rowCount() || column >= hoursGrid->columnCount()) return;
    QTableWidgetItem* item = hoursGrid->item(row, column);
    if (!item) hoursGrid->setItem(row, column, item = new QTableWidgetItem);
    item->setText(text);
}

int StandardCurriculumEditor::oxirgiQator() const {
    // The last subject row, capped by the grid: with 20 subjects and 22 rows it is 21, but with
    // only 10 rows it is 9.
    return std::min(hoursGrid->rowCount() - 1, school_.fansoni + 1);
}

int StandardCurriculumEditor::qatorFani(int row) const {
    const QTableWidgetItem* item = hoursGrid->item(row, 1);
    // The subject is found by the name cell's text after its leading space; a cell without that
    // space gives 0, which filling writes as empty and saving skips.
    if (!item || !item->text().startsWith(QLatin1Char(' '))) return 0;
    return fanNomidan(school_, item->text().mid(1).toStdString());
}

void StandardCurriculumEditor::qatorlarniQur() {
    // The page switch writes the rows in the subject list's order; until it has run (no
    // loads page shown since the subjects changed) the table order stands in.
    const School& s = school_;
    // Rebuilt only when the row count differs, so rows already written in list order by
    // setSubjectRows keep that order.
    if (hoursGrid->rowCount() == s.fansoni + 2) return;
    hoursGrid->setRowCount(s.fansoni + 2);
    for (int r = 2; r <= s.fansoni + 1; ++r) {
        katak(0, r, QStringLiteral("  %1").arg(r - 1));
        // fanbaza is read from index 1, so its entry 1 is on row 2.
        katak(1, r, QStringLiteral(" ") + q(s.fanbaza[static_cast<std::size_t>(r - 1)].nomi));
    }
}

void StandardCurriculumEditor::setSubjectRows(const QStringList& subjects) {
    // The row count follows the list given, not the school's subject count; oxirgiQator still caps
    // the rows worked on.
    hoursGrid->setRowCount(static_cast<int>(subjects.size()) + 2);
    for (int r = 2; r <= static_cast<int>(subjects.size()) + 1; ++r) {
        katak(0, r, QStringLiteral("  ") + QString::number(r - 1));
        katak(1, r, QStringLiteral(" ") + subjects[r - 2]);
    }
}

void StandardCurriculumEditor::dtsnitoldirish() {
    const School& s = school_;
    for (int r = 2; r <= oxirgiQator(); ++r) {
        const int fan = qatorFani(r);
        for (int g = 1; g <= 9; ++g)
            katak(g + 2, r, fan ? q(soatMatni(s.fanbaza[static_cast<std::size_t>(fan)].dts[static_cast<std::size_t>(g)]))
                                : QString());
    }
}

void StandardCurriculumEditor::dtsjami() {
    auto qiymat = [this](int c, int r) {
        const QTableWidgetItem* item = hoursGrid->item(r, c);
        // A cell with no item counts as 0.
        return item ? matnQiymati(item->text().toStdString()) : 0;
    };
    long long hammasi = 0;
    for (int c = 3; c < ustunlar; ++c) {
        long long t = 0;
        for (int r = 2; r <= oxirgiQator(); ++r) t += qiymat(c, r);
        // Column totals go to row 0 and row totals to column 2; the grand total at row 1, column 2
        // is the sum of the column totals.
        katak(c, 0, q(dtsJamiMatni(t, 3)));
        hammasi += t;
    }
    for (int r = 2; r <= oxirgiQator(); ++r) {
        long long t = 0;
        for (int c = 3; c < ustunlar; ++c) t += qiymat(c, r);
        katak(2, r, q(dtsJamiMatni(t, 3)));
    }
    katak(2, 1, q(dtsJamiMatni(hammasi, 1)));
}

void StandardCurriculumEditor::dtsnisaqlash() {
    School& s = school_;
    for (int r = 2; r <= oxirgiQator(); ++r) {
        const int fan = qatorFani(r);
        if (fan == 0) continue;
        for (int g = 1; g <= 9; ++g) {
            const QTableWidgetItem* item = hoursGrid->item(r, g + 2);
            // A cell with no item is saved as an empty string.
            dtsniSaqlash(s, fan, g, item ? item->text().toStdString() : std::string());
        }
    }
    dtsuzgardi = 0;
}

void StandardCurriculumEditor::openKeypadAt(int row, int column) {
    dtsustun = column;
    dtsqator = row;
    if (!keypad_) return;
    const QRect cell = hoursGrid->visualRect(hoursGrid->model()->index(row, column));
    // The keypad is placed 35 pixels right of the cell's top-left on screen even for a caption
    // cell, but shown only for grade cells of subject rows.
    keypad_->move(hoursGrid->viewport()->mapToGlobal(cell.topLeft()) + QPoint(35, 0));
    if (column >= 3 && row >= 2) {
        keypad_->show();
        keypad_->raise();
    }
}

void StandardCurriculumEditor::keypadYopildi() {
    dtsjami();
    // Every close of the keypad marks the grid changed, whether or not a value was chosen.
    dtsuzgardi = 1;
}

void StandardCurriculumEditor::done(int result) {
    // Hiding the keypad first lets its close mark the grid changed before the check below.
    if (keypad_ && keypad_->isVisible()) keypad_->hide();
    if (dtsuzgardi) {
        const ShellTexts& sh = school_.tx().shell;
        // Yes saves before closing; No closes with the school's hours untouched.
        if (platform_.messages.show(school_.tx().loadWizards.saqlansinmi, DialogKind::confirmation, mbYes | mbNo,
                                    {sh.tugmaHa, sh.tugmaYuq}) == mrYes)
            dtsnisaqlash();
    }
    QDialog::done(result);
    platform_.sounds.play(Sound::ciqish);
}

void StandardCurriculumEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    // Every showing rebuilds the rows if needed and refills them from the school, so hours left
    // unsaved at the last close are not shown again.
    qatorlarniQur();
    dtsnitoldirish();
    dtsjami();
    saveButton->setFocus();
}

}  // namespace zenkora
