#include "ui/reports/print_wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/reports/report_generator.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/colour_dialog.h"
#include "ui/settings/preferences_file.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

QRadioButton* radio(QWidget* parent, QLayout* layout, const std::string& text, const char* name = nullptr) {
    auto* b = new QRadioButton(q(text), parent);
    if (name) b->setObjectName(QString::fromLatin1(name));
    layout->addWidget(b);
    return b;
}

// The documents folder: "Hujjatlar" beside the program while that folder is writable,
// otherwise in the user's documents folder.
QString hujjatlar() {
    return QDir(parametrlarPapkasi(QCoreApplication::applicationDirPath(),
                                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))
        .filePath(QStringLiteral("Hujjatlar"));
}

}  // namespace

PrintWizard::PrintWizard(School& school, Platform& platform, MainWindow* owner)
    : QDialog(owner), school_(school), platform_(platform), owner_(owner), output_(platform.desktop),
      papka_(hujjatlar()) {
    setObjectName(QStringLiteral("Form30"));
    const ChopUstasiMatnlari& t = school_.tx().reports.usta;
    setWindowTitle(q(t.sarlavha));
    setFixedSize(395, 370);
    auto* top = new QVBoxLayout(this);

    auto* strip = new QHBoxLayout;
    Panel2 = new QLabel(q(t.sarlavha), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("x"));
    SpeedButton4->setToolTip(q(t.yopish));
    strip->addWidget(Panel2, 1);
    strip->addWidget(SpeedButton4);
    top->addLayout(strip);

    sahifalar_ = new QStackedWidget(this);
    top->addWidget(sahifalar_, 1);
    for (int k = 1; k <= 6; ++k) {
        TabbedNotebook[static_cast<std::size_t>(k)] = new QWidget(sahifalar_);
        TabbedNotebook[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("TabbedNotebook%1").arg(k));
        TabbedNotebook[static_cast<std::size_t>(k)]->setWindowTitle(q(t.sahifalar[static_cast<std::size_t>(k)]));
        sahifalar_->addWidget(TabbedNotebook[static_cast<std::size_t>(k)]);
    }

    // Page 1: what to print.
    {
        auto* l = new QVBoxLayout(TabbedNotebook[1]);
        RadioGroup1 = new QGroupBox(q(t.nima), TabbedNotebook[1]);
        RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
        auto* g = new QVBoxLayout(RadioGroup1);
        for (std::size_t i = 0; i < 3; ++i) nima_[i] = radio(RadioGroup1, g, t.turlar[0].nima[i]);
        Memo1 = new QPlainTextEdit(TabbedNotebook[1]);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setReadOnly(true);
        l->addWidget(RadioGroup1);
        l->addWidget(Memo1);
    }
    // Page 2: layout.
    {
        auto* l = new QVBoxLayout(TabbedNotebook[2]);
        RadioGroup2 = new QGroupBox(q(t.kurinish), TabbedNotebook[2]);
        RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
        auto* g = new QVBoxLayout(RadioGroup2);
        kurinish_[0] = radio(RadioGroup2, g, t.kurinish0);
        for (std::size_t i = 1; i < 3; ++i) kurinish_[i] = radio(RadioGroup2, g, t.turlar[0].kurinish[i - 1]);
        l->addWidget(RadioGroup2);
    }
    // Page 3: the choice.
    {
        auto* l = new QGridLayout(TabbedNotebook[3]);
        Panel3 = new QLabel(TabbedNotebook[3]);
        Panel3->setObjectName(QStringLiteral("Panel3"));
        CheckBox1 = new QCheckBox(TabbedNotebook[3]);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox1->installEventFilter(this);
        CheckListBox1 = new QListWidget(TabbedNotebook[3]);
        CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
        CheckListBox1->setSortingEnabled(true);
        auto* Panel4 = new QLabel(q(t.tanlanganlar), TabbedNotebook[3]);
        Panel4->setObjectName(QStringLiteral("Panel4"));
        ListBox1 = new QListWidget(TabbedNotebook[3]);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        ListBox1->setSortingEnabled(true);
        l->addWidget(Panel3, 0, 0);
        l->addWidget(Panel4, 0, 2);
        l->addWidget(CheckBox1, 1, 0);
        l->addWidget(CheckListBox1, 2, 0);
        l->addWidget(new QLabel(QStringLiteral("->"), TabbedNotebook[3]), 2, 1);
        l->addWidget(ListBox1, 2, 2);
        connect(CheckListBox1, &QListWidget::itemChanged, this, &PrintWizard::CheckListBox1ClickCheck);
        connect(CheckBox1, &QCheckBox::clicked, this, [this] {
            if (sichqoncha_) CheckBox1MouseUp();
            sichqoncha_ = false;
        });
    }
    // Page 4: options.
    {
        auto* l = new QVBoxLayout(TabbedNotebook[4]);
        auto* g = new QGroupBox(q(t.parametrlar), TabbedNotebook[4]);
        auto* gl = new QVBoxLayout(g);
        CheckBox2 = new QCheckBox(q(t.checkBox2), g);
        CheckBox3 = new QCheckBox(q(t.turlar[0].checkBox3), g);
        CheckBox4 = new QCheckBox(q(t.turlar[0].checkBox4), g);
        CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
        CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
        CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
        for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4}) gl->addWidget(c);
        l->addWidget(g);
    }
    // Page 5: colours.
    {
        auto* l = new QVBoxLayout(TabbedNotebook[5]);
        auto* g = new QGroupBox(q(t.ranglar), TabbedNotebook[5]);
        auto* gl = new QGridLayout(g);
        const HisobotRanglari boshi;
        const Rang ranglar[] = {0, boshi.sarlavxa, boshi.sarlavxaOsti, boshi.qolgan};
        for (int k = 1; k <= 3; ++k) {
            const auto u = static_cast<std::size_t>(k);
            gl->addWidget(new QLabel(q(t.rangNomlari[u - 1]), g), k, 0);
            Shape[u] = new QLabel(q(t.rangNamunalari[u - 1]), g);
            Shape[u]->setObjectName(QStringLiteral("Shape%1").arg(k));
            Shape[u]->setAlignment(Qt::AlignCenter);
            Shape[u]->setAutoFillBackground(true);
            Shape[u]->setMinimumWidth(120);
            Shape[u]->installEventFilter(this);
            setRang(k, QColor(static_cast<int>(ranglar[k] & 0xFF), static_cast<int>((ranglar[k] >> 8) & 0xFF),
                              static_cast<int>((ranglar[k] >> 16) & 0xFF)));
            SpeedButton[u] = new QToolButton(g);
            SpeedButton[u]->setObjectName(QStringLiteral("SpeedButton%1").arg(k));
            SpeedButton[u]->setText(QStringLiteral("..."));
            connect(SpeedButton[u], &QToolButton::clicked, this, [this, k] { rangniTanla(k); });
            gl->addWidget(Shape[u], k, 1);
            gl->addWidget(SpeedButton[u], k, 2);
        }
        auto* RadioGroup3 = new QGroupBox(q(t.chopKurinishi), TabbedNotebook[5]);
        RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
        auto* rl = new QHBoxLayout(RadioGroup3);
        rangli_ = radio(RadioGroup3, rl, t.rangli);
        oqQora_ = radio(RadioGroup3, rl, t.oqQora);
        l->addWidget(g);
        l->addWidget(RadioGroup3);
    }
    // Page 6: format and gauge.
    {
        auto* l = new QVBoxLayout(TabbedNotebook[6]);
        auto* g = new QGroupBox(q(t.bichimTuri), TabbedNotebook[6]);
        auto* gl = new QVBoxLayout(g);
        RadioButton1 = radio(g, gl, t.html, "RadioButton1");
        RadioButton2 = radio(g, gl, t.word, "RadioButton2");
        RadioButton3 = radio(g, gl, t.excel, "RadioButton3");
        auto* Memo2 = new QPlainTextEdit(q(t.memo2), TabbedNotebook[6]);
        Memo2->setObjectName(QStringLiteral("Memo2"));
        Memo2->setReadOnly(true);
        Gauge1 = new QProgressBar(TabbedNotebook[6]);
        Gauge1->setObjectName(QStringLiteral("Gauge1"));
        Gauge1->setRange(0, 100);
        Gauge1->setValue(0);
        l->addWidget(g);
        l->addWidget(Memo2);
        l->addWidget(Gauge1);
    }

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(q(t.ortga), this);
    Button2 = new QPushButton(q(t.olga), this);
    Button4 = new QPushButton(q(t.chop), this);
    Button3 = new QPushButton(q(t.chiqish), this);
    int n = 1;
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setObjectName(QStringLiteral("Button%1").arg(n == 4 ? 4 : n));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        ++n;
    }
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &PrintWizard::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &PrintWizard::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &PrintWizard::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton4, &QToolButton::clicked, this, &QDialog::reject);
    // A browser or LibreOffice that gives up after the wizard has closed is still reported.
    output_.setKechXato([this](const QString& xabar) {
        if (owner_) owner_->showMessage(xabar.toStdString(), DialogKind::warning, mbOK, {"     &Ok     "});
    });
    holat_ = ustaBoshi(chop::sinflar);
    sahifaniKursat();
}

QColor PrintWizard::rang(int k) const {
    return Shape[static_cast<std::size_t>(k)]->palette().color(QPalette::Window);
}

void PrintWizard::setRang(int k, const QColor& c) {
    QLabel* s = Shape[static_cast<std::size_t>(k)];
    QPalette p = s->palette();
    p.setColor(QPalette::Window, c);
    s->setPalette(p);
}

void PrintWizard::rangniTanla(int k) {
    const QColor eski = rang(k);
    std::optional<QColor> c;
    if (rangTanlash) {
        c = rangTanlash(eski);
    } else {
        c = pickColour(eski, this);
    }
    if (c) setRang(k, *c);  // a cancelled dialog leaves the swatch as it was
}

bool PrintWizard::eventFilter(QObject* o, QEvent* e) {
    if (o == CheckBox1 && e->type() == QEvent::MouseButtonRelease) sichqoncha_ = true;
    for (int k = 1; k <= 3; ++k)
        if (o == Shape[static_cast<std::size_t>(k)] && e->type() == QEvent::MouseButtonPress) {
            rangniTanla(k);
            return true;
        }
    return QDialog::eventFilter(o, e);
}

void PrintWizard::keyPressEvent(QKeyEvent* e) {
    // On the format page "Chop etish" is both the default and the cancel button: Escape
    // starts the report there as Enter does.
    if (e->key() == Qt::Key_Escape && holat_.chop) {
        Button4Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PrintWizard::sahifaniKursat() {
    sahifalar_->setCurrentWidget(TabbedNotebook[static_cast<std::size_t>(holat_.sahifa)]);
    Button1->setEnabled(holat_.orqaga);
    Button2->setVisible(holat_.keyingi);
    Button4->setVisible(holat_.chop);
    // On the format page Enter and Escape both start the report.
    Button2->setDefault(holat_.keyingi);
    Button4->setDefault(holat_.chop);
}

void PrintWizard::ruyxatUchun(int chopturi, HisobotSorovi rows) {
    qatorlar_ = std::move(rows);
    holat_ = ustaBoshi(chopturi);
    rangli_->setChecked(true);
    RadioButton1->setChecked(true);
    sahifaniKursat();
}

void PrintWizard::jadvalUchun(int chopturi, int joriy) {
    const ChopUstasiMatnlari& t = school_.tx().reports.usta;
    const ChopTuri& tur = t.turlar[static_cast<std::size_t>(chopturi - chop::sinfJadvali)];
    qatorlar_ = {};
    joriy_ = joriy;
    holat_ = ustaBoshi(chopturi);
    TabbedNotebook[1]->setWindowTitle(q(tur.nomi));
    RadioGroup1->setTitle(q(tur.nomi));
    for (std::size_t i = 0; i < 3; ++i) nima_[i]->setText(q(tur.nima[i]));
    for (std::size_t i = 1; i < 3; ++i) kurinish_[i]->setText(q(tur.kurinish[i - 1]));
    CheckBox1->setText(q(tur.nomi));
    CheckBox3->setText(q(tur.checkBox3));
    CheckBox4->setText(q(tur.checkBox4));
    Panel3->setText(q(tur.panel3));
    Memo1->setPlainText(q(tur.memo1));
    kenglikniMoslash();
    nima_[0]->setChecked(true);
    kurinish_[0]->setChecked(true);
    rangli_->setChecked(true);
    RadioButton1->setChecked(true);
    CheckBox1->setChecked(false);
    ListBox1->clear();
    const QSignalBlocker b(CheckListBox1);
    CheckListBox1->clear();
    const School& s = school_;
    const int soni = chopturi == chop::sinfJadvali ? s.sinfsoni : chopturi == chop::ustozJadvali ? s.ustozsoni : s.xonasoni;
    for (int i = 1; i <= soni; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const std::string& nom = chopturi == chop::sinfJadvali    ? s.sinfbaza[u].nomi
                                 : chopturi == chop::ustozJadvali ? s.ustozbaza[u].familiya
                                                                  : s.xonabaza[u].nomi;
        auto* item = new QListWidgetItem(q(nom), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    sahifaniKursat();
}

void PrintWizard::kenglikniMoslash() {
    // The window keeps its width unless an option of the report asks for more.
    layout()->activate();
    setFixedSize(std::max(395, layout()->minimumSize().width()), 370);
}

std::vector<std::string> PrintWizard::tanlanganNomlar(bool hammasi) const {
    std::vector<std::string> out;
    const QListWidget* list = hammasi ? CheckListBox1 : ListBox1;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

void PrintWizard::CheckListBox1ClickCheck() {
    ListBox1->clear();
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) ListBox1->addItem(CheckListBox1->item(i)->text());
    CheckBox1->setChecked(ListBox1->count() > 0);
}

void PrintWizard::CheckBox1MouseUp() {
    const bool hammasi = CheckBox1->isChecked();
    {
        const QSignalBlocker b(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(hammasi ? Qt::Checked : Qt::Unchecked);
    }
    ListBox1->clear();
    if (hammasi)
        for (int i = 0; i < CheckListBox1->count(); ++i) ListBox1->addItem(CheckListBox1->item(i)->text());
}

void PrintWizard::Button2Click() {
    const int oldingi = holat_.sahifa;
    holat_.nima = nima_[1]->isChecked() ? 1 : nima_[2]->isChecked() ? 2 : 0;
    holat_.kurinish = kurinish_[1]->isChecked() ? 1 : kurinish_[2]->isChecked() ? 2 : 0;
    bool ogoh = false;
    holat_ = olga(holat_, ListBox1->count() > 0, &ogoh);
    if (ogoh) {
        platform_.sounds.beep();
        const std::string sahifa = TabbedNotebook[1]->windowTitle().toStdString();
        if (owner_) owner_->showMessage(tanlanmadiMatni(school_.tx().reports, sahifa), DialogKind::warning, mbOK, {"     &Ok     "});
        return;
    }
    if (oldingi == 1 && holat_.nima == 0) tanlanganlar_ = tanlanganlar(school_, holat_.chopturi, tanlanganNomlar(true));
    if (oldingi == 1 && holat_.nima == 2) tanlanganlar_ = {joriy_};
    if (oldingi == 3) tanlanganlar_ = tanlanganlar(school_, holat_.chopturi, tanlanganNomlar(false));
    kurinish_[static_cast<std::size_t>(std::clamp(holat_.kurinish, 0, 2))]->setChecked(true);
    sahifaniKursat();
}

void PrintWizard::Button1Click() {
    holat_.nima = nima_[1]->isChecked() ? 1 : nima_[2]->isChecked() ? 2 : 0;
    holat_ = ortga(holat_);
    sahifaniKursat();
}

void PrintWizard::Button4Click() {
    // One run at a time: the last one may still be handing its file over.
    if (output_.band()) return;
    auto rangi = [this](int k) {
        const QColor c = rang(k);
        return rgb(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue()));
    };
    HisobotSorovi r = qatorlar_;
    r.chopturi = holat_.chopturi;
    r.ranglar = {rangi(1), rangi(2), rangi(3)};
    r.oqQora = oqQora_->isChecked();
    r.bichim = RadioButton2->isChecked() ? Bichim::word : RadioButton3->isChecked() ? Bichim::excel : Bichim::html;
    r.jadval = {tanlanganlar_, holat_.kurinish, CheckBox2->isChecked(), CheckBox3->isChecked(), CheckBox4->isChecked()};
    // The gauge moves once per timetable: painting it each time at once costs more than
    // the timetables themselves, so it is painted at once at most every 50 ms and
    // otherwise left to the next turn of the event loop.
    QElapsedTimer chizilgan;
    const Gauge gauge = [this, &chizilgan](int v) {
        Gauge1->setValue(v);
        if (chizilgan.isValid() && chizilgan.elapsed() < 50) return;
        Gauge1->repaint();
        chizilgan.start();
    };
    const ReportsTexts& t = school_.tx().reports;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Hisobot h = hisobotTuz(school_, r, gauge);
    if (h.fayl.empty()) {
        QApplication::restoreOverrideCursor();
        Gauge1->setValue(0);
        accept();
        return;
    }
    const YozishNatija w = hisobotniYozish(papka_.toStdString(), h, school_.tx().edition);
    QApplication::restoreOverrideCursor();
    if (!w.yozildi) {  // the wizard stays open on its format page, the gauge where it stopped
        if (owner_) owner_->showMessage(t.yozilmadi + w.xato, DialogKind::warning, mbOK, {"     &Ok     "});
        return;
    }
    // Handing the file over can take LibreOffice a while: the wizard keeps answering, its
    // gauge moving, and only its close button stays usable (it gives the run up).
    chiqishda(true);
    output_.chiqarish(r.bichim, q(w.yul), QDir(papka_).filePath(q(h.wordNusxa)), t, gauge,
                      [this](const ReportOutput::Natija& n) { chiqishTugadi(n); });
}

void PrintWizard::chiqishda(bool band) {
    if (band == chiqishda_) return;
    chiqishda_ = band;
    if (band)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
    Button4->setEnabled(!band);
    Button1->setEnabled(!band && holat_.orqaga);
}

void PrintWizard::chiqishTugadi(const ReportOutput::Natija& n) {
    chiqishda(false);
    if (!n.ochildi) {  // the wizard stays open on its format page, the gauge where it stopped
        if (owner_) owner_->showMessage(n.xabar.toStdString(), DialogKind::warning, mbOK, {"     &Ok     "});
        return;
    }
    if (!n.xabar.isEmpty() && owner_) owner_->showMessage(n.xabar.toStdString(), DialogKind::information, mbOK, {"     &Ok     "});
    Gauge1->setValue(0);
    accept();
}

void PrintWizard::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    platform_.sounds.play(Sound::oynachiq);
    (holat_.chop ? Button4 : Button2)->setFocus();
}

void PrintWizard::hideEvent(QHideEvent* e) {
    // Closed while LibreOffice still converts: the conversion is given up and ended (a
    // minimised wizard goes on).
    if (!e->spontaneous()) {
        output_.bekorQilish();
        chiqishda(false);
    }
    QDialog::hideEvent(e);
    CheckBox3->setText(q(school_.tx().reports.usta.turlar[0].checkBox3));
    platform_.sounds.play(Sound::ciqish);
}

}  // namespace zenkora
