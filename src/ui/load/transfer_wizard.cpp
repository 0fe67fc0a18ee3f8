#include "ui/load/transfer_wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>

#include "engine/load/lesson_transfer.h"
#include "engine/load/name_lookup.h"
#include "ui/load/wizard_frame.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

TransferWizard::TransferWizard(WindowSet& windows) : QDialog(windows.mainWindow), windows_(windows) {
    setObjectName("Form24");
    const LoadWizardsTexts& t = windows.school.tx().loadWizards;
    setWindowTitle(q(t.utkazishUsta));
    kokRamka(this, QSize(380, 250));

    Panel2 = sarlavhaTasmasi(this, "Panel2", q(t.utkazishUsta), 334);
    SpeedButton1 = yopishTugmasi(this, q(t.oynaniYopish));
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::reject);

    auto* label1 = captionLabel(this, "Label1", q(t.yangiUstoz));
    label1->setGeometry(16, 50, 340, 18);
    ComboBox1 = comboBox(this, "ComboBox1", 348);
    ComboBox1->setGeometry(16, 70, 348, 24);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });

    GroupBox1 = new QGroupBox(q(t.xonaGuruhi), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(16, 104, 348, 96);
    CheckBox1 = new QCheckBox(q(t.xonaUzgarmasin), GroupBox1);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(10, 22, 330, 20);
    CheckBox1->setChecked(true);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    auto* label2 = captionLabel(GroupBox1, "Label2", q(t.xonaYorligi));
    label2->setGeometry(10, 56, 120, 22);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit1->setGeometry(130, 54, 208, 24);
    Edit1->installEventFilter(this);
    CheckBox1Click();

    Button1 = new QPushButton(q(t.ok), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(84, 212, 100, 26);
    Button1->setDefault(true);
    Button2 = new QPushButton(q(t.chiqish), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(196, 212, 100, 26);
    connect(Button1, &QPushButton::clicked, this, &TransferWizard::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TransferWizard::ochish(const std::vector<int>& darslar, const QString& ustozFiltri, bool fanFiltri) {
    darslar_ = darslar;
    ustozFiltri_ = ustozFiltri;
    fanFiltri_ = fanFiltri;
    ComboBox1Change();
    openOver(this);
}

void TransferWizard::ComboBox1Change() {
    const School& s = windows_.school;
    const int u = ustozNomidan(s, ComboBox1->currentText().toStdString());
    const int x = u != 0 ? s.ustozbaza[static_cast<std::size_t>(u)].asosiyxona : 0;
    if (x != 0 && x <= s.xonasoni && x < static_cast<int>(s.xonabaza.size())) {
        xonatanlov = {q(s.xonabaza[static_cast<std::size_t>(x)].nomi)};
        Edit1->setText(xonatanlov.front());
    } else {
        xonatanlov.clear();
        Edit1->setText(q(s.tx().loadWizards.qulda));
    }
}

void TransferWizard::CheckBox1Click() { Edit1->setEnabled(!CheckBox1->isChecked()); }

void TransferWizard::xonalarTanlandi(const QStringList& nomlar) { xonatanlov = nomlar; }

void TransferWizard::xonaMatni(const QString& matn) { Edit1->setText(matn); }

bool TransferWizard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::MouseButtonRelease && Edit1->isEnabled()) emit xonaTanlashSorovi();
    return QDialog::eventFilter(watched, event);
}

void TransferWizard::Button1Click() {
    School& s = windows_.school;
    const ShellTexts& sh = s.tx().shell;
    MainWindow* m = windows_.mainWindow;
    if (!ustozFiltri_.isEmpty() && ustozFiltri_ == ComboBox1->currentText()) {
        windows_.splashWindow->beep();
        m->showMessage(s.tx().load.uzigaUtkazish, DialogKind::warning, mbOK, {sh.tugmaOk});
        return;
    }
    const int ustoz = ustozNomidan(s, ComboBox1->currentText().toStdString());
    // With the subject filter shown the list is not one teacher's, whatever the teacher filter says.
    const int filtr = fanFiltri_ || ustozFiltri_ == q(sh.barchasi) ? 0 : ustozNomidan(s, ustozFiltri_.toStdString());
    std::optional<std::vector<std::string>> xonalar;
    if (!CheckBox1->isChecked()) {
        xonalar.emplace();
        for (const QString& nom : xonatanlov) xonalar->push_back(nom.toStdString());
    }
    const UtkazishNatija natija = darslarniUtkazish(s, darslar_, ustoz, filtr, xonalar);
    if (!natija.rad.empty()) {
        windows_.splashWindow->beep();
        m->showMessage(natija.rad, DialogKind::warning, mbOK, {sh.tugmaOk});
        return;
    }
    emit darslarOzgardi();
    accept();
}

void TransferWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    windows_.splashWindow->playWindowShown();
    ComboBox1->setFocus();
}

void TransferWizard::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    windows_.splashWindow->playWindowClosed();
}

}  // namespace zenkora
