#include "ui/substitutions/substitutions_page.h"

#include <QGridLayout>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

SubstitutionsPage::SubstitutionsPage(const Texts& tx, QWidget* parent) : QWidget(parent) {
    setObjectName("SubstitutionsPage");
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
}

}  // namespace zenkora
