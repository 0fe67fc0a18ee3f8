#include "ui/editing/room_choice_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "engine/editing/room_change.h"
#include "engine/grid/cells.h"
#include "engine/settings/preferences.h"
#include "ui/platform/plain_message.h"
#include "ui/platform/platform.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/pick_lists.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/swatch_colours.h"

namespace zenkora {

namespace {

// The colours window's swatch of a room state: swatch 3 keeps the striped rows (state 0),
// so swatch n keeps state n - 3.
QColor holatRangi(const std::function<QColor(int)>& swatch, XonaRangi r) {
    int holat = -1;
    switch (r) {
        case XonaRangi::oq: return Qt::white;
        case XonaRangi::ishVaqti: holat = ishVaqti; break;
        case XonaRangi::band: holat = band; break;
        case XonaRangi::joriyDars: holat = joriyDars; break;
    }
    return swatch ? swatch(holat + 3) : standardSwatchColour(holat + 3);
}

QLineEdit* maydon(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setGeometry(x, y, w, 21);
    return e;
}

}  // namespace

RoomChoiceWindow::RoomChoiceWindow(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form22");
    const EditingTexts& t = school.tx().editing;
    setWindowTitle(q(t.xonaTanlash));
    // The fields only show the pick: the box is disabled so none takes the focus.
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox1");
    box->setEnabled(false);
    readableWhenDisabled(box);
    box->setGeometry(8, 4, ustunlar * 80 + 2, 84);
    classField = maydon(box, "Edit1", 8, 8, 150);
    pupilsField = maydon(box, "Edit2", 166, 8, 60);
    teacherField = maydon(box, "Edit3", 234, 8, 240);
    weekField = maydon(box, "Edit4", 8, 34, 150);
    slotField = maydon(box, "Edit5", 166, 34, 308);
    subjectField = maydon(box, "Edit6", 8, 58, 466);

    roomGrid = tanlashJadvali(this, "StringGrid1", 1, ustunlar);
    // Six room columns fill the grid's width: none is hidden past its edge.
    roomGrid->horizontalHeader()->setDefaultSectionSize(80);
    roomGrid->setGeometry(8, 96, ustunlar * 80 + 2, 23);
    roomGrid->setMouseTracking(true);
    roomGrid->viewport()->setMouseTracking(true);
    connect(roomGrid, &QTableWidget::cellEntered, this,
            [this](int row, int column) { showRoomState(column, row); });
    connect(roomGrid, &QTableWidget::cellDoubleClicked, this, [this] { acceptRoom(); });
    // Only a click or an arrow key picks a room; Tab goes on to the buttons.
    roomGrid->setTabKeyNavigation(false);
    connect(roomGrid, &QTableWidget::cellPressed, this, [this] { roomPicked_ = true; });
    connect(roomGrid, &QTableWidget::currentCellChanged, this, [this] { roomPicked_ = true; });

    // A busy room's state names the class, the teacher and the subject: it takes two lines
    // where one is too short.
    roomStateLabel = new QLabel(this);
    roomStateLabel->setObjectName("Edit7");
    roomStateLabel->setWordWrap(true);
    roomStateLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    roomStateLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    roomStateLabel->setBackgroundRole(QPalette::Base);
    roomStateLabel->setAutoFillBackground(true);
    roomStateLabel->setMargin(2);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("Button1");
    exitButton = new QPushButton(q(t.chiqish), this);
    exitButton->setObjectName("Button2");
    connect(okButton, &QPushButton::clicked, this, &RoomChoiceWindow::acceptRoom);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(roomGrid->width() + 16, 229);
}

void RoomChoiceWindow::setRooms(const QString& none, const QStringList& rooms) {
    xonaJadvaliniTuldirish(roomGrid, this, ustunlar, 5, 211, none, rooms);
}

void RoomChoiceWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The status line and the buttons follow the bottom, which the room refill moves. The
    // line takes the whole width above the buttons: a busy room's text is long.
    const int y = height() - 31;
    const int lines = 2 * roomStateLabel->fontMetrics().lineSpacing() + 2 * (roomStateLabel->frameWidth() + roomStateLabel->margin());
    roomStateLabel->setGeometry(8, y - 6 - lines, width() - 16, lines);
    okButton->setGeometry(width() - 174, y, 75, 25);
    exitButton->setGeometry(width() - 91, y, 75, 25);
}

void RoomChoiceWindow::chooseRoom(int dars, int guruh, int kun, int soat, int xaftaturi) {
    const School& s = school_;
    const EditingTexts& t = s.tx().editing;
    dars_ = dars, guruh_ = guruh, kun_ = kun, soat_ = soat, xaftaturi_ = xaftaturi;
    const darstype* d = darsi(s, dars);
    const sinftype* c = d ? sinfi(s, d->sinf) : nullptr;
    const bool guruhBor = d && guruh >= 1 && guruh <= maxGuruh;
    const ustoztype* u = guruhBor ? ustozi(s, d->guruhlar[guruh].ustoz) : nullptr;
    const int f = guruhBor ? d->guruhlar[guruh].fan : 0;
    classField->setText(c ? q(c->nomi) : QString());
    pupilsField->setText(QString::number(guruhUquvchilari(s, dars)));
    teacherField->setText(u ? q(u->familiya) : QString());
    weekField->setText(q(xaftaturi == ikkalaYarmi ? t.toqVaJuft : xaftaturi == toqYarmi ? t.toqXafta : t.juftXafta));
    const std::string kunNomi = kun >= 1 && kun <= ishKunlari ? t.ustaKunlari[static_cast<std::size_t>(kun)] : "";
    slotField->setText(q(kunNomi) + QStringLiteral(", ") + QString::number(soat));
    subjectField->setText(f >= 1 && f <= sigim(s.fansoni, s.fanbaza.size()) ? q(s.fanbaza[static_cast<std::size_t>(f)].nomi)
                                                                      : QString());
    // The status line starts blank and white, not in the colour of the room last explained.
    roomStateLabel->clear();
    QPalette blank = roomStateLabel->palette();
    blank.setColor(QPalette::Base, Qt::white);
    roomStateLabel->setPalette(blank);
    ustunlarniMoslash();
    kataklarniBuyash();
    showOwnRoom();
    openOver(this);
    okButton->setFocus();
}

void RoomChoiceWindow::showOwnRoom() {
    const School& s = school_;
    const xonatype* own = xonasi(s, guruhXonasi(s, dars_, guruh_, kun_, soat_, xaftaturi_));
    int cell = 0;  // "-", first of the grid
    for (int i = 1; own && i < roomGrid->rowCount() * ustunlar; ++i)
        if (katakMatni(roomGrid, i % ustunlar, i / ustunlar) == q(own->nomi)) {
            cell = i;
            break;
        }
    roomGrid->setCurrentCell(cell / ustunlar, cell % ustunlar);
    roomPicked_ = false;
}

void RoomChoiceWindow::ustunlarniMoslash() {
    // 80 pixels hold the usual "101-xona"; a longer name widens every column alike.
    const QFontMetrics fm(roomGrid->font());
    const int chet = 2 * (roomGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, roomGrid) + 1) + 1;
    int kenglik = 80;
    for (int row = 0; row < roomGrid->rowCount(); ++row)
        for (int column = 0; column < roomGrid->columnCount(); ++column)
            kenglik = std::max(kenglik, fm.horizontalAdvance(katakMatni(roomGrid, column, row)) + chet);
    if (kenglik == roomGrid->horizontalHeader()->defaultSectionSize()) return;
    roomGrid->horizontalHeader()->setDefaultSectionSize(kenglik);
    roomGrid->resize(ustunlar * kenglik + 2, roomGrid->height());
    if (auto* box = findChild<QGroupBox*>("GroupBox1")) box->resize(roomGrid->width(), box->height());
    resize(roomGrid->width() + 16, height());
}

void RoomChoiceWindow::kataklarniBuyash() {
    for (int row = 0; row < roomGrid->rowCount(); ++row)
        for (int column = 0; column < roomGrid->columnCount(); ++column) {
            QTableWidgetItem* item = roomGrid->item(row, column);
            if (!item) continue;
            const XonaRangi r = xonaRangi(school_, dars_, kun_, soat_, xaftaturi_, item->text().toStdString());
            item->setBackground(holatRangi(swatch_, r));
        }
}

void RoomChoiceWindow::showRoomState(int column, int row) {
    const XonaHolati h = xonaHolati(school_, dars_, guruh_, kun_, soat_, xaftaturi_,
                                    katakMatni(roomGrid, column, row).toStdString());
    roomStateLabel->setText(q(h.matn));
    QPalette p = roomStateLabel->palette();
    p.setColor(QPalette::Base, holatRangi(swatch_, h.rang));
    roomStateLabel->setPalette(p);
}

void RoomChoiceWindow::acceptRoom() {
    // Nothing picked, nothing changes: not even a whole-week lesson whose halves stand in
    // two rooms, which the room shown would otherwise join in one.
    if (!roomPicked_) {
        accept();
        return;
    }
    const QString tanlangan = katakMatni(roomGrid, roomGrid->currentColumn(), roomGrid->currentRow());
    const XonaAlmashish natija =
        xonaniAlmashtirish(school_, dars_, guruh_, kun_, soat_, xaftaturi_, tanlangan.toStdString());
    if (natija.rad == XonaRad::yuq) {
        accept();
        return;
    }
    platform_.sounds.beep();
    showPlainMessage(this, QApplication::applicationName(), q(natija.matn));
}

void RoomChoiceWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    kataklarniBuyash();
}

void RoomChoiceWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    platform_.sounds.play(Sound::ciqish);
    // The grids behind show the room that changed.
    emit closed();
}

}  // namespace zenkora
