#include "ui/substitutions/substitutions_page.h"

#include <QGridLayout>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QHeaderView>
#include <QKeyEvent>

#include "engine/substitutions/substitution_records.h"
#include "ui/mainwindow/main_window.h"
#include "ui/platform/platform.h"
#include "ui/settings/list_appearance_sort.h"
#include "ui/substitutions/substitution_editor.h"
#include "ui/substitutions/substitution_help.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

SubstitutionsPage::SubstitutionsPage(School& school, MainWindow* owner)
    : QWidget(owner), school_(school), owner_(owner) {
    setObjectName("SubstitutionsPage");
    const Texts& tx = school.tx();
    const ShellTexts& t = tx.shell;

    TabControl3 = new QFrame(this);
    TabControl3->setObjectName("TabControl3");
    static_cast<QFrame*>(TabControl3)->setFrameShape(QFrame::StyledPanel);

    Panel12 = strip(TabControl3, "Panel12");
    Panel12->setFixedHeight(66);
    SpeedButton46 = speedButton(Panel12, "SpeedButton46", t.tugmaQushish, ToolIcon::add);
    SpeedButton47 = speedButton(Panel12, "SpeedButton47", t.tugmaUzgartirish, ToolIcon::change);
    SpeedButton48 = speedButton(Panel12, "SpeedButton48", t.tugmaUchirish, ToolIcon::remove);
    SpeedButton49 = speedButton(Panel12, "SpeedButton49", t.tugmaChopEtish, ToolIcon::print);
    int x = 0;
    for (QToolButton* b : {SpeedButton46, SpeedButton47, SpeedButton48, SpeedButton49}) {
        b->move(x, 2);
        x += 72;
    }

    Panel14 = strip(Panel12, "Panel14");
    Panel15 = strip(Panel14, "Panel15");
    Shape7 = new QFrame(Panel14);
    Shape7->setObjectName("Shape7");
    Shape7->setFrameShape(QFrame::Box);
    Shape7->setStyleSheet(QStringLiteral("#Shape7 { border: 1px solid rgb(127,157,185); }"));
    UpDown12 = new QToolButton(Panel15);
    UpDown12->setObjectName("UpDown12");
    UpDown12->setArrowType(Qt::LeftArrow);
    UpDown12->setAutoRaise(true);
    ComboBox7 = comboBox(Panel15, "ComboBox7", 200);
    ComboBox7->addItem(q(t.barchasi));
    UpDown11 = new QToolButton(Panel15);
    UpDown11->setObjectName("UpDown11");
    UpDown11->setArrowType(Qt::RightArrow);
    UpDown11->setAutoRaise(true);
    auto* filter = new QHBoxLayout(Panel15);
    filter->setContentsMargins(6, 4, 6, 4);
    filter->addWidget(captionLabel(Panel15, "Label5", q(t.ustozYorligi)));
    filter->addWidget(UpDown12);
    filter->addWidget(ComboBox7, 1);
    filter->addWidget(UpDown11);
    // The frame shares the strip's one cell with the filter, so it always holds it.
    auto* strip14 = new QGridLayout(Panel14);
    strip14->setContentsMargins(0, 0, 0, 0);
    strip14->addWidget(Shape7, 0, 0);
    strip14->addWidget(Panel15, 0, 0);
    Shape7->lower();
    Panel14->setGeometry(x + 8, 14, 360, 38);

    zamenlist = listView(TabControl3, "zamenlist", tx.substitutions.zamenlistUstunlari,
                         {30, 80, 50, 40, 40, 50, -1, -1, 0});

    auto* inner = new QVBoxLayout(TabControl3);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->setSpacing(0);
    inner->addWidget(Panel12);
    inner->addWidget(zamenlist, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(TabControl3);

    zamenlist->header()->setSectionsClickable(true);
    zamenlist->installEventFilter(this);
    connect(zamenlist->header(), &QHeaderView::sectionClicked, this, &SubstitutionsPage::zamenlistColumnClick);
    connect(zamenlist, &QTreeWidget::itemDoubleClicked, this, [this] { SpeedButton47Click(); });
    connect(SpeedButton46, &QToolButton::clicked, this, &SubstitutionsPage::SpeedButton46Click);
    connect(SpeedButton47, &QToolButton::clicked, this, &SubstitutionsPage::SpeedButton47Click);
    connect(SpeedButton48, &QToolButton::clicked, this, &SubstitutionsPage::SpeedButton48Click);
    connect(UpDown12, &QToolButton::clicked, this, &SubstitutionsPage::UpDown12Click);
    connect(UpDown11, &QToolButton::clicked, this, &SubstitutionsPage::UpDown11Click);
}

int SubstitutionsPage::ComboBox7Change() {
    zamenlist->clear();
    const std::string ustoz = s(ComboBox7->currentText());
    const bool hammasi = ComboBox7->currentIndex() <= 0;
    int zamenqatorlar = 0;
    for (const ZamenQatori& r : zamenQatorlari(school_, hammasi ? nullptr : &ustoz, mintaqaSanaFormati())) {
        ++zamenqatorlar;
        auto* it = new QTreeWidgetItem(zamenlist);
        const std::string matnlar[] = {std::to_string(zamenqatorlar), r.sanaMatni, r.xafta, r.kun, r.soat,
                                       r.sinf, r.boredi, r.uzgardi, std::to_string(r.zamen)};
        for (int c = 0; c <= sekret; ++c) it->setText(c, q(matnlar[c]));
    }
    return zamenqatorlar;
}

void SubstitutionsPage::ogohlantirish(const std::string& matn) {
    owner_->platform().sounds.beep();
    owner_->showMessage(matn, DialogKind::warning, mbOK, {school_.tx().shell.tugmaOk});
}

void SubstitutionsPage::SpeedButton46Click() {
    if (WindowSet* w = owner_->windows()) w->substitutionHelp->ochish();
}

void SubstitutionsPage::SpeedButton47Click() {
    const QList<QTreeWidgetItem*> tanlangan = zamenlist->selectedItems();
    if (tanlangan.size() != 1) return ogohlantirish(school_.tx().substitutions.taxrirQatorYuq);
    if (WindowSet* w = owner_->windows()) w->substitutionEditor->edit(tanlangan.front()->text(sekret).toInt());
}

void SubstitutionsPage::SpeedButton48Click() {
    const SubstitutionsTexts& t = school_.tx().substitutions;
    const QList<QTreeWidgetItem*> tanlangan = zamenlist->selectedItems();
    if (tanlangan.isEmpty()) return ogohlantirish(t.uchirishQatorYuq);
    owner_->platform().sounds.beep();
    const std::string& savol = tanlangan.size() == 1 ? t.uchirishSavoliBir : t.uchirishSavoliKup;
    const ShellTexts& sh = school_.tx().shell;
    if (owner_->showMessage(savol, DialogKind::confirmation, mbOK | mbCancel, {sh.tugmaHa, sh.tugmaYuq}) != mrOk) return;
    std::vector<int> raqamlar;
    for (const QTreeWidgetItem* it : tanlangan) raqamlar.push_back(it->text(sekret).toInt());
    zamenlarniUchirish(school_, raqamlar);
    owner_->platform().sounds.play(Sound::udalit);
    owner_->showSubstitutions();
}

void SubstitutionsPage::UpDown12Click() {
    if (ComboBox7->currentIndex() > 0) ComboBox7->setCurrentIndex(ComboBox7->currentIndex() - 1);  // refills
    else owner_->showSubstitutions();
}

void SubstitutionsPage::UpDown11Click() {
    if (ComboBox7->currentIndex() < ComboBox7->count() - 1) ComboBox7->setCurrentIndex(ComboBox7->currentIndex() + 1);
    else owner_->showSubstitutions();
}

void SubstitutionsPage::zamenlistColumnClick(int ustun) {
    if (ustun <= 0 || ustun >= sekret) return;  // the row numbers do not sort
    teskari_ = ustun == saralashUstuni_ ? !teskari_ : false;
    saralashUstuni_ = ustun;
    if (ustun == 1) {
        sanabilansaralash(zamenlist, teskari_ ? -1 : 1, mintaqaSanaFormati());
    } else {
        zamenlist->sortItems(ustun, teskari_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    qatorlarniRaqamlash();
}

void SubstitutionsPage::qatorlarniRaqamlash() {
    for (int i = 0; i < zamenlist->topLevelItemCount(); ++i) zamenlist->topLevelItem(i)->setText(0, QString::number(i + 1));
}

bool SubstitutionsPage::eventFilter(QObject* o, QEvent* e) {
    if (o == zamenlist && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton47Click();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace zenkora
