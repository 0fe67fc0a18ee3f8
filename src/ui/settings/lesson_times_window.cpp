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
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/document_text_rule.h"

namespace zenkora {

namespace {
const std::string hechNarsa(1, '?');  // a period time nobody has given yet
}

LessonTimesWindow::LessonTimesWindow(School& school, QWidget* parent) : QDialog(parent), school_(school) {
    setObjectName("Form20");
    setWindowFlag(Qt::FramelessWindowHint);
    const SettingsTexts& t = school.tx().settings;
    setWindowTitle(q(t.vaqtSarlavha));
    resize(403, 369);

    auto* sarlavha = new QHBoxLayout;
    auto* image1 = new QLabel(this);
    image1->setObjectName("Image1");
    auto* panel1 = new QLabel(q(t.vaqtNomi), this);
    panel1->setObjectName("Panel1");
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(QStringLiteral("x"));
    SpeedButton1->setToolTip(q(t.oynaniYopish));
    sarlavha->addWidget(image1);
    sarlavha->addWidget(panel1, 1);
    moveWindowByPressing(image1);
    moveWindowByPressing(panel1);
    sarlavha->addWidget(SpeedButton1);

    // Column 0 numbers the periods under its own title; column 1 holds their times.
    StringGrid1 = new QTableWidget(soatlar, 2, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setHorizontalHeaderLabels({q(t.darsUstuni), q(t.darsVaqtiUstuni)});
    StringGrid1->verticalHeader()->hide();
    for (int p = 1; p <= soatlar; ++p) {
        auto* raqam = new QTableWidgetItem(QString::number(p));
        raqam->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(p - 1, 0, raqam);
        StringGrid1->setItem(p - 1, vaqtUstuni, new QTableWidgetItem);
    }
    // 32 pixels hold the numbers; the title of the column takes what it needs.
    const int sarlavhaChetlari = 2 * StringGrid1->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, StringGrid1);
    StringGrid1->setColumnWidth(
        0, std::max(32, StringGrid1->horizontalHeader()->fontMetrics().horizontalAdvance(q(t.darsUstuni)) + sarlavhaChetlari));
    StringGrid1->setColumnWidth(vaqtUstuni, 89);
    StringGrid1->verticalHeader()->setDefaultSectionSize(17);
    StringGrid1->setItemDelegate(new HujjatMatniDelegati(school.tx().document, StringGrid1));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    QStringList satrlar;
    for (const std::string& satr : t.vaqtIzohi) satrlar << q(satr);
    Memo1->setPlainText(satrlar.join('\n'));

    Button1 = new QPushButton(q(t.vaqtOk), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(q(t.vaqtChiqish), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);

    auto* tana = new QHBoxLayout;
    tana->addWidget(StringGrid1);
    auto* ung = new QVBoxLayout;
    ung->addWidget(Memo1, 1);
    ung->addWidget(Button1);
    ung->addWidget(Button2);
    tana->addLayout(ung);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sarlavha);
    layout->addLayout(tana);

    connect(Button1, &QPushButton::clicked, this, &LessonTimesWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &LessonTimesWindow::Button2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &LessonTimesWindow::SpeedButton1Click);

    // Until a document or the user gives them, every period time reads "?".
    for (int p = 1; p <= soatlar; ++p)
        if (school_.darsvaqtlari[p].empty()) school_.darsvaqtlari[p].assign(1, hechNarsa.front());
    maktabdanYuklash();
}

LessonTimesWindow::LessonTimesWindow(WindowSet& w) : LessonTimesWindow(w.school, w.mainWindow) {
    setMainWindow(w.mainWindow);
    setPlatform(&w.platform);
}

DarsVaqtlari LessonTimesWindow::jadvaldan() const {
    DarsVaqtlari v{};
    for (int p = 1; p <= soatlar; ++p) v[p] = s(StringGrid1->item(p - 1, vaqtUstuni)->text());
    return v;
}

void LessonTimesWindow::jadvalga(const DarsVaqtlari& v) {
    for (int p = 1; p <= soatlar; ++p) StringGrid1->item(p - 1, vaqtUstuni)->setText(q(v[p]));
}

void LessonTimesWindow::maktabdanYuklash() { jadvalga(school_.darsvaqtlari); }

void LessonTimesWindow::ochish() {
    openOver(this);
}

void LessonTimesWindow::Button1Click() {
    darsvaqti = jadvaldan();
    darsVaqtlariniYozish(school_, darsvaqti);
    hide();
}

void LessonTimesWindow::Button2Click() {
    jadvalga(darsvaqti);
    hide();
}

void LessonTimesWindow::reject() { Button2Click(); }

void LessonTimesWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    maktabdanYuklash();
    darsvaqti = jadvaldan();
    if (platform_) platform_->sounds.play(Sound::oynachiq);
    StringGrid1->setCurrentCell(0, vaqtUstuni);
    StringGrid1->setFocus();
}

void LessonTimesWindow::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (platform_) platform_->sounds.play(Sound::ciqish);
}

}  // namespace zenkora
