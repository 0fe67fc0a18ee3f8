#include "ui/load/load_page.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "engine/load/hour_texts.h"
#include "ui/load/fixed_cells.h"
#include "ui/load/view_painting.h"
#include "ui/platform/platform.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/page_indicator.h"
#include "ui/widgets/menu_keys.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

QToolButton* qadam(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(arrow);
    b->setAutoRaise(true);
    b->setFixedSize(14, 22);
    return b;
}

}  // namespace

LoadPage::LoadPage(const Texts& tx, QWidget* parent) : QWidget(parent), tx_(tx) {
    setObjectName("LoadPage");
    const ShellTexts& t = tx.shell;
    const LoadPageTexts& p = tx.loadPage;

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
    const std::pair<QToolButton*, const std::string*> fixedHints[] = {
        {SpeedButton4, &p.maslahat4}, {SpeedButton5, &p.maslahat5},   {SpeedButton7, &p.maslahat7},
        {SpeedButton8, &p.maslahat8}, {SpeedButton44, &p.maslahat44}, {SpeedButton10, &p.maslahat10}};
    for (const auto& [button, hint] : fixedHints) button->setToolTip(q(*hint));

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
    QFont bold = Panel10->font();
    bold.setBold(true);
    Panel10->setFont(bold);
    Panel10->setCursor(Qt::PointingHandCursor);
    // Wide enough for the longest caption of either edition.
    int switchWidth = 40;
    for (const std::string* c : {&t.guruhSinf, &t.guruhUstoz, &t.guruhFan})
        switchWidth = std::max(switchWidth, QFontMetrics(bold).horizontalAdvance(q(*c)) + 16);
    Panel10->setFixedWidth(switchWidth);
    Shape3->installEventFilter(this);
    Shape3->setCursor(Qt::PointingHandCursor);
    auto* shapeLayout = new QHBoxLayout(Shape3);
    shapeLayout->setContentsMargins(2, 2, 2, 2);
    shapeLayout->addWidget(Panel10);
    // The strip ends at the window's right edge; on a narrow window the filter gives way.
    Comsinf = comboBox(Panel11, "Comsinf", 70);
    Comustoz = comboBox(Panel11, "Comustoz", 70);
    Comfan = comboBox(Panel11, "Comfan", 70);
    for (QComboBox* c : {Comsinf, Comustoz, Comfan}) c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (QComboBox* c : {Comsinf, Comustoz, Comfan}) c->addItem(q(t.barchasi));
    Comustoz->hide();
    Comfan->hide();
    UpDown4 = qadam(Panel11, "UpDown4", Qt::LeftArrow);
    UpDown3 = qadam(Panel11, "UpDown3", Qt::RightArrow);
    Label3 = captionLabel(Panel11, "Label3", q(tx.load.yukYorligi));
    Label4 = captionLabel(Panel11, "Label4", QString());
    Label4->setStyleSheet(QStringLiteral("#Label4 { color: navy; font-weight: bold; }"));
    auto* filter = new QHBoxLayout(Panel11);
    filter->setContentsMargins(3, 2, 3, 2);
    filter->setSpacing(1);
    filter->addWidget(Shape3);
    filter->addWidget(UpDown4);
    filter->addWidget(Comsinf, 1);
    filter->addWidget(Comustoz, 1);
    filter->addWidget(Comfan, 1);
    filter->addWidget(UpDown3);
    filter->addSpacing(4);
    filter->addWidget(Label3);
    filter->addSpacing(3);
    filter->addWidget(Label4);
    // The frame shares the strip's one cell with the filter, so it always holds it.
    auto* panel1Layout = new QGridLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    // The settings may make the strip as tall as the toolbar: the frame and the filter
    // keep their height in its middle.
    Shape2->setFixedHeight(36);
    Panel11->setFixedHeight(36);
    panel1Layout->addWidget(Shape2, 0, 0, Qt::AlignVCenter);
    panel1Layout->addWidget(Panel11, 0, 0, Qt::AlignVCenter);
    Shape2->lower();
    Panel1->setGeometry(7 * 72 + 5, 15, 325, 36);

    Panel16 = strip(Panel5, "Panel16");
    ComboBox9 = comboBox(Panel16, "ComboBox9", 200);
    UpDown14 = qadam(Panel16, "UpDown14", Qt::LeftArrow);
    UpDown13 = qadam(Panel16, "UpDown13", Qt::RightArrow);
    auto* teacher = new QHBoxLayout(Panel16);
    teacher->setContentsMargins(6, 4, 6, 4);
    teacher->setSpacing(2);
    teacher->addWidget(captionLabel(Panel16, "Label16", q(t.ustozYorligi)));
    teacher->addSpacing(4);
    teacher->addWidget(UpDown14);
    teacher->addWidget(ComboBox9, 1);
    teacher->addWidget(UpDown13);
    Panel16->move(72, 14);
    Panel16->resize(340, 36);

    // Until a school's frame is built the grid holds only its headers and blank totals.
    reja = new QTableWidget(2, 4, this);
    reja->setObjectName("reja");
    reja->horizontalHeader()->hide();
    reja->verticalHeader()->hide();
    reja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reja->setSelectionMode(QAbstractItemView::SingleSelection);
    reja->setWordWrap(false);
    rejaKataklariniChizish(reja);
    ComboBox2 = comboBox(reja->viewport(), "ComboBox2");
    for (int i = 0; i < soatBandlari; ++i) ComboBox2->addItem(q(soatMatni(bandQiymati(i))).mid(1));
    ComboBox2->setMaxVisibleItems(25);
    // It stands over a 31-pixel cell; its open list is wider than the cell.
    ComboBox2->view()->setMinimumWidth(56);
    reja->verticalHeader()->setDefaultSectionSize(ComboBox2->sizeHint().height());
    reja->verticalHeader()->setMinimumSectionSize(1);
    ComboBox2->hide();
    ComboBox2->installEventFilter(this);
    const std::array<int, 4> rejaWidths = {20, 102, 103, 42};
    for (int c = 0; c < 4; ++c) ustunkengligi(reja, c, rejaWidths[static_cast<std::size_t>(c)]);
    new FixedCells(reja, 2, 4);
    const std::pair<std::pair<int, int>, const std::string*> headers[] = {
        {{1, 0}, &p.rejaRaqam}, {{1, 1}, &p.rejaSoxa}, {{1, 2}, &p.rejaFan}, {{0, 3}, &p.rejaJami}};
    for (const auto& [at, text] : headers) reja->setItem(at.first, at.second, new QTableWidgetItem(q(*text)));
    rejajami();
    rejaUslubi();
    connect(reja, &QTableWidget::currentCellChanged, this, [this](int row, int column) { rejaSelectCell(row, column); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { rejaKataginiYozish(); });
    // The editor stands over one cell: scrolling the grid ends the edit.
    for (QScrollBar* bar : {reja->horizontalScrollBar(), reja->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { ComboBox2Exit(); });

    syuk = listView(this, "syuk", tx.load.syukUstunlari, {35, 40, 45, 55, 25, 25, -1, -1, -1, -1, 60, 30, 0, 0});
    syuk->setAllColumnsShowFocus(true);
    {  // The position column holds the edition's longest position word whole ("Последний").
        const QFontMetrics fm(syuk->font());
        const StoredWords& w = tx.words;
        syuk->setColumnWidth(10, std::max({syuk->columnWidth(10), fm.horizontalAdvance(q(w.birinchi)) + 14,
                                           fm.horizontalAdvance(q(w.oxirgi)) + 14}));
    }
    syukQatorlariniChizish(syuk);
    Tarifikatsiya = new QTreeWidget(this);
    Tarifikatsiya->setObjectName("Tarifikatsiya");
    Tarifikatsiya->setRootIsDecorated(false);
    Tarifikatsiya->setUniformRowHeights(true);
    Tarifikatsiya->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tarifikatsiya->setSelectionMode(QAbstractItemView::SingleSelection);
    Tarifikatsiya->setEditTriggers(QAbstractItemView::NoEditTriggers);
    {
        QStringList headers;
        for (const std::string& h : tx.load.tarifUstunlari) headers << q(h);
        Tarifikatsiya->setHeaderLabels(headers);
        QHeaderView* header = Tarifikatsiya->header();
        header->setStretchLastSection(false);
        // The explanations are read whole: their column is as wide as the longest.
        header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        Tarifikatsiya->setColumnWidth(0, 30);
        Tarifikatsiya->setColumnWidth(2, 150);
        Tarifikatsiya->setColumnWidth(3, 80);
    }

    TabSet2 = new QTabBar(this);
    TabSet2->setObjectName("TabSet2");
    TabSet2->setShape(QTabBar::RoundedSouth);
    TabSet2->setExpanding(false);
    TabSet2->setDrawBase(false);
    TabSet2->setCursor(Qt::PointingHandCursor);
    TabSet2->setStyleSheet(QStringLiteral("#TabSet2::tab { background: white; }"
                                          "#TabSet2::tab:selected { background: rgb(166,202,240); }"));
    for (const std::string& caption : t.yuklamaVaraqlari) TabSet2->addTab(q(caption));

    stack_ = new QStackedLayout;
    stack_->addWidget(reja);
    stack_->addWidget(syuk);
    stack_->addWidget(Tarifikatsiya);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QStringList yuqori;
    for (const std::string& caption : t.yuklamaVaraqlariYuqori) yuqori << q(caption);
    TabControl2 = topIndicator(this, QStringLiteral("TabControl2"), yuqori, TabSet2);
    column->addWidget(Panel5);
    column->addWidget(TabControl2);
    column->addLayout(stack_, 1);
    column->addWidget(TabSet2);

    // The filters refill the list only when the user (or a step arrow) picks in the one
    // shown; the pick-list refills and the switches set them without a signal.
    for (QComboBox* c : {Comsinf, Comustoz, Comfan})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] {
            if (c == filtr()) darslarniTuldirish();
        });
    connect(ComboBox9, &QComboBox::currentIndexChanged, this, [this] { ComboBox9Change(); });
    connect(UpDown4, &QToolButton::clicked, this, &LoadPage::UpDown4Click);
    connect(UpDown3, &QToolButton::clicked, this, &LoadPage::UpDown3Click);
    connect(UpDown14, &QToolButton::clicked, this, &LoadPage::UpDown14Click);
    connect(UpDown13, &QToolButton::clicked, this, &LoadPage::UpDown13Click);

    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(750);
    connect(Timer2, &QTimer::timeout, this, [this] {
        shapeYoniq_ = !shapeYoniq_;
        Shape3->setStyleSheet(shapeYoniq_ ? QStringLiteral("#Shape3 { border: 1px solid rgb(0,0,128); }")
                                          : QStringLiteral("#Shape3 { border: 1px solid rgb(166,202,240); }"));
    });
    Timer2->start();

    menyuniQurish();
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(SpeedButton5),
                       static_cast<QWidget*>(SpeedButton6), static_cast<QWidget*>(SpeedButton7),
                       static_cast<QWidget*>(SpeedButton8), static_cast<QWidget*>(SpeedButton10),
                       static_cast<QWidget*>(SpeedButton13), Panel5, syuk->viewport(), reja->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    showView(0);
    tugmalarMatni(0);
    menyuniKursat(0);
}

void LoadPage::attach(School& school, Platform* platform, int& sinftanlov, int& ustoztanlov) {
    school_ = &school;
    platform_ = platform;
    sinftanlov_ = &sinftanlov;
    ustoztanlov_ = &ustoztanlov;
}

int LoadPage::kurinish() const { return stack_->currentIndex(); }

Guruhlash LoadPage::guruhlash() const {
    const QString g = Panel10->text();
    if (g == q(tx_.shell.guruhUstoz)) return Guruhlash::ustoz;
    if (g == q(tx_.shell.guruhFan)) return Guruhlash::fan;
    return Guruhlash::sinf;
}

QComboBox* LoadPage::filtr() const {
    switch (guruhlash()) {
    case Guruhlash::ustoz: return Comustoz;
    case Guruhlash::fan: return Comfan;
    default: return Comsinf;
    }
}

void LoadPage::filtrniKursat(Guruhlash g) {
    Comsinf->setVisible(g == Guruhlash::sinf);
    Comustoz->setVisible(g == Guruhlash::ustoz);
    Comfan->setVisible(g == Guruhlash::fan);
}

void LoadPage::showView(int view) {
    if (view < 0 || view > 2) return;
    if (view != reja_) ComboBox2Exit();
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
    const Row& row = view == reja_ ? curriculum
                     : view == tarifikatsiya ? statement
                     : guruhlash() == Guruhlash::sinf ? byClass
                                                      : byOther;
    const std::array<QToolButton*, 8> buttons = {SpeedButton4,  SpeedButton5, SpeedButton6,  SpeedButton7,
                                                 SpeedButton13, SpeedButton8, SpeedButton44, SpeedButton10};
    // W is the width the settings give the buttons (72, 57 or 30 pixels by the toolbar style).
    const int W = std::max(1, SpeedButton6->width());
    int right = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setVisible(row.at[i] >= 0);
        if (row.at[i] >= 0) {
            buttons[i]->move(row.at[i] * W, buttons[i]->y());
            right = std::max(right, (row.at[i] + 1) * W);
        }
    }
    // The filter strip keeps the left edge the settings and the width the window's size
    // give it; the teacher strip follows the one button of the statement view.
    Panel1->setVisible(view == darslar);
    Panel16->setVisible(view == tarifikatsiya);
    Panel1->move(Panel1->x(), std::max(0, (Panel5->height() - Panel1->height()) / 2));
    Panel16->move(right + 8, std::max(0, (Panel5->height() - Panel16->height()) / 2));
}

void LoadPage::tugmalarMatni(int view) {
    const LoadPageTexts& p = tx_.loadPage;
    const std::size_t k = view == reja_ ? 0 : 1;
    // Captions show only in the toolbar style that has them; the others carry the hints.
    if (!SpeedButton6->text().isEmpty())
        SpeedButton6->setText(q(view == reja_ ? tx_.shell.tugmaTozalash : tx_.shell.tugmaUchirish));
    const std::pair<QToolButton*, const std::string*> hints[] = {{SpeedButton6, &p.maslahat6[k]},
                                                                 {SpeedButton13, &p.maslahat13[k]}};
    for (const auto& [button, hint] : hints) {
        // The settings keep each button's hint here and show it only where captions are gone.
        const bool first = !button->property("uslubIzohi").isValid();
        button->setProperty("uslubIzohi", q(*hint));
        if (first || button->text().isEmpty() || !button->toolTip().isEmpty()) button->setToolTip(q(*hint));
    }
}

void LoadPage::menyuniQurish() {
    const LoadPageTexts& p = tx_.loadPage;
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    struct Band {
        QAction** action;
        const char* name;
        QKeySequence keys;
        QToolButton* button;
    };
    const Band bandlar[] = {
        {&Qoshish1, "Qoshish1", QKeySequence(Qt::Key_Insert), SpeedButton4},
        {&Malumotnitaxrirlash1, "Malumotnitaxrirlash1", QKeySequence("Ctrl+F4"), SpeedButton5},
        {&Yaratish2, "Yaratish2", QKeySequence("F7"), SpeedButton13},
        {&Ochirish1, "Ochirish1", QKeySequence(Qt::Key_Delete), SpeedButton6},
        {&Nusxalash1, "Nusxalash1", QKeySequence("F5"), SpeedButton7},
        {&Sozlash3, "Sozlash3", QKeySequence(), nullptr},
        {&ekshirish1, "ekshirish1", QKeySequence("Ctrl+T"), SpeedButton8},
        {&Otkazish1, "Otkazish1", QKeySequence("Ctrl+X"), SpeedButton44},
    };
    std::size_t i = 0;
    for (const Band& b : bandlar) {
        *b.action = PopupMenu1->addAction(q(p.menyu[i++]));
        (*b.action)->setObjectName(b.name);
        (*b.action)->setShortcut(b.keys);
        // The menu shows the keys; they act from the lists that carry the menu (below).
        (*b.action)->setShortcutContext(Qt::WidgetShortcut);
        // The lists of other pages share this menu: its entries do this page's work only
        // while this page is shown.
        if (b.button) tugmasi_.emplace_back(*b.action, b.button);
        if (QToolButton* button = b.button)
            connect(*b.action, &QAction::triggered, button, [this, button] {
                if (shown()) button->click();
            });
    }
    Ajratgich1 = PopupMenu1->addSeparator();
    Chopetish3 = PopupMenu1->addAction(q(p.menyu[8]));
    Chopetish3->setObjectName("Chopetish3");
    Chopetish3->setShortcut(QKeySequence("Ctrl+P"));
    Chopetish3->setShortcutContext(Qt::WidgetShortcut);
    tugmasi_.emplace_back(Chopetish3, SpeedButton10);
    connect(Chopetish3, &QAction::triggered, SpeedButton10, [this] {
        if (shown()) SpeedButton10->click();
    });
    ozalash1 = PopupMenu1->addAction(q(p.menyu[9]));
    ozalash1->setObjectName("ozalash1");
    ozalash1->setVisible(false);
    connect(ozalash1, &QAction::triggered, this, [this] {
        if (!shown() || kurinish() != darslar) return;
        syuk->setFocus();
        syuk->selectAll();
    });
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(reja), static_cast<QAbstractItemView*>(syuk),
                                    static_cast<QAbstractItemView*>(Tarifikatsiya)}) {
        // The keys the menu shows act in the views too. Insert, Delete, Ctrl+T and Ctrl+P
        // stay with the window's own items: bound twice, Qt would run neither.
        for (QAction* a : {Malumotnitaxrirlash1, Yaratish2, Nusxalash1, Otkazish1}) view->addAction(a);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& at) { PopupMenu1->popup(view->viewport()->mapToGlobal(at)); });
        // A key also works where its entry is hidden but the toolbar shows its button, whose
        // hint names the key (F7 creates lessons on the lesson list).
        menuKeysFirst(view, PopupMenu1, [this](const QAction* entry) {
            if (entry->isVisible()) return true;
            for (const auto& [a, button] : tugmasi_)
                if (a == entry) return button->isVisibleTo(this);
            return false;
        });
    }
}

void LoadPage::menyuniKursat(int view) {
    // Entries 0..8 by situation.
    static constexpr std::array<bool, 9> curriculum{false, false, true, true, true, false, false, false, true};
    static constexpr std::array<bool, 9> byClass{true, true, false, true, true, false, true, false, true};
    static constexpr std::array<bool, 9> byOther{true, true, false, true, false, false, false, true, true};
    static constexpr std::array<bool, 9> statement{false, false, false, false, false, false, false, false, true};
    const std::array<bool, 9>& shown = view == reja_ ? curriculum
                                       : view == tarifikatsiya ? statement
                                       : guruhlash() == Guruhlash::sinf ? byClass
                                                                        : byOther;
    const std::array<QAction*, 9> entries = {Qoshish1,  Malumotnitaxrirlash1, Yaratish2, Ochirish1, Nusxalash1,
                                             Sozlash3, ekshirish1,           Otkazish1, Ajratgich1};
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i]->setVisible(shown[i]);
}

void LoadPage::TabSet2Change(int view) {
    if (view < 0 || view > 2) return;
    std::optional<QSignalBlocker> quiet;
    if (TabSet2->currentIndex() != view) {
        quiet.emplace(TabSet2);
        TabSet2->setCurrentIndex(view);
    }
    ComboBox2Exit();
    if (view == darslar) {
        Panel10->setText(q(tx_.shell.guruhSinf));
        filtrniKursat(Guruhlash::sinf);
        const QSignalBlocker b(Comsinf);
        Comsinf->setCurrentIndex(Comsinf->count() >= 2 ? 1 : 0);
    }
    showView(view);
    menyuniKursat(view);
    if (view == reja_ && school_) emit sanoq(school_->sinfsoni);
    if (view == darslar) darslarniTuldirish();
    if (view == tarifikatsiya) ComboBox9Change();
    tugmalarMatni(view);
}

void LoadPage::Panel10Click() {
    const ShellTexts& t = tx_.shell;
    const QString g = Panel10->text();
    Guruhlash yangi;
    if (g == q(t.guruhSinf)) yangi = Guruhlash::ustoz;
    else if (g == q(t.guruhUstoz)) yangi = Guruhlash::fan;
    else if (g == q(t.guruhFan)) yangi = Guruhlash::sinf;
    else return;
    Panel10->setText(q(yangi == Guruhlash::ustoz ? t.guruhUstoz : yangi == Guruhlash::fan ? t.guruhFan : t.guruhSinf));
    filtrniKursat(yangi);
    ComboBox2Exit();
    stack_->setCurrentIndex(darslar);
    menyuniKursat(darslar);
    // The filter takes the class or teacher last chosen, found by name among all of them.
    auto tanla = [](QComboBox* c, const std::string& nomi) {
        const QSignalBlocker b(c);
        for (int i = 1; i < c->count(); ++i)
            if (c->itemText(i) == q(nomi)) {
                c->setCurrentIndex(i);
                return;
            }
    };
    if (school_ && yangi == Guruhlash::ustoz && *ustoztanlov_ >= 1 && *ustoztanlov_ <= school_->ustozsoni)
        tanla(Comustoz, school_->ustozbaza[static_cast<std::size_t>(*ustoztanlov_)].familiya);
    if (school_ && yangi == Guruhlash::sinf && *sinftanlov_ >= 1 && *sinftanlov_ <= school_->sinfsoni)
        tanla(Comsinf, school_->sinfbaza[static_cast<std::size_t>(*sinftanlov_)].nomi);
    darslarniTuldirish();
    arrangeToolbar();
}

bool LoadPage::shown() const { return isVisibleTo(window()); }

void LoadPage::tuldirish() {
    if (!school_) return;
    const bool sound = ovozli;
    Button1Click();
    ovozli = false;
    darslarniTuldirish();
    ovozli = sound;
    ComboBox9Change();
}

void LoadPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The other pages set the shared menu's entries for their lists; here they follow the view.
    menyuniKursat(kurinish());
    // Lessons may have changed while the page was hidden (deleting a teacher or a subject
    // deletes its lessons): a list showing old lesson numbers would let the delete command
    // act on the wrong lessons. The page switch may refill the view itself; if it has not
    // once it is done, the view shown is refilled here.
    const int before = tuldirishlar_;
    QMetaObject::invokeMethod(
        this,
        [this, before] {
            if (!school_ || !isVisible() || tuldirishlar_ != before) return;
            if (kurinish() == darslar) {
                ovozli = false;
                darslarniTuldirish();
            } else if (kurinish() == tarifikatsiya) {
                ComboBox9Change();
            } else {
                Button1Click();
            }
        },
        Qt::QueuedConnection);
}

QString LoadPage::izohMatni(QObject* control) const {
    const LoadPageTexts& p = tx_.loadPage;
    const std::size_t v = static_cast<std::size_t>(kurinish());
    const std::pair<QObject*, const std::array<std::string, 3>*> hints[] = {
        {SpeedButton4, &p.izoh4}, {SpeedButton5, &p.izoh5},   {SpeedButton6, &p.izoh6},  {SpeedButton7, &p.izoh7},
        {SpeedButton8, &p.izoh8}, {SpeedButton10, &p.izoh10}, {SpeedButton13, &p.izoh13}};
    for (const auto& [c, texts] : hints)
        if (c == control) return q((*texts)[v]);
    return QString();
}

bool LoadPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboBox2) {
        // The open list takes the focus for a moment; only a real leave ends the edit.
        if (event->type() == QEvent::FocusOut && !ComboBox2->view()->isVisible()) ComboBox2Exit();
        return false;
    }
    // A press on the blinking frame works the grouping switch as a click on it does.
    if (watched == Shape3 && event->type() == QEvent::MouseButtonPress) {
        Panel10->click();
        return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const QString text = izohMatni(watched);
        const bool empties = watched == Panel5 || watched == syuk->viewport() || watched == reja->viewport();
        // The check button on the curriculum and statement views writes nothing.
        if (!text.isEmpty() || empties) emit izoh(text);
    }
    return false;
}

}  // namespace zenkora
