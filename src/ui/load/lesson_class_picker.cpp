/*
 * Lets the user pick classes on a grid of grades (rows) by letters (columns), with headings in row
 * 0 and column 0. The selection lives in tanlagich_, and buyash repaints every cell from it after
 * each change. Presses reach pressCell through an event filter on the grid's viewport. In single
 * mode each press on a named class emits fieldChosen with false, and OK emits it with true.
 */
#include "ui/load/lesson_class_picker.h"
#include "ui/widgets/frame_controls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/school/school.h"
#include "ui/widgets/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/open_over.h"

namespace zenkora {

namespace {
// One row and one column more than the grades and letters, for the headings.
constexpr int qatorlar = SinfTanlagich::darajalar + 1;
constexpr int ustunlar = SinfTanlagich::harflar + 1;
}  // namespace

LessonClassPicker::LessonClassPicker(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form11");
    const Texts& tx = school.tx();
    const LessonEditorTexts& t = tx.lessonEditor;
    setWindowTitle(q(t.sinflarSarlavha));
    const auto& harflar = tx.shell.sinfHarflari;
    classGrid = tanlashJadvali(this, "StringGrid1", qatorlar, ustunlar);
    // The grid's own selection and focus are off; only the colours from buyash show what is
    // chosen.
    classGrid->setSelectionMode(QAbstractItemView::NoSelection);
    classGrid->setFocusPolicy(Qt::NoFocus);
    classGrid->viewport()->setCursor(Qt::PointingHandCursor);
    // The cells of the class pick-list refill are made of the first characters of these
    // headings, so they carry no leading blank.
    for (int c = 1; c < ustunlar && c <= static_cast<int>(harflar.size()); ++c)
        katakniYoz(classGrid, c, 0, q(harflar[static_cast<std::size_t>(c - 1)]));
    for (int r = 1; r < qatorlar; ++r) katakniYoz(classGrid, 0, r, QString::number(r));
    // Columns 24 pixels wide unless the font needs more for a class name.
    const int kenglik = std::max(24, classGrid->fontMetrics().horizontalAdvance(QStringLiteral("8-M")) + 8);
    const int balandlik = std::max(20, classGrid->fontMetrics().height() + 4);
    for (int c = 0; c < ustunlar; ++c) classGrid->setColumnWidth(c, kenglik);
    for (int r = 0; r < qatorlar; ++r) classGrid->setRowHeight(r, balandlik);
    // The grid is sized to its cells plus the frame on both sides.
    classGrid->setFixedSize(ustunlar * kenglik + 2 * classGrid->frameWidth(),
                            qatorlar * balandlik + 2 * classGrid->frameWidth());
    classGrid->viewport()->installEventFilter(this);

    const OkCancelRow buttons = okCancelRow(this, q(t.ok), q(t.bekor));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(classGrid);
    layout->addLayout(buttons.layout);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons.ok, &QPushButton::clicked, this, &LessonClassPicker::confirm);
    connect(buttons.cancel, &QPushButton::clicked, this, &LessonClassPicker::cancel);
    buyash();
}

void LessonClassPicker::refresh() {
    tanlagich_.toldirish(school_);
    buyash();
}

// The mode is set before the refill, so the repaint and later presses use it.
void LessonClassPicker::openToPick(bool single) {
    yakka_ = single;
    refresh();
    openOver(this);
}

// Reports whether tanla found the name; the grid is repainted either way.
bool LessonClassPicker::choose(const std::string& nomi) {
    const bool bor = tanlagich_.tanla(nomi);
    buyash();
    return bor;
}

void LessonClassPicker::clearChoice() {
    tanlagich_.tozalash();
    buyash();
}

QString LessonClassPicker::fieldText() const { return q(tanlagich_.maydon()); }

// Every cell of grades 1..9 and letters 1..15 is blanked first. A cell that exists is named from
// the first character of its row and column headings; row 3 under heading "B" becomes "3-B".
void LessonClassPicker::nameClasses(const std::function<bool(int grade, int letter)>& exists) {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 15 && c < classGrid->columnCount(); ++c) {
            katakniYoz(classGrid, c, r, QString());
            if (exists(r, c))
                katakniYoz(classGrid, c, r, katakMatni(classGrid, 0, r).left(1) + "-" + katakMatni(classGrid, c, 0).left(1));
        }
}

void LessonClassPicker::clearClassNames() { sinfKataklariniBushatish(classGrid); }

void LessonClassPicker::buyash() {
    const QColor kumush(192, 192, 192), tanlangan(140, 140, 255);
    const QColor sarlavha = palette().color(QPalette::Button);
    // Headings take the button colours, cells without a name silver, chosen classes blue on white
    // text, and the rest black on white. A missing item is made so that its colours can be set.
    for (int r = 0; r < qatorlar; ++r)
        for (int c = 0; c < ustunlar; ++c) {
            if (r > 0 && c > 0) katakniYoz(classGrid, c, r, q(tanlagich_.nomi(r, c)));
            QTableWidgetItem* item = classGrid->item(r, c);
            if (!item) classGrid->setItem(r, c, item = new QTableWidgetItem);
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0 || c == 0) {
                item->setBackground(sarlavha);
                item->setForeground(palette().color(QPalette::ButtonText));
            } else if (tanlagich_.nomi(r, c).empty()) {
                item->setBackground(kumush);
            } else if (tanlagich_.tanlanganmi(r, c)) {
                item->setBackground(tanlangan);
                item->setForeground(Qt::white);
            } else {
                item->setBackground(Qt::white);
                item->setForeground(Qt::black);
            }
        }
}

void LessonClassPicker::pressCell(int row, int column) {
    // Indices outside the grid are ignored.
    if (row < 0 || column < 0 || row >= qatorlar || column >= ustunlar) return;
    // The click sounds only for a heading or a named class, but every press in range still goes to
    // bosish.
    if (row == 0 || column == 0 || !tanlagich_.nomi(row, column).empty()) platform_.sounds.play(Sound::click);
    tanlagich_.bosish(row, column, yakka_);
    buyash();
    // Only a press on a named class in single mode reports the field at once, marked as not final.
    if (yakka_ && row > 0 && column > 0 && !tanlagich_.nomi(row, column).empty()) emit fieldChosen(fieldText(), false);
}

void LessonClassPicker::confirm() {
    // The field is emitted before the dialog closes.
    emit fieldChosen(fieldText(), true);
    accept();
    platform_.sounds.play(Sound::ciqish);
}

void LessonClassPicker::cancel() {
    // Cancel emits nothing.
    platform_.sounds.play(Sound::ciqish);
    reject();
}

void LessonClassPicker::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
}

bool LessonClassPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == classGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex i = classGrid->indexAt(at);
        if (i.isValid()) pressCell(i.row(), i.column());
        // Every press on the viewport is swallowed, also one outside any cell, so the grid itself
        // never reacts to a press.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
