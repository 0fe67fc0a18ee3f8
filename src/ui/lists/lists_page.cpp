#include "ui/lists/lists_page.h"

#include <QGridLayout>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/widgets/frame_controls.h"
#include "ui/widgets/page_indicator.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

ListsPage::ListsPage(const Texts& tx, QWidget* parent) : QWidget(parent) {
    setObjectName("ListsPage");
    const ShellTexts& t = tx.shell;
    const ListsTexts& l = tx.lists;

    Panel4 = strip(this, "Panel4");
    Panel4->setFixedHeight(66);
    SpeedButton1 = speedButton(Panel4, "SpeedButton1", t.tugmaQushish, ToolIcon::add);
    SpeedButton3 = speedButton(Panel4, "SpeedButton3", t.tugmaUzgartirish, ToolIcon::change);
    SpeedButton2 = speedButton(Panel4, "SpeedButton2", t.tugmaUchirish, ToolIcon::remove);
    SpeedButton11 = speedButton(Panel4, "SpeedButton11", t.tugmaChopEtish, ToolIcon::print);
    SpeedButton12 = speedButton(Panel4, "SpeedButton12", t.tugmaYaratish, ToolIcon::create);
    SpeedButton43 = speedButton(Panel4, "SpeedButton43", t.tugmaVakant, ToolIcon::vacancy);
    SpeedButton1->move(0, 2);
    SpeedButton3->move(72, 2);
    SpeedButton2->move(144, 2);

    Panel2 = strip(Panel4, "Panel2");
    Panel13 = strip(Panel2, "Panel13");
    Shape1 = new QFrame(Panel13);
    Shape1->setObjectName("Shape1");
    Shape1->setFrameShape(QFrame::Box);
    Label1 = captionLabel(Panel13, "Label1", q(t.sinfYorligi));
    ComboBox1 = comboBox(Panel13, "ComboBox1", 120);
    auto arrow = [this](const char* name, Qt::ArrowType type) {
        auto* b = new QToolButton(Panel13);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setAutoRaise(true);
        b->setFixedSize(14, 22);
        return b;
    };
    previousClassButton = arrow("UpDown2", Qt::LeftArrow);
    nextClassButton = arrow("UpDown1", Qt::RightArrow);
    // The frame shares the strip's one cell with the label and box, so it always holds them.
    auto* framed = new QGridLayout(Panel13);
    framed->setContentsMargins(0, 0, 0, 0);
    auto* filter = new QHBoxLayout;
    filter->setContentsMargins(8, 4, 8, 4);
    filter->setSpacing(2);
    filter->addWidget(Label1);
    filter->addWidget(previousClassButton);
    filter->addWidget(ComboBox1, 1);
    filter->addWidget(nextClassButton);
    framed->addWidget(Shape1, 0, 0);
    framed->addLayout(filter, 0, 0);
    auto* outer = new QHBoxLayout(Panel2);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel13);
    Panel2->setGeometry(300, 14, 280, 36);
    Panel2->hide();
    connect(previousClassButton, &QToolButton::clicked, this, [this] { stepFilter(-1); });
    connect(nextClassButton, &QToolButton::clicked, this, [this] { stepFilter(+1); });

    sinflist = listView(this, "sinflist", l.sinflistUstunlari, {30, 60, -1, -1, -1, -1, 0});
    fanlist = listView(this, "fanlist", l.fanlistUstunlari, {30, -1, -1, -1});
    xonalist = listView(this, "xonalist", l.xonalistUstunlari, {30, -1, -1, -1});
    ustozlist = listView(this, "ustozlist", l.ustozlistUstunlari, {30, -1, -1, -1, -1, -1, -1, -1, -1});
    uquvchilist = listView(this, "uquvchilist", l.uquvchilistUstunlari, {30, -1, -1, -1, -1, -1, -1, 0});
    lists_ = {sinflist, fanlist, xonalist, ustozlist, uquvchilist};

    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName("TabSet1");
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setExpanding(false);
    TabSet1->setDrawBase(false);
    for (const std::string& caption : t.ruyxatVaraqlari) TabSet1->addTab(q(caption));

    stack_ = new QStackedLayout;
    for (QTreeWidget* list : lists_) stack_->addWidget(list);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QStringList yuqori;
    for (const std::string& caption : t.ruyxatVaraqlari) yuqori << q(caption);
    Tabcontrol1 = topIndicator(this, QStringLiteral("Tabcontrol1"), yuqori, TabSet1);
    column->addWidget(Panel4);
    column->addWidget(Tabcontrol1);
    column->addLayout(stack_, 1);
    column->addWidget(TabSet1);
    showTab(0);
}

// The arrows walk the filter's entries, " [Hammasi]" first; past either end nothing
// moves and the list is not refilled. With nothing chosen the next entry is the first.
void ListsPage::stepFilter(int step) {
    const int i = ComboBox1->currentIndex();
    const int next = i + step;
    if (next < 0 || next >= ComboBox1->count()) return;
    ComboBox1->setCurrentIndex(next);
    emit filterStepped();
}

QTreeWidget* ListsPage::list(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(lists_.size())) return nullptr;
    return lists_[static_cast<std::size_t>(tab)];
}

QTreeWidget* ListsPage::currentList() const { return list(TabSet1->currentIndex()); }

int ListsPage::shownTab() const { return stack_->currentIndex(); }

void ListsPage::showTab(int tab) {
    QTreeWidget* shown = list(tab);
    if (!shown) return;
    stack_->setCurrentWidget(shown);
    // The print button follows the extra button of the subjects and teachers tabs.
    SpeedButton12->setVisible(tab == fanlar);
    SpeedButton43->setVisible(tab == ustozlar);
    SpeedButton12->move(218, 2);
    SpeedButton43->move(218, 2);
    SpeedButton11->move(tab == fanlar || tab == ustozlar ? 290 : 218, 2);
    Panel2->setVisible(tab == uquvchilar);
    Panel2->move(SpeedButton11->x() + 80, 14);
}

}  // namespace zenkora
