/*
 * Gives a pair of odd- and even-week working-time grids their pencils, copy buttons and "Toq=Juft"
 * box, and turns mouse work on the grids into strokes. A press or drag on a grid's viewport
 * becomes paintStroke, which builds an IshChizigi and hands it to draw. draw reads every cell into
 * an IshVaqti, applies the stroke through chiziqniChizish within the period band and working days,
 * writes all cells back, and emits strokeMade only for the user's strokes. A cell is working when
 * its text is exactly one space. The delegate colours each cell from that text, and a methodical
 * day takes its own colour.
 */
#include "ui/lists/working_time_tools.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>

#include "ui/lists/class_editor_grid.h"
#include "ui/platform/cursor_pictures.h"
#include "ui/platform/cursor_slots.h"
#include "ui/widgets/swatch_colours.h"
#include "texts/texts.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// An auto-raised tool button under `parent`, which owns it, named so the editor's form can find
// it.
QToolButton* tugma(QWidget* parent, const char* nom, const std::string& izoh) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setToolTip(q(izoh));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

IshVaqtiAsboblari::IshVaqtiAsboblari(QTableWidget* toqGrid, QTableWidget* juftGrid, QWidget* parent, const Texts& tx,
                                     const char* toqJuftNomi, const char* toqdanJuftgaNomi, const char* juftdanToqqaNomi)
    : QObject(parent), oddWeekGrid(toqGrid), evenWeekGrid(juftGrid) {
    const ChangeConfirmationTexts& t = tx.changeConfirmation;
    workingPencilButton = tugma(parent, "SpeedButton1", t.ishVaqti);
    notWorkingPencilButton = tugma(parent, "SpeedButton2", t.ishVaqtiEmas);
    workingPencilButton->setIcon(QIcon(cursorPicture(CursorSlots::kukQalam).pixmap()));
    notWorkingPencilButton->setIcon(QIcon(cursorPicture(CursorSlots::qizilQalam).pixmap()));
    // The group belongs to these tools and is exclusive, so ticking one pencil releases the other.
    auto* qalamlar = new QButtonGroup(this);
    qalamlar->setExclusive(true);
    for (QToolButton* b : {workingPencilButton, notWorkingPencilButton}) {
        b->setCheckable(true);
        qalamlar->addButton(b);
    }
    // The non-working pencil starts down, so a first click clears working time.
    notWorkingPencilButton->setChecked(true);
    oddToEvenButton = tugma(parent, toqdanJuftgaNomi, t.toqdanJuftga);
    oddToEvenButton->setText(QStringLiteral("»"));
    evenToOddButton = tugma(parent, juftdanToqqaNomi, t.juftdanToqqa);
    evenToOddButton->setText(QStringLiteral("«"));
    weeksEqualCheckBox = new QCheckBox(q(t.toqJuft), parent);
    weeksEqualCheckBox->setObjectName(toqJuftNomi);
    // copyWeek(toq) copies odd over even; copyWeek(juft) copies even over odd.
    connect(oddToEvenButton, &QToolButton::clicked, this, [this] { copyWeek(toq); });
    connect(evenToOddButton, &QToolButton::clicked, this, [this] { copyWeek(juft); });
    // Ticking copies the odd week over the even one; unticking leaves both as they are.
    connect(weeksEqualCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        // A tick made through setWeeksEqual also lands here; copyWeek reads programTicks_ so that
        // copy is not reported as a stroke.
        if (on) copyWeek(toq);
    });
    // Each guard tracks whether its grid still lives. The viewports are kept as bare addresses, so
    // grid() can compare them without touching an object that may be gone.
    toqTirik_ = oddWeekGrid;
    juftTirik_ = evenWeekGrid;
    toqViewport_ = oddWeekGrid->viewport();
    juftViewport_ = evenWeekGrid->viewport();
    // NoSelection stops clicks from selecting cells. The viewport filter takes the mouse and the
    // grid filter takes keys. Mouse tracking sends moves with no button held, so the cursor can
    // change before painting starts.
    for (QTableWidget* g : {oddWeekGrid, evenWeekGrid}) {
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setItemDelegate(new IshVaqtiDelegati(*this, g));
        g->viewport()->installEventFilter(this);
        g->viewport()->setMouseTracking(true);
        g->installEventFilter(this);
    }
}

// Only the two viewports map to a grid; the grids themselves and every other object give null.
QTableWidget* IshVaqtiAsboblari::grid(QObject* viewport) const {
    if (viewport == toqViewport_) return oddWeekGrid;
    if (viewport == juftViewport_) return evenWeekGrid;
    return nullptr;
}

// The cell may be a header (row 0 or column 0); chiziqniChizish decides what such a stroke covers.
// With "Toq=Juft" ticked the stroke reaches both weeks. Methodical days are written working again
// afterwards, so a pencil cannot clear them.
void IshVaqtiAsboblari::paintStroke(QTableWidget* g, int ustun, int qator) {
    IshChizigi c;
    c.ustun = ustun;
    c.qator = qator;
    c.hafta = g == oddWeekGrid ? toq : juft;
    c.ikkalasi = weeksEqualCheckBox->isChecked();
    c.ishlaydi = workingPencilButton->isChecked();
    draw(c, true);
    metodKunlarniTiklash();
}

void IshVaqtiAsboblari::copyWeek(Xafta dan) {
    IshChizigi c;
    // Only the direction is set; the cell and pencil fields stay at their defaults.
    c.tur = dan == toq ? IshChizigi::Tur::toqdanJuftga : IshChizigi::Tur::juftdanToqqa;
    draw(c, !programTicks_);
}

void IshVaqtiAsboblari::draw(const IshChizigi& c, bool byUser) {
    // Without a band the stroke may reach periods 1 to soatlar. Without ishkuni it reaches
    // ishKunlari days.
    const auto [boshi, oxiri] = band ? band() : std::pair{1, soatlar};
    IshVaqti v = ishVaqti();
    chiziqniChizish(v, c, ishkuni ? ishkuni() : ishKunlari, boshi, oxiri);
    showCells(v);
    if (byUser) emit strokeMade(c);
}

void IshVaqtiAsboblari::metodKunlarniTiklash() {
    if (!metodKun) return;
    // Each methodical day up to ishKunlari gets " " in every period of both grids.
    for (int kun = 1; kun <= ishKunlari; ++kun) {
        if (!metodKun(kun)) continue;
        for (QTableWidget* g : {oddWeekGrid, evenWeekGrid})
            for (int soat = 1; soat <= soatlar; ++soat) katakniYozish(g, kun, soat, QStringLiteral(" "));
    }
}

void IshVaqtiAsboblari::setWeeksEqual(bool equal) {
    // When the box already shows `equal`, no toggled signal fires, so nothing is copied.
    programTicks_ = true;
    weeksEqualCheckBox->setChecked(equal);
    programTicks_ = false;
}

void IshVaqtiAsboblari::repaintGrids() {
    oddWeekGrid->viewport()->update();
    evenWeekGrid->viewport()->update();
}

IshVaqti IshVaqtiAsboblari::ishVaqti() const {
    IshVaqti v;
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            // Anything but a single space counts as not working, an empty cell included.
            v.toq[kun][soat] = katak(oddWeekGrid, kun, soat) == QStringLiteral(" ");
            v.juft[kun][soat] = katak(evenWeekGrid, kun, soat) == QStringLiteral(" ");
        }
    return v;
}

void IshVaqtiAsboblari::setIshVaqti(const IshVaqti& v) { showCells(v); }

void IshVaqtiAsboblari::showCells(const IshVaqti& v) {
    for (int kun = 1; kun <= kunlar; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            // Working becomes " " and not working becomes an empty string, the exact texts
            // ishVaqti() reads back.
            katakniYozish(oddWeekGrid, kun, soat, v.toq[kun][soat] ? QStringLiteral(" ") : QString());
            katakniYozish(evenWeekGrid, kun, soat, v.juft[kun][soat] ? QStringLiteral(" ") : QString());
        }
}

bool IshVaqtiAsboblari::eventFilter(QObject* watched, QEvent* event) {
    // One grid of the pair gone: the editor is being destroyed, and the tools do nothing.
    if (!toqTirik_ || !juftTirik_) return false;
    // Return or Enter on either grid is consumed and passed on as the editor's OK; other keys go
    // to the grid.
    if (event->type() == QEvent::KeyPress && (watched == oddWeekGrid || watched == evenWeekGrid)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit enterBosildi();
            return true;
        }
        return false;
    }
    // From here on, only events on the two viewports are handled.
    QTableWidget* g = grid(watched);
    if (!g) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Painting starts even when the press misses every cell. The event is consumed so the
        // table does no selecting or editing of its own.
        case QEvent::MouseButtonDblClick: {
            const QModelIndex i = g->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (i.isValid()) paintStroke(g, i.column(), i.row());
            painting_ = true;
            g->setFocus();
            return true;
        }
        case QEvent::MouseMove: {
            // The cursor follows the chosen pencil on every move, with or without a button held.
            if (cursors_)
                cursors_->setControlSlot(g->viewport(),
                                         workingPencilButton->isChecked() ? CursorSlots::kukQalam : CursorSlots::qizilQalam);
            if (!painting_) return false;
            // The grid that took the press holds the mouse until the release.
            const QModelIndex i = g->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (i.isValid()) paintStroke(g, i.column(), i.row());
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Any release ends painting, whether or not a stroke was made.
            painting_ = false;
            return true;
        default:
            return false;
    }
}

QSize IshVaqtiDelegati::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width is the text's advance plus one pixel, matching paint's one-pixel inset; the height
    // is the style's.
    return {option.fontMetrics.horizontalAdvance(index.data().toString()) + 1, QStyledItemDelegate::sizeHint(option, index).height()};
}

void IshVaqtiDelegati::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.row() == 0 || index.column() == 0) {
        // Headers as fixed cells, their text whole: "  Du" is wider than the style's padding allows.
        painter->fillRect(option.rect, option.palette.button());
        painter->setPen(option.palette.buttonText().color());
        painter->drawText(option.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        return;
    }
    // When no colour source is set, the standard swatch colours are used.
    auto rang = [this](int shape) { return a_.rang ? a_.rang(shape) : standardSwatchColour(shape); };
    const QString matn = index.data().toString();
    // The column is the day. A methodical day takes colour 8 whatever the cell says; otherwise " "
    // takes 6 and any other text 7. For example, a " " cell in column 3 with metodKun(3) true is
    // painted in colour 8.
    const QColor c = a_.metodKun && a_.metodKun(index.column()) ? rang(8) : rang(matn == QStringLiteral(" ") ? 6 : 7);
    painter->fillRect(option.rect, c);
    // The text baseline sits one pixel below the top plus the font's ascent.
    painter->drawText(option.rect.topLeft() + QPoint(1, 1 + option.fontMetrics.ascent()), matn);
}

namespace {

// The caption sits centred above the widget, with two pixels between them.
QVBoxLayout* sarlavhali(const QString& sarlavha, QWidget* w) {
    auto* l = new QVBoxLayout;
    l->setSpacing(2);
    l->addWidget(new QLabel(sarlavha), 0, Qt::AlignHCenter);
    l->addWidget(w);
    return l;
}

}  // namespace

// Row 0 holds the odd grid, the copy buttons centred between stretches, and the even grid. Row 1
// spans all three columns, with the pencils on the left and "Toq=Juft" on the right. Placing them
// in these layouts moves the widgets into the group box.
QGroupBox* IshVaqtiAsboblari::guruh(QWidget* parent, const ChangeConfirmationTexts& c) const {
    auto* ish = new QGroupBox(q(c.ishSoatlar), parent);
    auto* ishLayout = new QGridLayout(ish);
    ishLayout->addLayout(sarlavhali(q(c.toqXafta), oddWeekGrid), 0, 0);
    auto* nusxa = new QVBoxLayout;
    nusxa->addStretch();
    nusxa->addWidget(oddToEvenButton);
    nusxa->addWidget(evenToOddButton);
    nusxa->addStretch();
    ishLayout->addLayout(nusxa, 0, 1);
    ishLayout->addLayout(sarlavhali(q(c.juftXafta), evenWeekGrid), 0, 2);
    auto* asboblar = new QHBoxLayout;
    asboblar->addWidget(workingPencilButton);
    asboblar->addWidget(notWorkingPencilButton);
    asboblar->addStretch();
    asboblar->addWidget(weeksEqualCheckBox);
    ishLayout->addLayout(asboblar, 1, 0, 1, 3);
    return ish;
}

}  // namespace zenkora
