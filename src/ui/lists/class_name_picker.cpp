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
#include "ui/mainwindow/pick_lists.h"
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
    StringGrid1 = tanlashJadvali(this, "StringGrid1", qatorlar, ustunlar);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setItemDelegate(new BelgiDelegati(StringGrid1));
    StringGrid1->viewport()->setCursor(Qt::PointingHandCursor);
    StringGrid1->setMouseTracking(true);
    StringGrid1->viewport()->setMouseTracking(true);
    // Headings with a leading blank: " 5" and " A" spell the class " 5-A" without it.
    for (int c = 1; c < ustunlar && c <= static_cast<int>(harflar.size()); ++c)
        katakniYoz(StringGrid1, c, 0, " " + q(harflar[static_cast<std::size_t>(c - 1)]));
    for (int r = 1; r < qatorlar; ++r) katakniYoz(StringGrid1, 0, r, " " + QString::number(r));
    // Every name cell exists from the start and carries its class name as its hint.
    for (int r = 1; r < qatorlar; ++r)
        for (int c = 1; c < ustunlar; ++c) {
            katakniYoz(StringGrid1, c, r, QString());
            StringGrid1->item(r, c)->setToolTip(belgi(r, 0).mid(1) + "-" + belgi(0, c).mid(1));
        }
    katakniYoz(StringGrid1, 0, 0, QString());

    // All fifteen letters and nine grades show at once: cells of 20 pixels unless the
    // font needs more, and a grid exactly as large as its cells, so there is nothing to
    // scroll and the keys cannot move the headings out of sight.
    const QFontMetrics fm = StringGrid1->fontMetrics();
    int harfKengligi = 0;
    for (int c = 0; c < ustunlar; ++c) harfKengligi = std::max(harfKengligi, fm.horizontalAdvance(belgi(0, c).trimmed()));
    const int kenglik = std::max({20, harfKengligi + 8, fm.horizontalAdvance(QStringLiteral("9")) + 8});
    const int balandlik = std::max(20, fm.height() + 4);
    // The hidden headers would otherwise keep their style's wider least section size.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < ustunlar; ++c) StringGrid1->setColumnWidth(c, kenglik);
    for (int r = 0; r < qatorlar; ++r) StringGrid1->setRowHeight(r, balandlik);
    StringGrid1->setFixedSize(StringGrid1->horizontalHeader()->length() + 2 * StringGrid1->frameWidth(),
                              StringGrid1->verticalHeader()->length() + 2 * StringGrid1->frameWidth());

    Button1 = new QPushButton(q(tx.lists.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);  // Enter in the grid is OK as well
    Button2 = new QPushButton(q(tx.lists.chiqish), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    QHBoxLayout* tugmalar = buttonRow({Button1, Button2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1);
    layout->addLayout(tugmalar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(StringGrid1, &QTableWidget::cellPressed, this, &ClassNamePicker::StringGrid1MouseDown);
    connect(StringGrid1, &QTableWidget::cellEntered, this, &ClassNamePicker::StringGrid1MouseMove);
    connect(Button1, &QPushButton::clicked, this, &ClassNamePicker::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ClassNamePicker::Button2Click);
}

QString ClassNamePicker::belgi(int row, int column) const { return katakMatni(StringGrid1, column, row); }
void ClassNamePicker::belgila(int row, int column, const QString& text) { katakniYoz(StringGrid1, column, row, text); }

void ClassNamePicker::click() {
    if (platform_) platform_->sounds.play(Sound::click);
}

void ClassNamePicker::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    Button1->setFocus();
}

void ClassNamePicker::StringGrid1MouseDown(int row, int column) {
    const int harflar = StringGrid1->columnCount() - 1;
    if (qushish_) {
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
    emit belgilarUzgardi(memoMatni());
}

// The cell under the mouse becomes the current one, so the user sees where a press lands;
// its hint, the class name, is the cell's own.
void ClassNamePicker::StringGrid1MouseMove(int row, int column) {
    if (row < 1 || column < 1) return;
    if (row == StringGrid1->currentRow() && column == StringGrid1->currentColumn()) return;
    StringGrid1->setCurrentCell(row, column);
}

QString ClassNamePicker::memoMatni() const {
    QStringList nomlar;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < StringGrid1->columnCount(); ++c) {
            const QString grade = belgi(r, 0).mid(1), harf = belgi(0, c).mid(1);
            if (belgi(r, c) == tanlangan) nomlar << grade + harf;
            else if (belgi(r, c) == taxrirda) nomlar << (nomlar.isEmpty() ? " " : "") + grade + "-" + harf;
        }
    return nomlar.join(", ");
}

void ClassNamePicker::Button1Click() {
    accept();
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

void ClassNamePicker::Button2Click() {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < StringGrid1->columnCount(); ++c)
            if (belgi(r, c) == tanlangan) belgila(r, c, "");
    emit belgilarUzgardi(QString());
    reject();
}

}  // namespace zenkora
