#include "ui/load/lesson_class_picker.h"
#include "ui/widgets/frame_controls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/school/school.h"
#include "ui/mainwindow/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {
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
    StringGrid1 = tanlashJadvali(this, "StringGrid1", qatorlar, ustunlar);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->viewport()->setCursor(Qt::PointingHandCursor);
    // The cells of the class pick-list refill are made of the first characters of these
    // headings, so they carry no leading blank.
    for (int c = 1; c < ustunlar && c <= static_cast<int>(harflar.size()); ++c)
        katakniYoz(StringGrid1, c, 0, q(harflar[static_cast<std::size_t>(c - 1)]));
    for (int r = 1; r < qatorlar; ++r) katakniYoz(StringGrid1, 0, r, QString::number(r));
    // Columns 24 pixels wide unless the font needs more for a class name.
    const int kenglik = std::max(24, StringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("8-M")) + 8);
    const int balandlik = std::max(20, StringGrid1->fontMetrics().height() + 4);
    for (int c = 0; c < ustunlar; ++c) StringGrid1->setColumnWidth(c, kenglik);
    for (int r = 0; r < qatorlar; ++r) StringGrid1->setRowHeight(r, balandlik);
    StringGrid1->setFixedSize(ustunlar * kenglik + 2 * StringGrid1->frameWidth(),
                              qatorlar * balandlik + 2 * StringGrid1->frameWidth());
    StringGrid1->viewport()->installEventFilter(this);

    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(t.bekor), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    QHBoxLayout* tugmalar = buttonRow({Button1, Button2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1);
    layout->addLayout(tugmalar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &LessonClassPicker::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &LessonClassPicker::Button2Click);
    buyash();
}

void LessonClassPicker::toldirish() {
    tanlagich_.toldirish(school_);
    buyash();
}

void LessonClassPicker::ochish(bool yakka) {
    yakka_ = yakka;
    toldirish();
    openOver(this);
}

bool LessonClassPicker::tanla(const std::string& nomi) {
    const bool bor = tanlagich_.tanla(nomi);
    buyash();
    return bor;
}

void LessonClassPicker::tozalash() {
    tanlagich_.tozalash();
    buyash();
}

QString LessonClassPicker::maydon() const { return q(tanlagich_.maydon()); }

void LessonClassPicker::buyash() {
    const QColor kumush(192, 192, 192), tanlangan(140, 140, 255);
    const QColor sarlavha = palette().color(QPalette::Button);
    for (int r = 0; r < qatorlar; ++r)
        for (int c = 0; c < ustunlar; ++c) {
            if (r > 0 && c > 0) katakniYoz(StringGrid1, c, r, q(tanlagich_.nomi(r, c)));
            QTableWidgetItem* item = StringGrid1->item(r, c);
            if (!item) StringGrid1->setItem(r, c, item = new QTableWidgetItem);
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

void LessonClassPicker::StringGrid1MouseDown(int row, int column) {
    if (row < 0 || column < 0 || row >= qatorlar || column >= ustunlar) return;
    if (row == 0 || column == 0 || !tanlagich_.nomi(row, column).empty()) platform_.sounds.play(Sound::click);
    tanlagich_.bosish(row, column, yakka_);
    buyash();
    if (yakka_ && row > 0 && column > 0 && !tanlagich_.nomi(row, column).empty()) emit maydonTanlandi(maydon(), false);
}

void LessonClassPicker::Button1Click() {
    emit maydonTanlandi(maydon(), true);
    accept();
    platform_.sounds.play(Sound::ciqish);
}

void LessonClassPicker::Button2Click() {
    platform_.sounds.play(Sound::ciqish);
    reject();
}

void LessonClassPicker::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
}

bool LessonClassPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex i = StringGrid1->indexAt(at);
        if (i.isValid()) StringGrid1MouseDown(i.row(), i.column());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
