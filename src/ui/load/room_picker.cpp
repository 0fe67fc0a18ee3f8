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
#include "ui/mainwindow/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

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
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setStyleSheet(QStringLiteral("#Memo1 { background: rgb(255,255,225); color: black; }"));
    Memo1->setPlainText(q(t.xonaIzoh[0]) + '\n' + q(t.xonaIzoh[1]) + '\n' + q(t.xonaIzoh[2]));
    StringGrid1 = tanlashJadvali(this, "StringGrid1", 1, ustunlar);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->viewport()->installEventFilter(this);
    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setEnabled(false);
    Button2 = new QPushButton(q(t.bekor), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    QHBoxLayout* tugmalar = buttonRow({Button1, Button2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(StringGrid1);
    layout->addLayout(tugmalar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &RoomPicker::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &RoomPicker::Button2Click);
}

void RoomPicker::ochish(const std::vector<std::string>& tanlangan, QWidget* xizmat) {
    tanlov_.nomlar = tanlangan;
    katakniYoz(StringGrid1, 0, 0, q(school_.tx().words.chiziq));
    // Sized before it is shown, so that it opens centred over the window it serves.
    ulchash();
    buyash();
    adjustSize();
    // The window it serves is the one it waits over and stays in front of; a hidden owner
    // would leave that window to sink behind the main window, still waiting.
    QWidget* ustida = (xizmat ? xizmat : parentWidget());
    if (ustida && ustida->isVisible()) {
        createWinId();
        ustida = ustida->window();
        windowHandle()->setTransientParent(ustida->windowHandle());
        move(ustida->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    openOver(this);
}

void RoomPicker::ulchash() {
    // Columns of 65 pixels unless a room name needs more; rows as the room refill counts
    // them (18 pixels a row and 9 more for the grid).
    int kenglik = 65;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            kenglik = std::max(kenglik, StringGrid1->fontMetrics().horizontalAdvance(katakMatni(StringGrid1, c, r)) + 10);
    const int balandlik = std::max(17, StringGrid1->fontMetrics().height() + 3);
    for (int c = 0; c < StringGrid1->columnCount(); ++c) StringGrid1->setColumnWidth(c, kenglik);
    for (int r = 0; r < StringGrid1->rowCount(); ++r) StringGrid1->setRowHeight(r, balandlik);
    const int f = 2 * StringGrid1->frameWidth();
    StringGrid1->setFixedSize(StringGrid1->columnCount() * kenglik + f,
                              StringGrid1->rowCount() * balandlik + f + 4);
    const QFontMetrics fm = Memo1->fontMetrics();
    int matn = 0;
    for (const QString& satr : Memo1->toPlainText().split('\n')) matn = std::max(matn, fm.horizontalAdvance(satr));
    Memo1->setFixedSize(std::max(StringGrid1->width(), matn + 16), 3 * fm.lineSpacing() + 14);
}

void RoomPicker::buyash() {
    const QColor sariq(Qt::yellow);
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c) {
            QTableWidgetItem* item = StringGrid1->item(r, c);
            if (!item) StringGrid1->setItem(r, c, item = new QTableWidgetItem);
            if (r == 0 && c == 0) continue;  // "-" keeps the grid's own look
            item->setBackground(tanlov_.bormi(s(item->text())) ? sariq : QColor(Qt::white));
            item->setForeground(Qt::black);
        }
}

void RoomPicker::StringGrid1SelectCell(int row, int column, bool ctrl) {
    const std::string katak = s(katakMatni(StringGrid1, column, row));
    const bool xona = !katak.empty() && xonaNomidan(school_, katak) != 0;
    if (xona) platform_.sounds.play(Sound::click);
    if (!ctrl) {
        tanlov_.bosish(school_, katak);
        buyash();
        emit xonalarUzgardi(qlar(tanlov_.nomlar));
        emit matnTanlandi(tanlov_.nomlar.empty() ? q(school_.tx().lessonEditor.xonaQulda) : q(tanlov_.nomlar.front()));
        reject();
        return;
    }
    Button1->setEnabled(true);
    tanlov_.ctrlBosish(school_, katak);
    buyash();
    emit xonalarUzgardi(qlar(tanlov_.nomlar));
}

void RoomPicker::Button1Click() {
    platform_.sounds.play(Sound::ciqish);
    emit matnTanlandi(q(tanlov_.matn()));
    accept();
}

void RoomPicker::Button2Click() {
    platform_.sounds.play(Sound::ciqish);
    reject();
}

void RoomPicker::showEvent(QShowEvent* event) {
    katakniYoz(StringGrid1, 0, 0, q(school_.tx().words.chiziq));
    ulchash();
    buyash();
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
}

void RoomPicker::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) return;
    Button1->setEnabled(false);
    emit yopildi();
}

bool RoomPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex i = StringGrid1->indexAt(mouse->position().toPoint());
        if (i.isValid()) StringGrid1SelectCell(i.row(), i.column(), mouse->modifiers().testFlag(Qt::ControlModifier));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
