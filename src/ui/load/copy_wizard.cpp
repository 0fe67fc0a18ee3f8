#include "ui/load/copy_wizard.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <vector>

#include "engine/load/curriculum.h"
#include "engine/load/lesson_copy.h"
#include "engine/load/name_lookup.h"
#include "ui/load/wizard_frame.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

CopyWizard::CopyWizard(WindowSet& windows) : QDialog(windows.mainWindow), windows_(windows) {
    setObjectName("Form10");
    const LoadWizardsTexts& t = windows.school.tx().loadWizards;
    setWindowTitle(q(t.nusxaOyna));
    kokRamka(this, QSize(400, 320));

    Panel1 = sarlavhaTasmasi(this, "Panel1", q(t.nusxaUsta), 354);
    SpeedButton1 = yopishTugmasi(this, q(t.oynaniYopish));
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::reject);

    Label1 = new QLabel(q(t.sinfdan), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 48, 150, 20);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(16, 70, 150, 196);

    // Three arrows from the class copied from to the classes copied to.
    for (int i = 0; i < 3; ++i) {
        auto* arrow = new QLabel(QStringLiteral("→"), this);
        arrow->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        arrow->setAlignment(Qt::AlignCenter);
        QFont f = arrow->font();
        f.setPixelSize(22);
        f.setBold(true);
        arrow->setFont(f);
        arrow->setGeometry(170, 110 + i * 36, 60, 28);
    }

    CheckBox1 = new QCheckBox(q(t.sinflarga), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(234, 48, 150, 20);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setGeometry(234, 70, 150, 196);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1ClickCheck(); });
    // Only the user's click ticks all or none; a tick set from code does nothing further.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1MouseUp(); });

    Button1 = new QPushButton(q(t.nusxalash), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(94, 280, 100, 26);
    Button1->setDefault(true);
    Button2 = new QPushButton(q(t.chiqish), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(206, 280, 100, 26);
    connect(Button1, &QPushButton::clicked, this, &CopyWizard::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void CopyWizard::ochish(uint8_t rejim, const QString& manba) {
    nusxarejim = rejim;
    const QList<QListWidgetItem*> found = ListBox1->findItems(manba, Qt::MatchExactly);
    // The lesson list's " [Hammasi]" names no class: the first one stands in. On the
    // curriculum a column that names no class leaves the choice as it was.
    if (!found.isEmpty()) ListBox1->setCurrentItem(found.last());
    else if (rejim == 0 && ListBox1->count() > 0) ListBox1->setCurrentRow(0);
    openOver(this);
}

void CopyWizard::CheckBox1MouseUp() {
    const QSignalBlocker quiet(CheckListBox1);
    const Qt::CheckState state = CheckBox1->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(state);
}

void CopyWizard::CheckListBox1ClickCheck() {
    bool any = false;
    for (int i = 0; i < CheckListBox1->count(); ++i) any = any || CheckListBox1->item(i)->checkState() == Qt::Checked;
    CheckBox1->setChecked(any);
}

void CopyWizard::belgilarniOchir() {
    {
        const QSignalBlocker quiet(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    }
    CheckBox1->setChecked(false);
}

void CopyWizard::Button1Click() {
    School& s = windows_.school;
    const ShellTexts& sh = s.tx().shell;
    MainWindow* m = windows_.mainWindow;
    QListWidgetItem* manbaItem = ListBox1->currentItem();
    if (!manbaItem || !manbaItem->isSelected()) {
        windows_.splashWindow->beep();
        m->showMessage(s.tx().loadWizards.nusxaSinfYuq, DialogKind::warning, mbOK, {sh.tugmaOk});
        return;
    }
    const bool darslar = nusxarejim == 0;
    const int manba = sinfNomidan(s, manbaItem->text().toStdString());

    // The class copied from is no target of itself: replacing its lessons first would
    // leave nothing to copy.
    std::vector<int> belgilangan;
    std::vector<QString> nomlar;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        if (item->checkState() != Qt::Checked) continue;
        const int maqsad = sinfNomidan(s, item->text().toStdString());
        if (maqsad == 0 || maqsad == manba) continue;
        belgilangan.push_back(maqsad);
        nomlar.push_back(item->text());
    }

    const std::size_t n = belgilangan.size();
    bool hammasi = false;
    std::vector<int> maqsadlar;
    QString oxirgi;
    for (std::size_t i = 0; i < n; ++i) {
        bool ha = hammasi;
        if (!ha) {
            windows_.splashWindow->beep();
            const std::string savol = nusxaSavoli(s, belgilangan[i], manba, darslar);
            // Buttons in their kinds' order: Yes "Ha", No "Ha hammasi", Cancel "Yo'q", so the
            // close box and Escape skip the class.
            const int javob = n > 1 ? m->showMessage(savol, DialogKind::confirmation, mbYes | mbNo | mbCancel,
                                                      {sh.tugmaHa, sh.tugmaHaHammasi, sh.tugmaYuq})
                                    : m->showMessage(savol, DialogKind::confirmation, mbYes | mbCancel,
                                                      {sh.tugmaHa, sh.tugmaYuq});
            hammasi = n > 1 && javob == mrNo;
            ha = javob == mrYes || hammasi;
        }
        if (ha) {
            maqsadlar.push_back(belgilangan[i]);
            oxirgi = nomlar[i];
        }
    }
    belgilarniOchir();

    if (!darslar) {
        soatlarniNusxalash(s, manba, maqsadlar);
        emit rejaOzgardi();
    } else {
        const NusxaNatija natija = darslarniNusxalash(s, manba, maqsadlar);
        if (!natija.rad.empty()) {
            windows_.splashWindow->beep();
            m->showMessage(natija.rad, DialogKind::warning, mbOK, {sh.tugmaOk});
            return;
        }
        emit darslarOzgardi(oxirgi);
    }
    accept();
}

void CopyWizard::reject() {
    belgilarniOchir();
    QDialog::reject();
}

void CopyWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    windows_.splashWindow->playWindowShown();
    CheckListBox1->setFocus();
}

void CopyWizard::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    windows_.splashWindow->playWindowClosed();
}

}  // namespace zenkora
