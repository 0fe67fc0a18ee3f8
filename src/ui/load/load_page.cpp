#include "ui/load/load_page.h"

#include <QGridLayout>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

LoadPage::LoadPage(const Texts& tx, QWidget* parent) : QWidget(parent), tx_(tx) {
    setObjectName("LoadPage");
    const ShellTexts& t = tx.shell;

    Panel5 = strip(this, "Panel5");
    Panel5->setFixedHeight(66);
    SpeedButton4 = speedButton(Panel5, "SpeedButton4", t.tugmaQushish, ToolIcon::add);
    SpeedButton5 = speedButton(Panel5, "SpeedButton5", t.tugmaUzgartirish, ToolIcon::change);
    SpeedButton6 = speedButton(Panel5, "SpeedButton6", t.tugmaTozalash, ToolIcon::remove);
    SpeedButton7 = speedButton(Panel5, "SpeedButton7", t.tugmaNusxalash, ToolIcon::copy);
    SpeedButton13 = speedButton(Panel5, "SpeedButton13", t.tugmaYaratish, ToolIcon::create);
    SpeedButton8 = speedButton(Panel5, "SpeedButton8", t.tugmaTekshirish, ToolIcon::check);
    SpeedButton44 = speedButton(Panel5, "SpeedButton44", t.tugmaUtkazish, ToolIcon::transfer);
    SpeedButton10 = speedButton(Panel5, "SpeedButton10", t.tugmaChopEtish, ToolIcon::print);

    Panel1 = strip(Panel5, "Panel1");
    Panel11 = strip(Panel1, "Panel11");
    Shape2 = new QFrame(Panel1);
    Shape2->setObjectName("Shape2");
    Shape2->setFrameShape(QFrame::Box);
    Shape2->setStyleSheet(QStringLiteral("#Shape2 { border: 1px solid rgb(127,157,185); }"));
    Shape3 = new QFrame(Panel11);
    Shape3->setObjectName("Shape3");
    Panel10 = new QPushButton(q(t.guruhSinf), Shape3);
    Panel10->setObjectName("Panel10");
    Panel10->setFlat(true);
    Panel10->setMinimumWidth(60);
    auto* shapeLayout = new QHBoxLayout(Shape3);
    shapeLayout->setContentsMargins(0, 0, 0, 0);
    shapeLayout->addWidget(Panel10);
    Comsinf = comboBox(Panel11, "Comsinf", 160);
    Comustoz = comboBox(Panel11, "Comustoz", 160);
    Comfan = comboBox(Panel11, "Comfan", 160);
    for (QComboBox* c : {Comsinf, Comustoz, Comfan}) c->addItem(q(t.barchasi));
    Comustoz->hide();
    Comfan->hide();
    auto* filter = new QHBoxLayout(Panel11);
    filter->setContentsMargins(6, 4, 6, 4);
    filter->addWidget(Shape3);
    filter->addWidget(Comsinf, 1);
    filter->addWidget(Comustoz, 1);
    filter->addWidget(Comfan, 1);
    // The frame shares the strip's one cell with the filter, so it always holds it.
    auto* panel1Layout = new QGridLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->addWidget(Shape2, 0, 0);
    panel1Layout->addWidget(Panel11, 0, 0);
    Shape2->lower();

    Panel16 = strip(Panel5, "Panel16");
    ComboBox9 = comboBox(Panel16, "ComboBox9", 200);
    auto* teacher = new QHBoxLayout(Panel16);
    teacher->setContentsMargins(6, 4, 6, 4);
    teacher->addWidget(captionLabel(Panel16, "Label16", q(t.ustozYorligi)));
    teacher->addWidget(ComboBox9, 1);
    Panel16->move(72, 14);
    Panel16->resize(300, 36);

    reja = new QTableWidget(4, 4, this);
    reja->setObjectName("reja");
    reja->horizontalHeader()->hide();
    reja->verticalHeader()->hide();
    ComboBox2 = comboBox(reja, "ComboBox2");
    reja->verticalHeader()->setDefaultSectionSize(ComboBox2->sizeHint().height());
    ComboBox2->hide();
    const std::array<int, 4> rejaWidths = {20, 102, 103, 42};
    for (int c = 0; c < 4; ++c) ustunkengligi(reja, c, rejaWidths[static_cast<std::size_t>(c)]);

    syuk = listView(this, "syuk", tx.load.syukUstunlari, {35, 40, 45, 55, 25, 25, -1, -1, -1, -1, 60, 30, 0, 0});
    Tarifikatsiya = new QTreeWidget(this);
    Tarifikatsiya->setObjectName("Tarifikatsiya");
    Tarifikatsiya->setRootIsDecorated(false);

    TabSet2 = new QTabBar(this);
    TabSet2->setObjectName("TabSet2");
    TabSet2->setShape(QTabBar::RoundedSouth);
    TabSet2->setExpanding(false);
    TabSet2->setDrawBase(false);
    for (const std::string& caption : t.yuklamaVaraqlari) TabSet2->addTab(q(caption));

    stack_ = new QStackedLayout;
    stack_->addWidget(reja);
    stack_->addWidget(syuk);
    stack_->addWidget(Tarifikatsiya);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel5);
    column->addLayout(stack_, 1);
    column->addWidget(TabSet2);
    showView(0);
}

void LoadPage::showView(int view) {
    if (view < 0 || view > 2) return;
    stack_->setCurrentIndex(view);
    arrangeToolbar();
}

void LoadPage::arrangeToolbar() {
    // Positions in button widths per situation; -1 hides the button.
    struct Row {
        std::array<int, 8> at;  // 4, 5, 6, 7, 13, 8, 44, 10
    };
    static constexpr Row curriculum{{-1, -1, 0, 1, 2, -1, -1, 3}};
    static constexpr Row byClass{{0, 1, 2, 3, 4, 5, -1, 6}};
    static constexpr Row byOther{{0, 1, 2, -1, -1, -1, 3, 4}};
    static constexpr Row statement{{-1, -1, -1, -1, -1, -1, -1, 0}};
    const int view = stack_->currentIndex();
    const Row& row = view == reja_               ? curriculum
                     : view == tarifikatsiya     ? statement
                     : Panel10->text() == q(tx_.shell.guruhSinf) ? byClass
                                                                 : byOther;
    const std::array<QToolButton*, 8> buttons = {SpeedButton4,  SpeedButton5, SpeedButton6,  SpeedButton7,
                                                 SpeedButton13, SpeedButton8, SpeedButton44, SpeedButton10};
    int right = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setVisible(row.at[i] >= 0);
        if (row.at[i] >= 0) {
            buttons[i]->move(row.at[i] * 72, 2);
            right = std::max(right, (row.at[i] + 1) * 72);
        }
    }
    Panel1->setVisible(view == darslar);
    Panel16->setVisible(view == tarifikatsiya);
    Panel1->setGeometry(right + 8, 14, std::max(200, Panel1->width()), 36);
    Panel16->move(right + 8, 14);
}

}  // namespace zenkora
