#include "ui/editing/room_choice_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "engine/editing/room_change.h"
#include "engine/grid/cells.h"
#include "engine/settings/preferences.h"
#include "ui/grid/timetable_page.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/pick_lists.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/settings/colours_window.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

// The colours window's swatch of a room state: Shape3 keeps the striped rows (state 0),
// so Shape<n> keeps state n - 3.
QColor holatRangi(WindowSet& w, XonaRangi r) {
    int holat = -1;
    switch (r) {
        case XonaRangi::oq: return Qt::white;
        case XonaRangi::ishVaqti: holat = ishVaqti; break;
        case XonaRangi::band: holat = band; break;
        case XonaRangi::joriyDars: holat = joriyDars; break;
    }
    if (w.coloursWindow) return w.coloursWindow->rang(holat + 3);
    return ColoursWindow::standartRang(holat + 3);
}

QLineEdit* maydon(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setGeometry(x, y, w, 21);
    return e;
}

}  // namespace

RoomChoiceWindow::RoomChoiceWindow(WindowSet& windows) : QDialog(windows.mainWindow), windows_(windows) {
    setObjectName("Form22");
    const EditingTexts& t = windows.school.tx().editing;
    setWindowTitle(q(t.xonaTanlash));
    // The fields only show the pick: the box is disabled so none takes the focus.
    auto* box = new QGroupBox(this);
    box->setObjectName("GroupBox1");
    box->setEnabled(false);
    readableWhenDisabled(box);
    box->setGeometry(8, 4, ustunlar * 80 + 2, 84);
    Edit1 = maydon(box, "Edit1", 8, 8, 150);
    Edit2 = maydon(box, "Edit2", 166, 8, 60);
    Edit3 = maydon(box, "Edit3", 234, 8, 240);
    Edit4 = maydon(box, "Edit4", 8, 34, 150);
    Edit5 = maydon(box, "Edit5", 166, 34, 308);
    Edit6 = maydon(box, "Edit6", 8, 58, 466);

    StringGrid1 = tanlashJadvali(this, "StringGrid1", 1, ustunlar);
    // Six room columns fill the grid's width: none is hidden past its edge.
    StringGrid1->horizontalHeader()->setDefaultSectionSize(80);
    StringGrid1->setGeometry(8, 96, ustunlar * 80 + 2, 23);
    StringGrid1->setMouseTracking(true);
    StringGrid1->viewport()->setMouseTracking(true);
    connect(StringGrid1, &QTableWidget::cellEntered, this,
            [this](int row, int column) { StringGrid1MouseMove(column, row); });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Button1Click(); });

    // A busy room's state names the class, the teacher and the subject: it takes two lines
    // where one is too short.
    Edit7 = new QLabel(this);
    Edit7->setObjectName("Edit7");
    Edit7->setWordWrap(true);
    Edit7->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Edit7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit7->setBackgroundRole(QPalette::Base);
    Edit7->setAutoFillBackground(true);
    Edit7->setMargin(2);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(q(t.chiqish), this);
    Button2->setObjectName("Button2");
    connect(Button1, &QPushButton::clicked, this, &RoomChoiceWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    resize(StringGrid1->width() + 16, 229);
}

void RoomChoiceWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The status line and the buttons follow the bottom, which the room refill moves. The
    // line takes the whole width above the buttons: a busy room's text is long.
    const int y = height() - 31;
    const int lines = 2 * Edit7->fontMetrics().lineSpacing() + 2 * (Edit7->frameWidth() + Edit7->margin());
    Edit7->setGeometry(8, y - 6 - lines, width() - 16, lines);
    Button1->setGeometry(width() - 174, y, 75, 25);
    Button2->setGeometry(width() - 91, y, 75, 25);
}

void RoomChoiceWindow::xonaTanlash(int dars, int guruh, int kun, int soat, int xaftaturi) {
    const School& s = windows_.school;
    const EditingTexts& t = s.tx().editing;
    dars_ = dars, guruh_ = guruh, kun_ = kun, soat_ = soat, xaftaturi_ = xaftaturi;
    const darstype* d = darsi(s, dars);
    const sinftype* c = d ? sinfi(s, d->sinf) : nullptr;
    const bool guruhBor = d && guruh >= 1 && guruh <= maxGuruh;
    const ustoztype* u = guruhBor ? ustozi(s, d->guruhlar[guruh].ustoz) : nullptr;
    const int f = guruhBor ? d->guruhlar[guruh].fan : 0;
    Edit1->setText(c ? q(c->nomi) : QString());
    Edit2->setText(QString::number(guruhUquvchilari(s, dars)));
    Edit3->setText(u ? q(u->familiya) : QString());
    Edit4->setText(q(xaftaturi == ikkalaYarmi ? t.toqVaJuft : xaftaturi == toqYarmi ? t.toqXafta : t.juftXafta));
    const std::string kunNomi = kun >= 1 && kun <= ishKunlari ? t.ustaKunlari[static_cast<std::size_t>(kun)] : "";
    Edit5->setText(q(kunNomi) + QStringLiteral(", ") + QString::number(soat));
    Edit6->setText(f >= 1 && f <= sigim(s.fansoni, s.fanbaza.size()) ? q(s.fanbaza[static_cast<std::size_t>(f)].nomi)
                                                                      : QString());
    Edit7->clear();
    ustunlarniMoslash();
    kataklarniBuyash();
    openOver(this);
    Button1->setFocus();
}

void RoomChoiceWindow::ustunlarniMoslash() {
    // 80 pixels hold the usual "101-xona"; a longer name widens every column alike.
    const QFontMetrics fm(StringGrid1->font());
    const int chet = 2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1) + 1;
    int kenglik = 80;
    for (int row = 0; row < StringGrid1->rowCount(); ++row)
        for (int column = 0; column < StringGrid1->columnCount(); ++column)
            kenglik = std::max(kenglik, fm.horizontalAdvance(katakMatni(StringGrid1, column, row)) + chet);
    if (kenglik == StringGrid1->horizontalHeader()->defaultSectionSize()) return;
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kenglik);
    StringGrid1->resize(ustunlar * kenglik + 2, StringGrid1->height());
    if (auto* box = findChild<QGroupBox*>("GroupBox1")) box->resize(StringGrid1->width(), box->height());
    resize(StringGrid1->width() + 16, height());
}

void RoomChoiceWindow::kataklarniBuyash() {
    for (int row = 0; row < StringGrid1->rowCount(); ++row)
        for (int column = 0; column < StringGrid1->columnCount(); ++column) {
            QTableWidgetItem* item = StringGrid1->item(row, column);
            if (!item) continue;
            const XonaRangi r = xonaRangi(windows_.school, dars_, kun_, soat_, xaftaturi_, item->text().toStdString());
            item->setBackground(holatRangi(windows_, r));
        }
}

void RoomChoiceWindow::StringGrid1MouseMove(int column, int row) {
    const XonaHolati h = xonaHolati(windows_.school, dars_, guruh_, kun_, soat_, xaftaturi_,
                                    katakMatni(StringGrid1, column, row).toStdString());
    Edit7->setText(q(h.matn));
    QPalette p = Edit7->palette();
    p.setColor(QPalette::Base, holatRangi(windows_, h.rang));
    Edit7->setPalette(p);
}

void RoomChoiceWindow::Button1Click() {
    const QString tanlangan = katakMatni(StringGrid1, StringGrid1->currentColumn(), StringGrid1->currentRow());
    const XonaAlmashish natija =
        xonaniAlmashtirish(windows_.school, dars_, guruh_, kun_, soat_, xaftaturi_, tanlangan.toStdString());
    if (natija.rad == XonaRad::yuq) {
        accept();
        return;
    }
    if (windows_.splashWindow) windows_.splashWindow->beep();
    QMessageBox::information(this, QApplication::applicationName(), q(natija.matn));
}

void RoomChoiceWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    kataklarniBuyash();
}

void RoomChoiceWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (windows_.splashWindow) windows_.splashWindow->playWindowClosed();
    // The grids behind show the room that changed.
    if (TimetablePage* page = windows_.mainWindow ? windows_.mainWindow->timetablePage() : nullptr)
        for (QTableWidget* grid : {page->sinfr, page->ustozr})
            if (grid) grid->viewport()->update();
}

}  // namespace zenkora
