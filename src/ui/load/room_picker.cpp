/*
 * A modal room chooser: a grid of room names whose cells are pressed through an event filter on
 * the grid's viewport, with the chosen names kept in tanlov_. A plain press hands the name to
 * tanlov_.bosish, emits roomsChanged and textChosen, then closes with reject. A Ctrl press hands
 * it to tanlov_.ctrlBosish, keeps the window open and enables OK; OK emits textChosen with
 * tanlov_.matn() and accepts. openToPick and showEvent both rewrite the top-left cell, then size
 * (ulchash) and colour (buyash) the grid from the current selection. hideEvent reports every hide
 * made by the program through closed().
 */
#include "ui/load/room_picker.h"
#include "ui/widgets/frame_controls.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "engine/load/name_lookup.h"
#include "engine/school/school.h"
#include "ui/widgets/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/open_over.h"

namespace zenkora {

namespace {

// Keeps the order of the names; an empty vector gives an empty list.
QStringList qlar(const std::vector<std::string>& v) {
    QStringList r;
    for (const std::string& x : v) r << q(x);
    return r;
}

}  // namespace

RoomPicker::RoomPicker(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form12");
    const LessonEditorTexts& t = school.tx().lessonEditor;
    setWindowTitle(q(t.xonalarSarlavha));
    hintText = new QPlainTextEdit(this);
    hintText->setObjectName("Memo1");
    hintText->setReadOnly(true);
    hintText->setFocusPolicy(Qt::NoFocus);
    hintText->setLineWrapMode(QPlainTextEdit::NoWrap);
    hintText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hintText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selector names this edit's own object name, so the pale yellow and black text reach only
    // the hint box.
    hintText->setStyleSheet(QStringLiteral("#%1 { background: rgb(255,255,225); color: black; }").arg(hintText->objectName()));
    // Exactly three lines; ulchash gives the box the height of three line spacings.
    hintText->setPlainText(q(t.xonaIzoh[0]) + '\n' + q(t.xonaIzoh[1]) + '\n' + q(t.xonaIzoh[2]));
    roomGrid = tanlashJadvali(this, "StringGrid1", 1, ustunlar);
    roomGrid->setSelectionMode(QAbstractItemView::NoSelection);
    roomGrid->setFocusPolicy(Qt::NoFocus);
    // Presses on the cells go to eventFilter, which handles them itself instead of the table.
    roomGrid->viewport()->installEventFilter(this);
    okButton = new QPushButton(q(t.ok), this);
    okButton->setObjectName("Button1");
    // Stays disabled until a Ctrl press; hideEvent disables it again for the next opening.
    okButton->setEnabled(false);
    cancelButton = new QPushButton(q(t.bekor), this);
    cancelButton->setObjectName("Button2");
    cancelButton->setAutoDefault(false);
    QHBoxLayout* tugmalar = buttonRow({okButton, cancelButton});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hintText);
    layout->addWidget(roomGrid);
    layout->addLayout(tugmalar);
    // With a fixed size constraint the window takes the layout's size hint, so the fixed sizes set
    // in ulchash decide how big it is.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &RoomPicker::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &RoomPicker::cancel);
}

void RoomPicker::setRooms(const QStringList& rooms) {
    xonaJadvaliniTuldirish(roomGrid, this, ustunlar, 9, 136, q(school_.tx().words.chiziq), rooms);
}

void RoomPicker::openToPick(const std::vector<std::string>& tanlangan, QWidget* xizmat) {
    // The previous choice is replaced, not merged, so each opening starts from the rooms the
    // caller passes.
    tanlov_.nomlar = tanlangan;
    // The top-left cell gets the words.chiziq text before measuring, so its width counts too.
    katakniYoz(roomGrid, 0, 0, q(school_.tx().words.chiziq));
    // Sized before it is shown, so that it opens centred over the window it serves.
    ulchash();
    buyash();
    adjustSize();
    // The window it serves is the one it waits over and stays in front of; a hidden owner
    // would leave that window to sink behind the main window, still waiting.
    // Its inside is centred on the inside of that window: the frames the window manager
    // adds are not known before the window is shown the first time.
    QWidget* ustida = (xizmat ? xizmat : parentWidget());
    std::optional<QPoint> joy;
    if (ustida && ustida->isVisible()) {
        // Creates the native window now, so windowHandle() below has a handle to take the
        // transient parent.
        createWinId();
        ustida = ustida->window();
        windowHandle()->setTransientParent(ustida->windowHandle());
        // Example: a served window whose inside is centred at (500, 400) and a picker 300 by 200
        // give a top-left of (350, 300).
        joy = ustida->geometry().center() - QPoint(width() / 2, height() / 2);
    }
    // With no visible window to serve, joy stays empty and the position is left to openOver.
    openOver(this, Qt::WindowModal, joy);
}

void RoomPicker::ulchash() {
    // Columns of 65 pixels unless a room name needs more; rows as the room refill counts
    // them (18 pixels a row and 9 more for the grid).
    int kenglik = 65;
    for (int r = 0; r < roomGrid->rowCount(); ++r)
        for (int c = 0; c < roomGrid->columnCount(); ++c)
            kenglik = std::max(kenglik, roomGrid->fontMetrics().horizontalAdvance(katakMatni(roomGrid, c, r)) + 10);
    const int balandlik = std::max(17, roomGrid->fontMetrics().height() + 3);
    for (int c = 0; c < roomGrid->columnCount(); ++c) roomGrid->setColumnWidth(c, kenglik);
    for (int r = 0; r < roomGrid->rowCount(); ++r) roomGrid->setRowHeight(r, balandlik);
    const int f = 2 * roomGrid->frameWidth();
    // Example: five columns of 90, rows of 20, three rows and a frame width of 1 give 452 by 66
    // pixels, the 4 leaving room below the last row.
    roomGrid->setFixedSize(roomGrid->columnCount() * kenglik + f,
                           roomGrid->rowCount() * balandlik + f + 4);
    const QFontMetrics fm = hintText->fontMetrics();
    int matn = 0;
    for (const QString& satr : hintText->toPlainText().split('\n')) matn = std::max(matn, fm.horizontalAdvance(satr));
    // The hint is never narrower than the grid, and 16 pixels wider than its longest line when
    // that line needs more.
    hintText->setFixedSize(std::max(roomGrid->width(), matn + 16), 3 * fm.lineSpacing() + 14);
}

void RoomPicker::buyash() {
    const QColor sariq(Qt::yellow);
    for (int r = 0; r < roomGrid->rowCount(); ++r)
        for (int c = 0; c < roomGrid->columnCount(); ++c) {
            QTableWidgetItem* item = roomGrid->item(r, c);
            // Cells without an item get one, so every cell can be coloured and read.
            if (!item) roomGrid->setItem(r, c, item = new QTableWidgetItem);
            if (r == 0 && c == 0) continue;  // "-" keeps the grid's own look
            // Chosen rooms are yellow and all others white, matched by the cell's text.
            item->setBackground(tanlov_.bormi(s(item->text())) ? sariq : QColor(Qt::white));
            item->setForeground(Qt::black);
        }
}

void RoomPicker::pressCell(int row, int column, bool ctrl) {
    const std::string katak = s(katakMatni(roomGrid, column, row));
    // Only a non-empty text that names a known room clicks; an empty or top-left cell is still
    // passed to the selection, just silently.
    const bool xona = !katak.empty() && xonaNomidan(school_, katak) != 0;
    if (xona) platform_.sounds.play(Sound::click);
    if (!ctrl) {
        tanlov_.bosish(school_, katak);
        buyash();
        emit roomsChanged(qlar(tanlov_.nomlar));
        // An empty selection shows the lessonEditor.xonaQulda text; otherwise the first chosen
        // name.
        emit textChosen(tanlov_.nomlar.empty() ? q(school_.tx().lessonEditor.xonaQulda) : q(tanlov_.nomlar.front()));
        // The signals above already carry the choice, so the plain press closes with reject.
        reject();
        return;
    }
    okButton->setEnabled(true);
    tanlov_.ctrlBosish(school_, katak);
    buyash();
    emit roomsChanged(qlar(tanlov_.nomlar));
}

void RoomPicker::confirm() {
    platform_.sounds.play(Sound::ciqish);
    emit textChosen(q(tanlov_.matn()));
    accept();
}

void RoomPicker::cancel() {
    platform_.sounds.play(Sound::ciqish);
    reject();
}

void RoomPicker::showEvent(QShowEvent* event) {
    // Repeats what openToPick does, so the grid is measured and coloured against the current rooms
    // and selection however the window comes to be shown.
    katakniYoz(roomGrid, 0, 0, q(school_.tx().words.chiziq));
    ulchash();
    buyash();
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
}

void RoomPicker::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A hide made by the window system, such as minimising, leaves OK and the caller's wait as
    // they were.
    if (event->spontaneous()) return;
    okButton->setEnabled(false);
    emit closed();
}

bool RoomPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == roomGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex i = roomGrid->indexAt(mouse->position().toPoint());
        if (i.isValid()) pressCell(i.row(), i.column(), mouse->modifiers().testFlag(Qt::ControlModifier));
        // Every press on the viewport is consumed, even one outside any cell, so the table never
        // moves its current cell.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
