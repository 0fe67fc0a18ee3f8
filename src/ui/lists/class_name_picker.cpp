#include "ui/lists/class_name_picker.h"
#include "ui/widgets/frame_controls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "texts/texts.h"
#include "ui/widgets/pick_list_fill.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

constexpr int qatorlar = 10;   // the heading row and grades 1..9
constexpr int ustunlar = 16;   // the heading column and the 15 letters
const QString tanlangan = QStringLiteral(" ");
const QString mavjud = QStringLiteral("  ");
const QString taxrirda = QStringLiteral("   ");

// Paints the headings as headings and every mark as its picture; the marks' texts
// (one, two or three blanks) are never shown as text.
class BelgiDelegati : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The headings are drawn trimmed and centred, without the style's margins.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString().trimmed()),
                QStyledItemDelegate::sizeHint(option, index).height()};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* grid = qobject_cast<const QTableWidget*>(option.widget);
        const QRect r = option.rect;
        const QString matn = index.data(Qt::DisplayRole).toString();
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        if (index.row() == 0 || index.column() == 0) {
            const QPalette pal = option.palette;
            p->fillRect(r, pal.color(QPalette::Button));
            p->setPen(pal.color(QPalette::ButtonText));
            p->drawText(r, Qt::AlignCenter, matn.trimmed());
            p->restore();
            return;
        }
        const bool joriy = grid && grid->currentRow() == index.row() && grid->currentColumn() == index.column();
        p->fillRect(r, joriy ? QColor(226, 236, 255) : QColor(Qt::white));
        // Chosen and existing pictures sit 2 pixels in from the cell's corner; the edited
        // class's picture fills the cell from its corner.
        const QRectF ichki = QRectF(r).adjusted(2, 2, -3, -3);
        if (matn == tanlangan) {
            // A tick: this class is to be made.
            p->setPen(QPen(QColor(0, 140, 40), 1.2));
            p->setBrush(QColor(214, 245, 214));
            p->drawRoundedRect(ichki, 2, 2);
            QPainterPath tick;
            tick.moveTo(ichki.left() + ichki.width() * 0.22, ichki.top() + ichki.height() * 0.52);
            tick.lineTo(ichki.left() + ichki.width() * 0.42, ichki.top() + ichki.height() * 0.75);
            tick.lineTo(ichki.left() + ichki.width() * 0.80, ichki.top() + ichki.height() * 0.25);
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(QColor(0, 130, 30), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->drawPath(tick);
        } else if (matn == mavjud) {
            // A filled square: the class is there.
            p->setPen(QPen(QColor(20, 50, 120), 1));
            p->setBrush(QColor(60, 100, 180));
            p->drawRoundedRect(ichki, 2, 2);
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::white);
            const QPointF c = ichki.center();
            p->drawEllipse(c, ichki.width() * 0.15, ichki.height() * 0.15);
        } else if (matn == taxrirda) {
            // The whole cell in orange with a pencil stroke: the class is open in the editor.
            const QRectF butun = QRectF(r).adjusted(0, 0, -1, -1);
            p->setPen(QPen(QColor(170, 90, 0), 1));
            p->setBrush(QColor(255, 170, 40));
            p->drawRect(butun);
            p->setPen(QPen(QColor(90, 40, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(QPointF(butun.left() + butun.width() * 0.25, butun.bottom() - butun.height() * 0.25),
                        QPointF(butun.right() - butun.width() * 0.25, butun.top() + butun.height() * 0.25));
        }
        p->restore();
    }
};

}  // namespace

ClassNamePicker::ClassNamePicker(const Texts& tx, Platform* platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
    setObjectName("Form14");
    setWindowTitle(q(tx.changeConfirmation.sinflarOyna));
    const auto& harflar = tx.shell.sinfHarflari;
    nameGrid = tanlashJadvali(this, "StringGrid1", qatorlar, ustunlar);
    nameGrid->setSelectionMode(QAbstractItemView::NoSelection);
    nameGrid->setItemDelegate(new BelgiDelegati(nameGrid));
    nameGrid->viewport()->setCursor(Qt::PointingHandCursor);
    nameGrid->setMouseTracking(true);
    nameGrid->viewport()->setMouseTracking(true);
    // Headings with a leading blank: " 5" and " A" spell the class " 5-A" without it.
    for (int c = 1; c < ustunlar && c <= static_cast<int>(harflar.size()); ++c)
        katakniYoz(nameGrid, c, 0, " " + q(harflar[static_cast<std::size_t>(c - 1)]));
    for (int r = 1; r < qatorlar; ++r) katakniYoz(nameGrid, 0, r, " " + QString::number(r));
    // Every name cell exists from the start and carries its class name as its hint.
    for (int r = 1; r < qatorlar; ++r)
        for (int c = 1; c < ustunlar; ++c) {
            katakniYoz(nameGrid, c, r, QString());
            nameGrid->item(r, c)->setToolTip(belgi(r, 0).mid(1) + "-" + belgi(0, c).mid(1));
        }
    katakniYoz(nameGrid, 0, 0, QString());

    // All fifteen letters and nine grades show at once: cells of 20 pixels unless the
    // font needs more, and a grid exactly as large as its cells, so there is nothing to
    // scroll and the keys cannot move the headings out of sight.
    const QFontMetrics fm = nameGrid->fontMetrics();
    int harfKengligi = 0;
    for (int c = 0; c < ustunlar; ++c) harfKengligi = std::max(harfKengligi, fm.horizontalAdvance(belgi(0, c).trimmed()));
    const int kenglik = std::max({20, harfKengligi + 8, fm.horizontalAdvance(QStringLiteral("9")) + 8});
    const int balandlik = std::max(20, fm.height() + 4);
    // The hidden headers would otherwise keep their style's wider least section size.
    nameGrid->horizontalHeader()->setMinimumSectionSize(1);
    nameGrid->verticalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < ustunlar; ++c) nameGrid->setColumnWidth(c, kenglik);
    for (int r = 0; r < qatorlar; ++r) nameGrid->setRowHeight(r, balandlik);
    nameGrid->setFixedSize(nameGrid->horizontalHeader()->length() + 2 * nameGrid->frameWidth(),
                           nameGrid->verticalHeader()->length() + 2 * nameGrid->frameWidth());

    // OK is the default button: Enter in the grid is OK as well.
    const OkCancelRow buttons = okCancelRow(this, q(tx.lists.ok), q(tx.lists.chiqish));
    okButton = buttons.ok;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameGrid);
    layout->addLayout(buttons.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(nameGrid, &QTableWidget::cellPressed, this, &ClassNamePicker::pressCell);
    connect(nameGrid, &QTableWidget::cellEntered, this, &ClassNamePicker::followMouse);
    connect(buttons.ok, &QPushButton::clicked, this, &ClassNamePicker::confirm);
    connect(buttons.cancel, &QPushButton::clicked, this, &ClassNamePicker::dropPicksAndClose);
}

QString ClassNamePicker::belgi(int row, int column) const { return katakMatni(nameGrid, column, row); }
void ClassNamePicker::belgila(int row, int column, const QString& text) { katakniYoz(nameGrid, column, row, text); }

void ClassNamePicker::markExisting(int grade, int letter) { belgila(grade, letter, mavjud); }

void ClassNamePicker::markEditing(int grade, int letter) { belgila(grade, letter, taxrirda); }

void ClassNamePicker::endEditing() {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < nameGrid->columnCount(); ++c)
            if (belgi(r, c) == taxrirda) belgila(r, c, mavjud);
}

void ClassNamePicker::addPicked(const std::function<bool(const QString& name)>& add) {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < nameGrid->columnCount(); ++c) {
            if (belgi(r, c) != tanlangan) continue;
            if (add(belgi(r, 0).mid(1) + "-" + belgi(0, c).mid(1))) belgila(r, c, mavjud);
        }
}

bool ClassNamePicker::isMarked(int grade, int letter) const { return !belgi(grade, letter).isEmpty(); }

void ClassNamePicker::clearMarks() { sinfKataklariniBushatish(nameGrid); }

void ClassNamePicker::click() {
    if (platform_) platform_->sounds.play(Sound::click);
}

void ClassNamePicker::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    okButton->setFocus();
}

void ClassNamePicker::pressCell(int row, int column) {
    const int harflar = nameGrid->columnCount() - 1;
    if (adding_) {
        if (row >= 1 && column >= 1) {
            const QString b = belgi(row, column);
            if (b.isEmpty()) belgila(row, column, tanlangan), click();
            else if (b == tanlangan) belgila(row, column, ""), click();
        } else {
            // A heading acts on its row, its column or (the corner) everything, as its first
            // cell that is not an existing class says.
            click();
            const int r1 = row == 0 ? 1 : row, r2 = row == 0 ? 9 : row;
            const int c1 = column == 0 ? 1 : column, c2 = column == 0 ? harflar : column;
            QString namuna = "none";
            for (int r = r1; r <= r2 && namuna == "none"; ++r)
                for (int c = c1; c <= c2 && namuna == "none"; ++c)
                    if (belgi(r, c) != mavjud) namuna = belgi(r, c);
            for (int r = r1; r <= r2; ++r)
                for (int c = c1; c <= c2; ++c) {
                    if (namuna.isEmpty() && belgi(r, c).isEmpty()) belgila(r, c, tanlangan);
                    else if (namuna == tanlangan && belgi(r, c) == tanlangan) belgila(r, c, "");
                }
        }
    }
    emit marksChanged(pickedText());
}

// The cell under the mouse becomes the current one, so the user sees where a press lands;
// its hint, the class name, is the cell's own.
void ClassNamePicker::followMouse(int row, int column) {
    if (row < 1 || column < 1) return;
    if (row == nameGrid->currentRow() && column == nameGrid->currentColumn()) return;
    nameGrid->setCurrentCell(row, column);
}

QString ClassNamePicker::pickedText() const {
    QStringList nomlar;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < nameGrid->columnCount(); ++c) {
            const QString grade = belgi(r, 0).mid(1), harf = belgi(0, c).mid(1);
            if (belgi(r, c) == tanlangan) nomlar << grade + harf;
            else if (belgi(r, c) == taxrirda) nomlar << (nomlar.isEmpty() ? " " : "") + grade + "-" + harf;
        }
    return nomlar.join(", ");
}

void ClassNamePicker::confirm() {
    accept();
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

void ClassNamePicker::dropPicksAndClose() {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < nameGrid->columnCount(); ++c)
            if (belgi(r, c) == tanlangan) belgila(r, c, "");
    emit marksChanged(QString());
    reject();
}

}  // namespace zenkora
