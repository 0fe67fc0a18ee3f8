#include "ui/load/lesson_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QStyleOption>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/load/hour_texts.h"
#include "engine/load/lesson_editor_lists.h"
#include "engine/load/name_lookup.h"
#include "engine/school/edition_words.h"
#include "engine/school/school.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/room_picker.h"
#include "ui/lists/change_confirmation.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/pick_lists.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

// Widths of the group grid's columns; the editing controls under it share them.
constexpr std::array<int, LessonEditor::ustunlar> kengliklar = {20, 121, 126, 137, 115, 95, 24};
constexpr int qatorBalandligi = 21;
const QColor osmonRang(166, 202, 240);  // the current group row

QLineEdit* maydon(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

QToolButton* tugma(QWidget* parent, const char* name, const QString& text, const QString& hint = {}) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void tanla(QComboBox* c, const QString& matn) {
    const int i = c->findText(matn);
    c->setCurrentIndex(i >= 0 ? i : (c->count() > 0 ? 0 : -1));
}

}  // namespace

LessonEditor::LessonEditor(School& school, Platform& platform, MainWindow& owner)
    : QDialog(&owner), school_(school), platform_(platform), main_(owner) {
    setObjectName("Form7");
    setWindowFlag(Qt::FramelessWindowHint);
    const Texts& tx = school.tx();
    const LessonEditorTexts& t = tx.lessonEditor;
    const QString chiziq = q(tx.words.chiziq);
    setWindowTitle(q(t.sarlavha));

    auto* image1 = new QLabel(this);
    image1->setObjectName("Image1");
    image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    Panel3 = new QLabel(q(t.qushish), this);
    Panel3->setObjectName("Panel3");
    QFont qalin = Panel3->font();
    qalin.setBold(true);
    Panel3->setFont(qalin);
    SpeedButton3 = tugma(this, "SpeedButton3", QStringLiteral("x"), q(t.oynaniYopish));
    moveWindowByPressing(image1);
    moveWindowByPressing(Panel3);
    auto* sarlavha = new QHBoxLayout;
    sarlavha->addWidget(image1);
    sarlavha->addWidget(Panel3, 1);
    sarlavha->addWidget(SpeedButton3);

    TabControl1 = new QFrame(this);
    TabControl1->setObjectName("TabControl1");
    static_cast<QFrame*>(TabControl1)->setFrameShape(QFrame::StyledPanel);
    TabControl1->setAutoFillBackground(true);

    Edit1 = maydon(TabControl1, "Edit1");
    SpeedButton1 = tugma(TabControl1, "SpeedButton1", QStringLiteral("..."), q(t.sinflarIzoh));
    ComboBox1 = comboBox(TabControl1, "ComboBox1");
    ComboBox1->addItems({chiziq, q(tx.words.ha), q(tx.words.yuq), q(tx.words.agar)});
    Edit3 = maydon(TabControl1, "Edit3");
    Edit3->setText(QStringLiteral("1"));
    Edit3->setFixedWidth(Edit3->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 14);
    UpDown1 = new QWidget(TabControl1);
    UpDown1->setObjectName("UpDown1");
    yuqori_ = tugma(UpDown1, "UpDown1Up", {});
    yuqori_->setArrowType(Qt::UpArrow);
    past_ = tugma(UpDown1, "UpDown1Down", {});
    past_->setArrowType(Qt::DownArrow);
    auto* strelkalar = new QVBoxLayout(UpDown1);
    strelkalar->setContentsMargins(0, 0, 0, 0);
    strelkalar->setSpacing(0);
    for (QToolButton* b : {yuqori_, past_}) {
        b->setFixedSize(16, 11);
        strelkalar->addWidget(b);
    }
    CheckBox1 = new QCheckBox(q(t.birvaqtda), TabControl1);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setEnabled(false);

    GroupBox1 = new QGroupBox(TabControl1);
    GroupBox1->setObjectName("GroupBox1");
    StringGrid1 = new QTableWidget(0, ustunlar, GroupBox1);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->verticalHeader()->setDefaultSectionSize(qatorBalandligi);
    // The widths of the program, widened where this edition's font or texts need more:
    // a column takes its caption, and the rooms column the no-room text beside its button.
    const std::array<std::string, ustunlar> yorliqlar = {"", t.fanYorligi, t.ustozYorligi, t.xonaYorligi,
                                                         t.taqiqYorligi, t.urinYorligi, t.daftar};
    const QFontMetrics fm = StringGrid1->fontMetrics();
    for (int c = 0; c < ustunlar; ++c) {
        int w = std::max(kengliklar[static_cast<std::size_t>(c)], fm.horizontalAdvance(q(yorliqlar[static_cast<std::size_t>(c)])) + 12);
        if (c == xonalar) w = std::max(w, fm.horizontalAdvance(q(t.qulda)) + 12 + 28);
        ustunkengligi(StringGrid1, c, w);
    }
    xonaUstuniAsosi_ = StringGrid1->columnWidth(xonalar);
    int jami = 2 * StringGrid1->frameWidth();
    for (int c = 0; c < ustunlar; ++c) jami += StringGrid1->columnWidth(c);
    StringGrid1->setFixedWidth(jami);

    ComboBox3 = comboBox(GroupBox1, "ComboBox3");
    ComboBox4 = comboBox(GroupBox1, "ComboBox4");
    Edit2 = maydon(GroupBox1, "Edit2");
    Edit2->setText(q(t.qulda));
    SpeedButton2 = tugma(GroupBox1, "SpeedButton2", QStringLiteral("..."), q(t.sinflarIzoh));
    ComboBox6 = comboBox(GroupBox1, "ComboBox6");
    ComboBox5 = comboBox(GroupBox1, "ComboBox5");
    ComboBox5->addItems({chiziq, q(tx.words.birinchi), q(tx.words.oxirgi)});
    CheckBox2 = new QCheckBox(GroupBox1);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setToolTip(q(t.daftarIzoh));
    // The subject and teacher refills fill these; until then they offer "-" alone.
    for (QComboBox* c : {ComboBox3, ComboBox4, ComboBox6}) c->addItem(chiziq);

    // The editing controls stand under the grid columns they write.
    auto* xonaQatori = new QHBoxLayout;
    xonaQatori->setSpacing(0);
    xonaQatori->addWidget(Edit2, 1);
    xonaQatori->addWidget(SpeedButton2);
    auto* guruh = new QGridLayout(GroupBox1);
    guruh->setHorizontalSpacing(0);
    guruh->addWidget(StringGrid1, 0, 0, 1, ustunlar);
    for (int c = 1; c < ustunlar; ++c) {
        auto* l = new QLabel(q(yorliqlar[static_cast<std::size_t>(c)]), GroupBox1);
        l->setObjectName(QStringLiteral("Label%1").arg(c + 10));
        if (c == daftar) l->setToolTip(q(t.daftarIzoh));
        guruh->addWidget(l, 1, c);
    }
    guruh->addWidget(ComboBox3, 2, fan);
    guruh->addWidget(ComboBox4, 2, ustoz);
    guruh->addLayout(xonaQatori, 2, xonalar);
    guruh->addWidget(ComboBox6, 2, taqiq);
    guruh->addWidget(ComboBox5, 2, urin);
    guruh->addWidget(CheckBox2, 2, daftar, Qt::AlignCenter);
    for (int c = 0; c < ustunlar; ++c) guruh->setColumnMinimumWidth(c, StringGrid1->columnWidth(c));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox3, ComboBox4, ComboBox6, ComboBox5}) {
        w->setMinimumWidth(40);
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    Edit2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    ComboBox2 = comboBox(TabControl1, "ComboBox2");
    for (int i = 0; i < soatBandlari; ++i) ComboBox2->addItem(q(darsSoatBandi(i)));
    ComboBox2->setMaxVisibleItems(soatBandlari);

    auto* yuqoriQator = new QHBoxLayout;
    yuqoriQator->addWidget(new QLabel(q(t.sinflarYorligi), TabControl1));
    auto* sinfQatori = new QHBoxLayout;
    sinfQatori->setSpacing(0);
    sinfQatori->addWidget(Edit1, 1);
    sinfQatori->addWidget(SpeedButton1);
    yuqoriQator->addLayout(sinfQatori, 3);
    yuqoriQator->addSpacing(12);
    yuqoriQator->addWidget(new QLabel(q(t.juftlikYorligi), TabControl1));
    yuqoriQator->addWidget(ComboBox1, 1);
    yuqoriQator->addSpacing(12);
    yuqoriQator->addWidget(new QLabel(q(t.guruhlarYorligi), TabControl1));
    yuqoriQator->addWidget(Edit3);
    yuqoriQator->addWidget(UpDown1);
    auto* ikkinchi = new QHBoxLayout;
    ikkinchi->addStretch(1);
    ikkinchi->addWidget(CheckBox1);
    auto* pastki = new QHBoxLayout;
    pastki->addWidget(new QLabel(q(t.soatYorligi), TabControl1));
    pastki->addWidget(ComboBox2);
    pastki->addStretch(1);
    pastki->addWidget(new QLabel(q(t.daftarEslatma), TabControl1));
    auto* ichki = new QVBoxLayout(TabControl1);
    ichki->addLayout(yuqoriQator);
    ichki->addLayout(ikkinchi);
    ichki->addWidget(GroupBox1);
    ichki->addLayout(pastki);

    Button3 = new QPushButton(q(t.saqlashNusxalash), this);
    Button3->setObjectName("Button3");
    Button3->setDefault(true);
    Button4 = new QPushButton(q(t.saqlashYopish), this);
    Button4->setObjectName("Button4");
    Button4->setAutoDefault(false);
    Button5 = new QPushButton(q(t.chiqish), this);
    Button5->setObjectName("Button5");
    Button5->setAutoDefault(false);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    auto* tugmalar = new QHBoxLayout;
    tugmalar->addStretch(1);
    tugmalar->addWidget(Button3);
    tugmalar->addWidget(Button4);
    tugmalar->addWidget(Button5);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addLayout(sarlavha);
    layout->addWidget(TabControl1);
    layout->addLayout(tugmalar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* e : {Edit1, Edit2, Edit3}) hujjatMatniQoidasi(e, tx.document);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2}) w->installEventFilter(this);

    qatorQushish({QStringLiteral("1"), chiziq, chiziq, q(t.qulda), chiziq, chiziq, chiziq});
    StringGrid1->setCurrentCell(0, 0);
    guruhlarniUlchash();

    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(); });
    connect(ComboBox5, &QComboBox::activated, this, [this] { ComboBox5Change(); });
    connect(ComboBox6, &QComboBox::activated, this, [this] { ComboBox6Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { tugmalarniYoq(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { tugmalarniYoq(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(yuqori_, &QToolButton::clicked, this, [this] { UpDown1Click(true); });
    connect(past_, &QToolButton::clicked, this, [this] { UpDown1Click(false); });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int oldRow, int) {
        if (row >= 0 && row != oldRow) StringGrid1Click();
    });
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this] { StringGrid1Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, &LessonEditor::sinflarniOchish);
    connect(SpeedButton2, &QToolButton::clicked, this, &LessonEditor::xonalarniOchish);
    connect(Button3, &QPushButton::clicked, this, &LessonEditor::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &LessonEditor::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &LessonEditor::Button5Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &LessonEditor::Button5Click);
}

void LessonEditor::setPickers(LessonClassPicker* sinflar, RoomPicker* xonalar) {
    sinfTanlagich_ = sinflar;
    xonaTanlagich_ = xonalar;
    if (sinflar) connect(sinflar, &LessonClassPicker::maydonTanlandi, this, &LessonEditor::sinflarTanlandi);
    if (!xonalar) return;
    connect(xonalar, &RoomPicker::xonalarUzgardi, this, [this](const QStringList& nomlar) {
        if (!xonaKutilmoqda_) return;
        xone& x = xonatanlov_[static_cast<std::size_t>(joriyQator())];
        x.nomlar.clear();
        for (const QString& n : nomlar) x.nomlar.push_back(s(n));
    });
    connect(xonalar, &RoomPicker::matnTanlandi, this, [this](const QString& matn) {
        if (xonaKutilmoqda_) xonaMaydoni(matn);
    });
    connect(xonalar, &RoomPicker::yopildi, this, [this] {
        if (!xonaKutilmoqda_) return;
        xonaKutilmoqda_ = false;
        katakYoz(joriyQator(), LessonEditor::xonalar, Edit2->text());
        tugmalarniYoq();
    });
}

// ---- Opening -------------------------------------------------------------------------

void LessonEditor::ustunlarniMoslash() {
    // A subject or teacher name longer than its column widens the column, and the chooser
    // under it, so that it shows whole in both.
    auto* guruh = qobject_cast<QGridLayout*>(GroupBox1->layout());
    bool kengaydi = false;
    for (const auto& [ustun, tanlov] : {std::pair{int(fan), ComboBox3}, {int(ustoz), ComboBox4}, {int(taqiq), ComboBox6}}) {
        int matn = 0;
        for (int i = 0; i < tanlov->count(); ++i) matn = std::max(matn, tanlov->fontMetrics().horizontalAdvance(tanlov->itemText(i)));
        QStyleOptionComboBox o;
        o.initFrom(tanlov);
        const int kerak = tanlov->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(matn, tanlov->height()), tanlov).width();
        if (kerak <= StringGrid1->columnWidth(ustun)) continue;
        StringGrid1->setColumnWidth(ustun, kerak);
        if (guruh) guruh->setColumnMinimumWidth(ustun, kerak);
        kengaydi = true;
    }
    if (!kengaydi) return;
    int jami = 2 * StringGrid1->frameWidth();
    for (int c = 0; c < ustunlar; ++c) jami += StringGrid1->columnWidth(c);
    StringGrid1->setFixedWidth(jami);
    layout()->activate();
    resize(std::max(width(), minimumSizeHint().width()), height());
}

void LessonEditor::formShow() {
    ustunlarniMoslash();
    for (QComboBox* c : {ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6}) c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    Button3->setVisible(taxrir_ == 0);
    if (taxrir_ != 0) Button3->setEnabled(false);
    if (!ustozlarQurildi_) ustozlarTartibiniOl();
}

void LessonEditor::qushish(const QString& sinf) {
    taxrir_ = 0;
    joriydars_ = 0;
    if (sinfTanlagich_) {
        sinfTanlagich_->toldirish();
        if (sinfTanlagich_->tanla(s(sinf))) Edit1->setText(sinfTanlagich_->maydon());
        sinfTanlagich_->hide();
    }
    formShow();
    Panel3->setText(q(school_.tx().lessonEditor.qushish));
    Button3->setEnabled(true);
    Button4->setEnabled(false);
    StringGrid1Click();
    openOver(this);
}

void LessonEditor::uzgartirish(int dars) {
    const Texts& tx = school_.tx();
    const DarsLoyihasi l = darsLoyihasi(school_, dars);
    taxrir_ = 1;
    joriydars_ = dars;
    formShow();
    Edit1->setText(q(l.sinfMaydoni));
    if (sinfTanlagich_) {
        sinfTanlagich_->toldirish();
        sinfTanlagich_->tozalash();
        sinfTanlagich_->tanla(l.sinfMaydoni);
    }
    // A word no edition writes shows as no rule; the save keeps it unless the user picks another.
    ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findText(q(l.juftligi))));
    CheckBox1->setChecked(l.birvaqtda);
    StringGrid1->setRowCount(0);
    for (auto& x : xonatanlov_) x.nomlar.clear();
    for (std::size_t g = 0; g < l.guruhlar.size(); ++g) {
        const GuruhLoyihasi& r = l.guruhlar[g];
        xonatanlov_[g].nomlar = r.xonalar;
        qatorQushish({QStringLiteral(" %1").arg(g + 1), q(r.fan), q(r.ustoz),
                      r.xonalar.empty() ? q(tx.lessonEditor.qulda) : q(xonatanlov_[g].matn()), q(r.taqiqfan),
                      q(r.urni), r.daftar ? QStringLiteral("+") : q(tx.words.chiziq)});
    }
    if (StringGrid1->rowCount() == 0) {
        const QString chiziq = q(tx.words.chiziq);
        qatorQushish({QStringLiteral("1"), chiziq, chiziq, q(tx.lessonEditor.qulda), chiziq, chiziq, chiziq});
    }
    CheckBox1->setEnabled(StringGrid1->rowCount() >= 2);
    ComboBox2->setCurrentIndex(l.soatBandi);
    guruhlarniUlchash();
    {
        const QSignalBlocker quiet(StringGrid1);
        StringGrid1->setCurrentCell(0, 0);
    }
    StringGrid1Click();
    Edit3->setText(QString::number(StringGrid1->rowCount()));
    Panel3->setText(q(tx.lessonEditor.xossalari));
    Button3->setEnabled(false);
    openOver(this);
}

void LessonEditor::sinflarniOchish() {
    if (sinfTanlagich_) sinfTanlagich_->ochish(taxrir_ == 1);
}

void LessonEditor::sinflarTanlandi(const QString& matn, bool ok) {
    Edit1->setText(matn);
    if (!ok) return;
    if (taxrir_ == 0) Button3->setEnabled(true);
    Button4->setEnabled(true);
}

void LessonEditor::xonalarniOchish() {
    if (!xonaTanlagich_) return;
    xonaKutilmoqda_ = true;
    xonaTanlagich_->ochish(xonatanlov_[static_cast<std::size_t>(joriyQator())].nomlar);
}

// ---- The group grid ------------------------------------------------------------------

int LessonEditor::joriyQator() const {
    const int r = StringGrid1->currentRow();
    return r >= 0 && r < StringGrid1->rowCount() ? r : 0;
}

QString LessonEditor::katak(int row, int column) const { return katakMatni(StringGrid1, column, row); }

void LessonEditor::katakYoz(int row, int column, const QString& text) {
    katakniYoz(StringGrid1, column, row, text);
    if (column != xonalar) return;
    if (QTableWidgetItem* item = StringGrid1->item(row, column)) item->setToolTip(text);
    xonaUstuniniMoslash();
}

void LessonEditor::xonaMaydoni(const QString& text) {
    Edit2->setText(text);
    Edit2->setCursorPosition(0);  // the first room shows, not the end of the list
    Edit2->setToolTip(text);
    xonaUstuniniMoslash();
}

void LessonEditor::xonaUstuniniMoslash() {
    // A group may have many rooms, and the user reads them all: the rooms column, and the
    // field with its button under it, take the longest list shown, and give the width back
    // when the lists get shorter.
    auto* guruh = GroupBox1 ? qobject_cast<QGridLayout*>(GroupBox1->layout()) : nullptr;
    if (!guruh || !Edit2 || !SpeedButton2) return;
    // What the table itself asks for the column's cells, its grid line included.
    int kerak = std::max(xonaUstuniAsosi_, static_cast<QAbstractItemView*>(StringGrid1)->sizeHintForColumn(xonalar));
    QStyleOptionFrame o;
    o.initFrom(Edit2);
    o.lineWidth = Edit2->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, Edit2);
    o.rect = QRect(0, 0, 1000, Edit2->height());
    const int chetlari = 1000 - Edit2->style()->subElementRect(QStyle::SE_LineEditContents, &o, Edit2).width();
    const QMargins m = Edit2->textMargins();
    // The line edit keeps a small margin either side of its text.
    const int maydonga = Edit2->fontMetrics().horizontalAdvance(Edit2->text()) + 4 + chetlari + m.left() + m.right() + 1;
    kerak = std::max(kerak, maydonga + SpeedButton2->sizeHint().width());
    if (kerak == StringGrid1->columnWidth(xonalar)) return;
    StringGrid1->setColumnWidth(xonalar, kerak);
    guruh->setColumnMinimumWidth(xonalar, kerak);
    int jami = 2 * StringGrid1->frameWidth();
    for (int c = 0; c < ustunlar; ++c) jami += StringGrid1->columnWidth(c);
    StringGrid1->setFixedWidth(jami);
    if (layout()) layout()->activate();
}

void LessonEditor::qatorQushish(const QStringList& kataklar) {
    const int r = StringGrid1->rowCount();
    StringGrid1->insertRow(r);
    for (int c = 0; c < ustunlar; ++c) katakYoz(r, c, c < kataklar.size() ? kataklar[c] : QString());
    buyash();
}

void LessonEditor::guruhlarniUlchash() {
    // One row is 25 pixels; every further group adds 21 to the grid and so to the window.
    StringGrid1->setFixedHeight(4 + qatorBalandligi * StringGrid1->rowCount());
    Edit3->setText(QString::number(StringGrid1->rowCount()));
}

void LessonEditor::buyash() {
    const int joriy = StringGrid1->currentRow();
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < ustunlar; ++c)
            if (QTableWidgetItem* item = StringGrid1->item(r, c)) {
                item->setBackground(r == joriy ? osmonRang : QColor(Qt::white));
                item->setForeground(Qt::black);
            }
}

void LessonEditor::StringGrid1Click() {
    const int r = joriyQator();
    CheckBox2->setChecked(!katak(r, daftar).isEmpty() && katak(r, daftar) != q(school_.tx().words.chiziq));
    tanla(ComboBox6, katak(r, taqiq));
    tanla(ComboBox5, katak(r, urin));
    tanla(ComboBox4, katak(r, ustoz));
    tanla(ComboBox3, katak(r, fan));
    xonaMaydoni(katak(r, xonalar));
    buyash();
}

void LessonEditor::UpDown1Click(bool yuqori) {
    const Texts& tx = school_.tx();
    const QString chiziq = q(tx.words.chiziq);
    const int n = StringGrid1->rowCount();
    if (yuqori && n < maxGuruh) {
        qatorQushish({QString(), chiziq, chiziq, q(tx.lessonEditor.qulda), chiziq, chiziq, chiziq});
        for (int r = 0; r <= n; ++r) katakYoz(r, raqam, QStringLiteral(" %1").arg(r + 1));
        xonatanlov_[static_cast<std::size_t>(n)].nomlar.clear();
        CheckBox1->setEnabled(true);
        if (n + 1 == 2) CheckBox1->setChecked(true);
        if (CheckBox1->isChecked())
            for (int r = 1; r <= n; ++r) {
                katakYoz(r, taqiq, katak(0, taqiq));
                katakYoz(r, urin, katak(0, urin));
            }
    } else if (!yuqori && n > 1) {
        xonatanlov_[static_cast<std::size_t>(n - 1)].nomlar.clear();
        StringGrid1->removeRow(n - 1);
        CheckBox1->setEnabled(n - 1 > 1);
        if (n - 1 == 1) CheckBox1->setChecked(false);
    } else {
        return;
    }
    guruhlarniUlchash();
    {
        const QSignalBlocker quiet(StringGrid1);
        StringGrid1->setCurrentCell(StringGrid1->rowCount() - 1, 0);
    }
    StringGrid1Click();
    tugmalarniYoq();
}

// ---- Choices of the current group ----------------------------------------------------

void LessonEditor::ustozlarTartibiniOl() {
    // The teacher refill writes "-" and then the teachers in the lists page's row order.
    ustozTartibi_.clear();
    for (int i = 1; i < ComboBox4->count(); ++i) ustozTartibi_ << ComboBox4->itemText(i);
}

void LessonEditor::ustozlarniQaytar() {
    if (!ustozlarQurildi_) return;
    ruyxatniTuldirish(ComboBox4, q(school_.tx().words.chiziq), ustozTartibi_, false, 0);
    ustozlarQurildi_ = false;
}

void LessonEditor::ComboBox3Change() {
    const Texts& tx = school_.tx();
    const QString fanNomi = ComboBox3->currentText();
    if (!vakantBormi(school_)) {
        emit vakantKerak();
        // The refill that followed wrote the teachers in their row order again.
        if (vakantBormi(school_)) {
            ustozlarQurildi_ = false;
            ustozlarTartibiniOl();
        }
    }
    std::vector<std::string> tartib;
    for (const QString& n : ustozTartibi_) tartib.push_back(s(n));
    QStringList ruyxat;
    for (const std::string& n : fanUstozlari(school_, s(fanNomi), tartib)) ruyxat << q(n);
    ruyxatniTuldirish(ComboBox4, {}, ruyxat, false, 0);
    ustozlarQurildi_ = true;

    const int r = joriyQator();
    katakYoz(r, fan, fanNomi);
    ComboBox4Change();

    if (sinfTanlagich_) {
        const std::vector<std::string> sinflar = sinfTanlagich_->tanlanganlar();
        if (!sinflar.empty()) {
            const int band = rejaSoatBandi(school_, sinflar.back(), s(fanNomi));
            ComboBox2->setCurrentIndex(band);
            // The vacancy teacher under the name it has, which may be the other edition's.
            const ustoztype* vakant = ustozi(school_, vakantUstoz(school_));
            if (band != 0 && vakant && ComboBox4->currentText() == q(tx.words.chiziq)) {
                if (const int v = ComboBox4->findText(q(vakant->familiya)); v >= 0) {
                    ComboBox4->setCurrentIndex(v);
                    katakYoz(r, ustoz, q(vakant->familiya));
                }
            }
        }
    }
    tugmalarniYoq();
}

void LessonEditor::ComboBox4Change() {
    const Texts& tx = school_.tx();
    const int r = joriyQator();
    const QString nomi = ComboBox4->currentText();
    katakYoz(r, ustoz, nomi);
    xone& x = xonatanlov_[static_cast<std::size_t>(r)];
    const std::string xona = ustozXonasi(school_, s(nomi));
    if (!xona.empty()) {
        xonaMaydoni(q(xona));
        x.nomlar = {xona};
    } else if (nomi == q(tx.words.chiziq) || ustozNomidan(school_, s(nomi)) != 0) {
        xonaMaydoni(q(tx.lessonEditor.qulda));
        x.nomlar.clear();
    }
    katakYoz(r, xonalar, Edit2->text());
    tugmalarniYoq();
}

void LessonEditor::ComboBox5Change() {
    const bool hammasi = CheckBox1->isChecked();
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        if (hammasi || r == joriyQator()) katakYoz(r, urin, ComboBox5->currentText());
    tugmalarniYoq();
}

void LessonEditor::ComboBox6Change() {
    const bool hammasi = CheckBox1->isChecked();
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        if (hammasi || r == joriyQator()) katakYoz(r, taqiq, ComboBox6->currentText());
    tugmalarniYoq();
}

void LessonEditor::CheckBox1Click() {
    if (CheckBox1->isChecked())
        for (int r = 1; r < StringGrid1->rowCount(); ++r) {
            katakYoz(r, taqiq, katak(0, taqiq));
            katakYoz(r, urin, katak(0, urin));
        }
    tugmalarniYoq();
}

void LessonEditor::CheckBox2Click() {
    katakYoz(joriyQator(), daftar, CheckBox2->isChecked() ? QStringLiteral("+") : q(school_.tx().words.chiziq));
    tugmalarniYoq();
}

void LessonEditor::tugmalarniYoq() {
    if (taxrir_ == 0) Button3->setEnabled(true);
    Button4->setEnabled(true);
}

// ---- Saving and closing --------------------------------------------------------------

DarsLoyihasi LessonEditor::loyiha() const {
    DarsLoyihasi l;
    l.sinfMaydoni = s(Edit1->text());
    if (sinfTanlagich_) l.sinflar = sinfTanlagich_->tanlanganlar();
    l.juftligi = s(ComboBox1->currentText());
    l.soatBandi = std::max(0, ComboBox2->currentIndex());
    l.birvaqtda = CheckBox1->isChecked();
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        GuruhLoyihasi g;
        g.fan = s(katak(r, fan));
        g.ustoz = s(katak(r, ustoz));
        g.xonalar = xonatanlov_[static_cast<std::size_t>(r)].nomlar;
        g.taqiqfan = s(katak(r, taqiq));
        g.urni = s(katak(r, urin));
        g.daftar = katak(r, daftar) == QStringLiteral("+");
        l.guruhlar.push_back(g);
    }
    return l;
}

bool LessonEditor::Button6Click() {
    const DarsLoyihasi l = loyiha();
    const int dars = taxrir_ == 1 ? joriydars_ : 0;
    auto rad = [this](const std::string& matn) {
        platform_.sounds.beep();
        main_.showMessage(matn, DialogKind::warning, mbOK, {school_.tx().shell.tugmaOk});
        return false;
    };
    if (const std::string m = saqlashRadi(school_, l, dars); !m.empty()) return rad(m);
    // A change takes the lesson out of the timetable: the user sees what goes, locks included.
    if (const DarsOlinishi o = darsOlinishi(school_, l, dars); !o.bush()) {
        platform_.sounds.beep();
        if (!tasdiq_) return false;
        const DarsLoyihasi eski = darsLoyihasi(school_, dars);
        tasdiq_->darsSarlavhasi(q(eski.sinfMaydoni) + (eski.guruhlar.empty() ? QString() : ", " + q(eski.guruhlar.front().fan)));
        tasdiq_->ruyxat(o.qatorlar);
        if (!tasdiq_->tasdiqlash()) return false;
    }
    const DarsSaqlash n = darsniSaqlash(school_, l, dars);
    if (!n.rad.empty()) return rad(n.rad);
    emit darslarOzgardi();
    return true;
}

void LessonEditor::Button3Click() {
    if (!Button6Click()) return;
    platform_.sounds.play(Sound::tushdi);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
}

void LessonEditor::Button4Click() {
    if (!Button6Click()) return;
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    reject();
    platform_.sounds.play(Sound::tushdi);
}

void LessonEditor::Button5Click() {
    reject();
    platform_.sounds.play(Sound::ciqish);
}

void LessonEditor::tozalash() {
    const Texts& tx = school_.tx();
    const QString chiziq = q(tx.words.chiziq);
    StringGrid1->setRowCount(0);
    qatorQushish({QStringLiteral("1"), chiziq, chiziq, q(tx.lessonEditor.qulda), chiziq, chiziq, chiziq});
    {
        const QSignalBlocker quiet(StringGrid1);
        StringGrid1->setCurrentCell(0, 0);
    }
    guruhlarniUlchash();
    buyash();
    for (QComboBox* c : {ComboBox1, ComboBox6, ComboBox5}) c->setCurrentIndex(0);
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    CheckBox2->setChecked(false);
    for (auto& x : xonatanlov_) x.nomlar.clear();
    xonaMaydoni(q(tx.lessonEditor.qulda));
    if (sinfTanlagich_) {
        sinfTanlagich_->tozalash();
        sinfTanlagich_->hide();
    }
    if (xonaTanlagich_ && xonaKutilmoqda_) xonaTanlagich_->hide();
    Edit1->clear();
    Button3->setVisible(true);
    taxrir_ = 0;
    joriydars_ = 0;
    ustozlarniQaytar();
}

void LessonEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    ComboBox3->setFocus();
}

void LessonEditor::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) tozalash();
}

void LessonEditor::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.fillRect(rect(), osmonRang);
    p.setPen(QPen(QColor(Qt::blue), 4));
    p.drawRect(rect().adjusted(2, 2, -2, -2));
}

bool LessonEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 || watched == Edit2) {
        bool ochilsin = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            ochilsin = k != Qt::Key_Tab && k != Qt::Key_Backtab && k != Qt::Key_Return && k != Qt::Key_Enter &&
                       k != Qt::Key_Escape && !static_cast<QKeyEvent*>(event)->text().isEmpty();
        }
        if (ochilsin) {
            watched == Edit1 ? sinflarniOchish() : xonalarniOchish();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
