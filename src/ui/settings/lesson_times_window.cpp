/*
 * Builds a frameless dialog whose table lists periods 1..soatlar, each with an editable time
 * beside it, next to a read-only note and OK and cancel buttons. The times live in
 * school_.darsvaqtlari, indexed from 1. showTimes and timesShown copy them between that array and
 * the grid's time column. Each showing reloads the grid from the school and snapshots it into
 * darsvaqti. OK hands the grid to darsVaqtlariniYozish and hides the window. Cancel, the close
 * button and Esc put the snapshot back and hide it, and the school is left unchanged.
 */
#include "ui/settings/lesson_times_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/document_text_rule.h"

namespace zenkora {

namespace {
// Only front() of this one-character string is used, when the constructor fills in empty period
// times.
const std::string hechNarsa(1, '?');  // a period time nobody has given yet
}

// The window keeps a reference to the school, so the school must outlive it.
LessonTimesWindow::LessonTimesWindow(School& school, QWidget* parent) : QDialog(parent), school_(school) {
    setObjectName("Form20");
    setWindowFlag(Qt::FramelessWindowHint);
    const SettingsTexts& t = school.tx().settings;
    setWindowTitle(q(t.vaqtSarlavha));
    resize(403, 369);

    const TitleRow title = titleRow(this, q(t.vaqtNomi), "Panel1", "SpeedButton1", q(t.oynaniYopish));
    QHBoxLayout* sarlavha = title.layout;
    closeButton_ = title.close;

    // Column 0 numbers the periods under its own title; column 1 holds their times.
    timesGrid_ = new QTableWidget(soatlar, 2, this);
    timesGrid_->setObjectName("StringGrid1");
    timesGrid_->setHorizontalHeaderLabels({q(t.darsUstuni), q(t.darsVaqtiUstuni)});
    timesGrid_->verticalHeader()->hide();
    // Row p-1 holds period p. The number item is given only ItemIsEnabled, so it cannot be edited
    // or selected.
    for (int p = 1; p <= soatlar; ++p) {
        auto* raqam = new QTableWidgetItem(QString::number(p));
        raqam->setFlags(Qt::ItemIsEnabled);
        timesGrid_->setItem(p - 1, 0, raqam);
        // Every row gets a time item, even an empty one, so item(p - 1, vaqtUstuni) in timesShown
        // and showTimes is never null.
        timesGrid_->setItem(p - 1, vaqtUstuni, new QTableWidgetItem);
    }
    // 32 pixels hold the numbers; the title of the column takes what it needs.
    const int sarlavhaChetlari = 2 * timesGrid_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, timesGrid_);
    timesGrid_->setColumnWidth(
        0, std::max(32, timesGrid_->horizontalHeader()->fontMetrics().horizontalAdvance(q(t.darsUstuni)) + sarlavhaChetlari));
    timesGrid_->setColumnWidth(vaqtUstuni, 89);
    timesGrid_->verticalHeader()->setDefaultSectionSize(17);
    // Cell edits in the grid go through this delegate, which is given the document's texts.
    timesGrid_->setItemDelegate(new HujjatMatniDelegati(school.tx().document, timesGrid_));

    noteText_ = new QPlainTextEdit(this);
    noteText_->setObjectName("Memo1");
    noteText_->setReadOnly(true);
    QStringList satrlar;
    for (const std::string& satr : t.vaqtIzohi) satrlar << q(satr);
    noteText_->setPlainText(satrlar.join('\n'));

    okButton_ = new QPushButton(q(t.vaqtOk), this);
    okButton_->setObjectName("Button1");
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(q(t.vaqtChiqish), this);
    cancelButton_->setObjectName("Button2");
    cancelButton_->setAutoDefault(false);

    auto* tana = new QHBoxLayout;
    tana->addWidget(timesGrid_);
    auto* ung = new QVBoxLayout;
    ung->addWidget(noteText_, 1);
    ung->addWidget(okButton_);
    ung->addWidget(cancelButton_);
    tana->addLayout(ung);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    layout->addLayout(tana);

    connect(okButton_, &QPushButton::clicked, this, &LessonTimesWindow::acceptTimes);
    connect(cancelButton_, &QPushButton::clicked, this, &LessonTimesWindow::cancelTimes);
    connect(closeButton_, &QToolButton::clicked, this, &LessonTimesWindow::cancelTimes);

    // Until a document or the user gives them, every period time reads "?".
    for (int p = 1; p <= soatlar; ++p)
        if (school_.darsvaqtlari[p].empty()) school_.darsvaqtlari[p].assign(1, hechNarsa.front());
    maktabdanYuklash();
}

DarsVaqtlari LessonTimesWindow::timesShown() const {
    DarsVaqtlari v{};
    // Periods are read back in order, with row p-1 becoming v[p]. Index 0 of the result stays
    // value-initialised.
    for (int p = 1; p <= soatlar; ++p) v[p] = s(timesGrid_->item(p - 1, vaqtUstuni)->text());
    return v;
}

void LessonTimesWindow::showTimes(const DarsVaqtlari& v) {
    for (int p = 1; p <= soatlar; ++p) timesGrid_->item(p - 1, vaqtUstuni)->setText(q(v[p]));
}

void LessonTimesWindow::maktabdanYuklash() { showTimes(school_.darsvaqtlari); }

void LessonTimesWindow::ochish() {
    openOver(this);
}

void LessonTimesWindow::acceptTimes() {
    // The snapshot is taken before the school is written. showEvent takes a new one anyway at the
    // next opening.
    darsvaqti = timesShown();
    darsVaqtlariniYozish(school_, darsvaqti);
    hide();
}

void LessonTimesWindow::cancelTimes() {
    // Only the grid is restored. The school was never touched by the edit, and the next showing
    // reloads from it regardless.
    showTimes(darsvaqti);
    hide();
}

// QDialog's own reject would only hide the window. Routing Esc here also restores the grid.
void LessonTimesWindow::reject() { cancelTimes(); }

void LessonTimesWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Reloading first means times from a newly read document appear. The snapshot taken next then
    // matches the school's times, not a leftover edit.
    maktabdanYuklash();
    darsvaqti = timesShown();
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    // Editing starts at period 1's time cell.
    timesGrid_->setCurrentCell(0, vaqtUstuni);
    timesGrid_->setFocus();
}

void LessonTimesWindow::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

}  // namespace zenkora
