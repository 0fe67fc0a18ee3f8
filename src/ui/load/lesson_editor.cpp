/*
 * A frameless dialog for adding a lesson or changing one, with a class field, a pairing rule, a
 * group count, a group grid and an hours band. The grid holds one row of text cells per group. The
 * controls under its columns show the current row and write back into it, while groupRooms_ keeps
 * each group's room names separately. draft() turns the cells and room lists into a DarsLoyihasi,
 * which save() checks and stores. setPickers() must run before class or room picking has any
 * effect; openToAdd() or openToChange() set the mode, and a hide from code clears the form and may
 * remove a vacancy teacher added meanwhile.
 */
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
#include <utility>

#include "engine/grid/cells.h"
#include "engine/lists/deletion.h"
#include "engine/load/hour_texts.h"
#include "engine/load/lesson_editor_lists.h"
#include "engine/load/name_lookup.h"
#include "engine/school/edition_words.h"
#include "engine/school/school.h"
#include "ui/load/lesson_class_picker.h"
#include "ui/load/room_picker.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/frame_controls.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/pick_lists.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

namespace {

// Widths of the group grid's columns; the editing controls under it share them.
constexpr std::array<int, LessonEditor::ustunlar> kengliklar = {20, 121, 126, 137, 115, 95, 24};
// Row height in pixels; it is the grid's default row size, and sizeGroupGrid() builds the grid
// height from it.
constexpr int qatorBalandligi = 21;
// Used for the current group's row and, in paintEvent, for the whole window background.
const QColor osmonRang(166, 202, 240);  // the current group row

// The fields are read-only: they change only through the pickers and the code, and eventFilter
// turns typing or clicking in the classes and rooms fields into opening a picker.
QLineEdit* maydon(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

// The tool buttons never take keyboard focus, so clicking one leaves focus where it was.
QToolButton* tugma(QWidget* parent, const char* name, const QString& text, const QString& hint = {}) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Selects the item whose text matches; otherwise the first item, or none on an empty combo. For
// example, a cell holding a subject missing from the list selects index 0.
void tanla(QComboBox* c, const QString& matn) {
    const int i = c->findText(matn);
    c->setCurrentIndex(i >= 0 ? i : (c->count() > 0 ? 0 : -1));
}

}  // namespace

// Widgets are built top to bottom; the grid's column widths are settled before the captions and
// controls under it, because the layout columns copy them.
LessonEditor::LessonEditor(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form7");
    setWindowFlag(Qt::FramelessWindowHint);
    const Texts& tx = school.tx();
    const LessonEditorTexts& t = tx.lessonEditor;
    const QString chiziq = q(tx.words.chiziq);
    setWindowTitle(q(t.sarlavha));

    auto* dragIcon = new QLabel(this);
    dragIcon->setObjectName("Image1");
    dragIcon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    titleLabel = new QLabel(q(t.qushish), this);
    titleLabel->setObjectName("Panel3");
    QFont qalin = titleLabel->font();
    qalin.setBold(true);
    titleLabel->setFont(qalin);
    QToolButton* titleCloseButton = tugma(this, "SpeedButton3", QStringLiteral("x"), q(t.oynaniYopish));
    titleCloseButton->setIcon(windowCloseIcon());
    moveWindowByPressing(dragIcon);
    moveWindowByPressing(titleLabel);
    auto* sarlavha = new QHBoxLayout;
    sarlavha->addWidget(dragIcon);
    sarlavha->addWidget(titleLabel, 1);
    sarlavha->addWidget(titleCloseButton);

    auto* bodyFrame = new QFrame(this);
    bodyFrame->setObjectName("TabControl1");
    bodyFrame->setFrameShape(QFrame::StyledPanel);
    bodyFrame->setAutoFillBackground(true);

    classesEdit = maydon(bodyFrame, "Edit1");
    QToolButton* pickClassesButton = tugma(bodyFrame, "SpeedButton1", QStringLiteral("..."), q(t.sinflarIzoh));
    pairingCombo = comboBox(bodyFrame, "ComboBox1");
    // The order matters: index 0 is the "no rule" item that openToChange falls back to when a
    // saved word is not listed.
    pairingCombo->addItems({chiziq, q(tx.words.ha), q(tx.words.yuq), q(tx.words.agar)});
    groupCountEdit = maydon(bodyFrame, "Edit3");
    groupCountEdit->setText(QStringLiteral("1"));
    // Wide enough for two digits plus 14 pixels of frame and padding.
    groupCountEdit->setFixedWidth(groupCountEdit->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 14);
    auto* groupCountArrows = new QWidget(bodyFrame);
    groupCountArrows->setObjectName("UpDown1");
    QToolButton* moreGroupsButton = tugma(groupCountArrows, "UpDown1Up", {});
    moreGroupsButton->setArrowType(Qt::UpArrow);
    QToolButton* fewerGroupsButton = tugma(groupCountArrows, "UpDown1Down", {});
    fewerGroupsButton->setArrowType(Qt::DownArrow);
    auto* strelkalar = new QVBoxLayout(groupCountArrows);
    strelkalar->setContentsMargins(0, 0, 0, 0);
    strelkalar->setSpacing(0);
    for (QToolButton* b : {moreGroupsButton, fewerGroupsButton}) {
        b->setFixedSize(16, 11);
        strelkalar->addWidget(b);
    }
    simultaneousCheck = new QCheckBox(q(t.birvaqtda), bodyFrame);
    simultaneousCheck->setObjectName("CheckBox1");
    // Stays disabled until there are at least two groups; changeGroupCount and openToChange enable
    // it.
    simultaneousCheck->setEnabled(false);

    groupsBox = new QGroupBox(bodyFrame);
    groupsBox->setObjectName("GroupBox1");
    // The headers are hidden; the captions in the layout row beneath the grid stand in for them.
    groupGrid = new QTableWidget(0, ustunlar, groupsBox);
    groupGrid->setObjectName("StringGrid1");
    groupGrid->horizontalHeader()->hide();
    groupGrid->verticalHeader()->hide();
    groupGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    groupGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    groupGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    groupGrid->setSelectionMode(QAbstractItemView::NoSelection);
    groupGrid->verticalHeader()->setDefaultSectionSize(qatorBalandligi);
    // The widths of the program, widened where this edition's font or texts need more:
    // a column takes its caption, and the rooms column the no-room text beside its button.
    const std::array<std::string, ustunlar> yorliqlar = {"", t.fanYorligi, t.ustozYorligi, t.xonaYorligi,
                                                         t.taqiqYorligi, t.urinYorligi, t.daftar};
    const QFontMetrics fm = groupGrid->fontMetrics();
    for (int c = 0; c < ustunlar; ++c) {
        // A column takes the wider of its set width and its caption plus 12: a 121-pixel column
        // whose caption measures 130 becomes 142.
        int w = std::max(kengliklar[static_cast<std::size_t>(c)], fm.horizontalAdvance(q(yorliqlar[static_cast<std::size_t>(c)])) + 12);
        // The rooms column must also fit the no-room text beside its 28-pixel button.
        if (c == xonalar) w = std::max(w, fm.horizontalAdvance(q(t.qulda)) + 12 + 28);
        ustunkengligi(groupGrid, c, w);
    }
    // The widened rooms width is the floor fitRoomsColumn never shrinks below.
    roomsColumnBase_ = groupGrid->columnWidth(xonalar);
    // With scroll bars off, the grid is sized to its columns plus its frame on both sides: the set
    // widths sum to 638, so a 1-pixel frame gives 640.
    int jami = 2 * groupGrid->frameWidth();
    for (int c = 0; c < ustunlar; ++c) jami += groupGrid->columnWidth(c);
    groupGrid->setFixedWidth(jami);

    subjectCombo = comboBox(groupsBox, "ComboBox3");
    teacherCombo = comboBox(groupsBox, "ComboBox4");
    roomsEdit = maydon(groupsBox, "Edit2");
    // A new group starts with the no-room text until a teacher or the room picker gives rooms.
    roomsEdit->setText(q(t.qulda));
    pickRoomsButton = tugma(groupsBox, "SpeedButton2", QStringLiteral("..."), q(t.sinflarIzoh));
    forbiddenNeighbourCombo = comboBox(groupsBox, "ComboBox6");
    positionCombo = comboBox(groupsBox, "ComboBox5");
    positionCombo->addItems({chiziq, q(tx.words.birinchi), q(tx.words.oxirgi)});
    notebookCheck = new QCheckBox(groupsBox);
    notebookCheck->setObjectName("CheckBox2");
    notebookCheck->setToolTip(q(t.daftarIzoh));
    // The subject and teacher refills fill these; until then they offer "-" alone.
    for (QComboBox* c : {subjectCombo, teacherCombo, forbiddenNeighbourCombo}) c->addItem(chiziq);

    // The editing controls stand under the grid columns they write.
    auto* xonaQatori = new QHBoxLayout;
    xonaQatori->setSpacing(0);
    xonaQatori->addWidget(roomsEdit, 1);
    xonaQatori->addWidget(pickRoomsButton);
    // Row 0 holds the grid across every column, row 1 the captions, row 2 the editing controls.
    auto* guruh = new QGridLayout(groupsBox);
    guruh->setHorizontalSpacing(0);
    guruh->addWidget(groupGrid, 0, 0, 1, ustunlar);
    // Column 0 is the group number and gets no caption or control.
    for (int c = 1; c < ustunlar; ++c) {
        auto* l = new QLabel(q(yorliqlar[static_cast<std::size_t>(c)]), groupsBox);
        l->setObjectName(QStringLiteral("Label%1").arg(c + 10));
        if (c == daftar) l->setToolTip(q(t.daftarIzoh));
        guruh->addWidget(l, 1, c);
    }
    guruh->addWidget(subjectCombo, 2, fan);
    guruh->addWidget(teacherCombo, 2, ustoz);
    guruh->addLayout(xonaQatori, 2, xonalar);
    guruh->addWidget(forbiddenNeighbourCombo, 2, taqiq);
    guruh->addWidget(positionCombo, 2, urin);
    guruh->addWidget(notebookCheck, 2, daftar, Qt::AlignCenter);
    // Each layout column is at least as wide as its grid column, which keeps the controls under
    // the cells they edit.
    for (int c = 0; c < ustunlar; ++c) guruh->setColumnMinimumWidth(c, groupGrid->columnWidth(c));
    // With the Ignored policy a long item does not widen the combos; the column minimum alone
    // decides their width.
    for (QWidget* w : std::initializer_list<QWidget*>{subjectCombo, teacherCombo, forbiddenNeighbourCombo, positionCombo}) {
        w->setMinimumWidth(40);
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    roomsEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    hoursCombo = comboBox(bodyFrame, "ComboBox2");
    // The item index is the hours band draft() stores as soatBandi.
    for (int i = 0; i < soatBandlari; ++i) hoursCombo->addItem(q(darsSoatBandi(i)));
    // Lists every band at once, without scrolling.
    hoursCombo->setMaxVisibleItems(soatBandlari);

    auto* yuqoriQator = new QHBoxLayout;
    yuqoriQator->addWidget(new QLabel(q(t.sinflarYorligi), bodyFrame));
    auto* sinfQatori = new QHBoxLayout;
    sinfQatori->setSpacing(0);
    sinfQatori->addWidget(classesEdit, 1);
    sinfQatori->addWidget(pickClassesButton);
    yuqoriQator->addLayout(sinfQatori, 3);
    yuqoriQator->addSpacing(12);
    yuqoriQator->addWidget(new QLabel(q(t.juftlikYorligi), bodyFrame));
    yuqoriQator->addWidget(pairingCombo, 1);
    yuqoriQator->addSpacing(12);
    yuqoriQator->addWidget(new QLabel(q(t.guruhlarYorligi), bodyFrame));
    yuqoriQator->addWidget(groupCountEdit);
    yuqoriQator->addWidget(groupCountArrows);
    auto* ikkinchi = new QHBoxLayout;
    ikkinchi->addStretch(1);
    ikkinchi->addWidget(simultaneousCheck);
    auto* pastki = new QHBoxLayout;
    pastki->addWidget(new QLabel(q(t.soatYorligi), bodyFrame));
    pastki->addWidget(hoursCombo);
    pastki->addStretch(1);
    pastki->addWidget(new QLabel(q(t.daftarEslatma), bodyFrame));
    auto* ichki = new QVBoxLayout(bodyFrame);
    ichki->addLayout(yuqoriQator);
    ichki->addLayout(ikkinchi);
    ichki->addWidget(groupsBox);
    ichki->addLayout(pastki);

    saveAndCopyButton = new QPushButton(q(t.saqlashNusxalash), this);
    saveAndCopyButton->setObjectName("Button3");
    // Enter saves and copies; the other buttons are kept from taking over as default.
    saveAndCopyButton->setDefault(true);
    saveAndCloseButton = new QPushButton(q(t.saqlashYopish), this);
    saveAndCloseButton->setObjectName("Button4");
    saveAndCloseButton->setAutoDefault(false);
    exitButton = new QPushButton(q(t.chiqish), this);
    exitButton->setObjectName("Button5");
    exitButton->setAutoDefault(false);
    // Both save buttons wait for a change or an opening that enables them.
    saveAndCopyButton->setEnabled(false);
    saveAndCloseButton->setEnabled(false);
    auto* tugmalar = new QHBoxLayout;
    tugmalar->addStretch(1);
    tugmalar->addWidget(saveAndCopyButton);
    tugmalar->addWidget(saveAndCloseButton);
    tugmalar->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addLayout(sarlavha);
    layout->addWidget(bodyFrame);
    layout->addLayout(tugmalar);
    // The window follows the layout's size, so fixing the grid's width or height resizes the whole
    // dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* e : {classesEdit, roomsEdit, groupCountEdit}) hujjatMatniQoidasi(e, tx.document);
    // Lets eventFilter open the class or room picker from a click or keystroke in these fields.
    for (QWidget* w : std::initializer_list<QWidget*>{classesEdit, roomsEdit}) w->installEventFilter(this);

    // The form starts with one blank group. The current cell is set before any signal is
    // connected, so nothing reacts to it yet.
    addGroupRow({QStringLiteral("1"), chiziq, chiziq, q(t.qulda), chiziq, chiziq, chiziq});
    groupGrid->setCurrentCell(0, 0);
    sizeGroupGrid();

    // activated is sent only for the user's own choices, so the refills and the tanla calls in
    // showCurrentGroup do not write into the grid.
    connect(subjectCombo, &QComboBox::activated, this, [this] { subjectChosen(); });
    connect(teacherCombo, &QComboBox::activated, this, [this] { teacherChosen(); });
    connect(positionCombo, &QComboBox::activated, this, [this] { positionChosen(); });
    connect(forbiddenNeighbourCombo, &QComboBox::activated, this, [this] { forbiddenNeighbourChosen(); });
    connect(pairingCombo, &QComboBox::activated, this, [this] { enableSaving(); });
    connect(hoursCombo, &QComboBox::activated, this, [this] { enableSaving(); });
    connect(simultaneousCheck, &QCheckBox::clicked, this, [this] { simultaneousToggled(); });
    connect(notebookCheck, &QCheckBox::clicked, this, [this] { notebookToggled(); });
    connect(moreGroupsButton, &QToolButton::clicked, this, [this] { changeGroupCount(true); });
    connect(fewerGroupsButton, &QToolButton::clicked, this, [this] { changeGroupCount(false); });
    // Moving within the same row does not reload the controls; only a change of row does.
    connect(groupGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int oldRow, int) {
        if (row >= 0 && row != oldRow) showCurrentGroup();
    });
    // A click on the row that is already current reloads its values into the controls as well.
    connect(groupGrid, &QTableWidget::cellClicked, this, [this] { showCurrentGroup(); });
    connect(pickClassesButton, &QToolButton::clicked, this, &LessonEditor::openClassPicker);
    connect(pickRoomsButton, &QToolButton::clicked, this, &LessonEditor::openRoomPicker);
    connect(saveAndCopyButton, &QPushButton::clicked, this, &LessonEditor::saveAndCopy);
    connect(saveAndCloseButton, &QPushButton::clicked, this, &LessonEditor::saveAndClose);
    connect(exitButton, &QPushButton::clicked, this, &LessonEditor::closeWithoutSaving);
    connect(titleCloseButton, &QToolButton::clicked, this, &LessonEditor::closeWithoutSaving);
}

// Connects the pickers' signals to this editor; with a null picker its kind of picking does
// nothing here.
void LessonEditor::setPickers(LessonClassPicker* sinflar, RoomPicker* xonalar) {
    classPicker_ = sinflar;
    roomPicker_ = xonalar;
    if (sinflar) connect(sinflar, &LessonClassPicker::fieldChosen, this, &LessonEditor::classesPicked);
    if (!xonalar) return;
    // While this editor waits on the room picker, the list it reports replaces the current group's
    // room names.
    connect(xonalar, &RoomPicker::roomsChanged, this, [this](const QStringList& nomlar) {
        // Room picker signals arriving while this editor has not opened it are ignored.
        if (!roomPickerWaits_) return;
        xone& x = groupRooms_[static_cast<std::size_t>(currentGroup())];
        x.nomlar.clear();
        for (const QString& n : nomlar) x.nomlar.push_back(s(n));
    });
    connect(xonalar, &RoomPicker::textChosen, this, [this](const QString& matn) {
        if (roomPickerWaits_) showRooms(matn);
    });
    // On close, the field's text becomes the current group's rooms cell and saving is enabled; the
    // flag is cleared so later signals are ignored.
    connect(xonalar, &RoomPicker::closed, this, [this] {
        if (!roomPickerWaits_) return;
        roomPickerWaits_ = false;
        writeCell(currentGroup(), LessonEditor::xonalar, roomsEdit->text());
        enableSaving();
    });
}

// ---- The pick lists ------------------------------------------------------------------

void LessonEditor::setSubjects(const QStringList& names) {
    // Subjects fill both the subject chooser and the forbidden-neighbour chooser, each after "-".
    const QString chiziq = q(school_.tx().words.chiziq);
    ruyxatniTuldirish(subjectCombo, chiziq, names, false, -1);
    ruyxatniTuldirish(forbiddenNeighbourCombo, chiziq, names, false, -1);
}

void LessonEditor::setTeachers(const QStringList& names) {
    ruyxatniTuldirish(teacherCombo, q(school_.tx().words.chiziq), names, false, -1);
}

// Signals are blocked so the reset writes nothing into the grid; when no "-" item exists the
// choice stays as it is.
void LessonEditor::resetForbiddenNeighbour() {
    const QSignalBlocker quiet(forbiddenNeighbourCombo);
    const int i = forbiddenNeighbourCombo->findText(QStringLiteral("-"), Qt::MatchExactly);
    if (i >= 0) forbiddenNeighbourCombo->setCurrentIndex(i);
}

// ---- Opening -------------------------------------------------------------------------

void LessonEditor::fitColumnsToNames() {
    // A subject or teacher name longer than its column widens the column, and the chooser
    // under it, so that it shows whole in both.
    auto* guruh = qobject_cast<QGridLayout*>(groupsBox->layout());
    // The wanted width comes from the widest item text, run through the style's combo sizing. If a
    // 150-pixel name gives 170 and the column is 126, the column and the layout column both become
    // 170. Columns only widen here.
    bool kengaydi = false;
    for (const auto& [ustun, tanlov] : {std::pair{int(fan), subjectCombo}, {int(ustoz), teacherCombo}, {int(taqiq), forbiddenNeighbourCombo}}) {
        int matn = 0;
        for (int i = 0; i < tanlov->count(); ++i) matn = std::max(matn, tanlov->fontMetrics().horizontalAdvance(tanlov->itemText(i)));
        QStyleOptionComboBox o;
        o.initFrom(tanlov);
        const int kerak = tanlov->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(matn, tanlov->height()), tanlov).width();
        if (kerak <= groupGrid->columnWidth(ustun)) continue;
        groupGrid->setColumnWidth(ustun, kerak);
        if (guruh) guruh->setColumnMinimumWidth(ustun, kerak);
        kengaydi = true;
    }
    // Only after a widening are the grid width recomputed and the window grown, never made
    // narrower than it was.
    if (!kengaydi) return;
    int jami = 2 * groupGrid->frameWidth();
    for (int c = 0; c < ustunlar; ++c) jami += groupGrid->columnWidth(c);
    groupGrid->setFixedWidth(jami);
    layout()->activate();
    resize(std::max(width(), minimumSizeHint().width()), height());
}

// Resets the choosers to their first item; save-and-copy shows only when adding. The teacher order
// is taken only while the teacher chooser still holds the full list.
void LessonEditor::prepareToOpen() {
    fitColumnsToNames();
    for (QComboBox* c : {hoursCombo, subjectCombo, teacherCombo, positionCombo, forbiddenNeighbourCombo}) c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    saveAndCopyButton->setVisible(mode_ == EditorMode::adding);
    if (mode_ == EditorMode::changingOne) saveAndCopyButton->setEnabled(false);
    if (!teachersRebuilt_) rememberTeacherOrder();
}

// lesson_ 0 marks a new lesson; save() passes 0 in adding mode. The class named is preselected
// when the picker has it, and only then does it fill the field.
void LessonEditor::openToAdd(const QString& className) {
    mode_ = EditorMode::adding;
    lesson_ = 0;
    if (classPicker_) {
        classPicker_->refresh();
        if (classPicker_->choose(s(className))) classesEdit->setText(classPicker_->fieldText());
        classPicker_->hide();
    }
    prepareToOpen();
    titleLabel->setText(q(school_.tx().lessonEditor.qushish));
    // Adding may save at once with the preselected class; saving and closing waits for an edit.
    saveAndCopyButton->setEnabled(true);
    saveAndCloseButton->setEnabled(false);
    showCurrentGroup();
    openOver(this);
}

// prepareToOpen runs first, so its resets to the first item do not overwrite the loaded values.
void LessonEditor::openToChange(int lesson) {
    const Texts& tx = school_.tx();
    const DarsLoyihasi l = darsLoyihasi(school_, lesson);
    mode_ = EditorMode::changingOne;
    lesson_ = lesson;
    prepareToOpen();
    classesEdit->setText(q(l.sinfMaydoni));
    if (classPicker_) {
        classPicker_->refresh();
        // The picker's choice is cleared and then set to the saved class field, so its chosen list
        // holds only that class when the picker finds it.
        classPicker_->clearChoice();
        classPicker_->choose(l.sinfMaydoni);
    }
    // A word no edition writes shows as no rule; the save keeps it unless the user picks another.
    pairingCombo->setCurrentIndex(std::max(0, pairingCombo->findText(q(l.juftligi))));
    simultaneousCheck->setChecked(l.birvaqtda);
    // Every room list is emptied, so a group beyond the saved count carries no rooms from an
    // earlier opening.
    groupGrid->setRowCount(0);
    for (auto& x : groupRooms_) x.nomlar.clear();
    for (std::size_t g = 0; g < l.guruhlar.size(); ++g) {
        const GuruhLoyihasi& r = l.guruhlar[g];
        groupRooms_[g].nomlar = r.xonalar;
        addGroupRow({QStringLiteral(" %1").arg(g + 1), q(r.fan), q(r.ustoz),
                     r.xonalar.empty() ? q(tx.lessonEditor.qulda) : q(groupRooms_[g].matn()), q(r.taqiqfan),
                     q(r.urni), r.daftar ? QStringLiteral("+") : q(tx.words.chiziq)});
    }
    // A lesson saved with no groups still opens with one blank group row.
    if (groupGrid->rowCount() == 0) {
        const QString chiziq = q(tx.words.chiziq);
        addGroupRow({QStringLiteral("1"), chiziq, chiziq, q(tx.lessonEditor.qulda), chiziq, chiziq, chiziq});
    }
    // Working at the same time needs two or more groups.
    simultaneousCheck->setEnabled(groupGrid->rowCount() >= 2);
    hoursCombo->setCurrentIndex(l.soatBandi);
    sizeGroupGrid();
    {
        // Signals are blocked so the controls are filled once, by the explicit call below.
        const QSignalBlocker quiet(groupGrid);
        groupGrid->setCurrentCell(0, 0);
    }
    showCurrentGroup();
    groupCountEdit->setText(QString::number(groupGrid->rowCount()));
    titleLabel->setText(q(tx.lessonEditor.xossalari));
    // In changing mode save-and-copy is hidden and stays disabled.
    saveAndCopyButton->setEnabled(false);
    openOver(this);
}

void LessonEditor::openClassPicker() {
    // When changing, the picker allows exactly one class.
    if (classPicker_) classPicker_->openToPick(mode_ == EditorMode::changingOne);
}

// The field always shows the picked text; saving is enabled only for a pick confirmed with "Ok".
void LessonEditor::classesPicked(const QString& matn, bool ok) {
    classesEdit->setText(matn);
    if (!ok) return;
    if (mode_ == EditorMode::adding) saveAndCopyButton->setEnabled(true);
    saveAndCloseButton->setEnabled(true);
}

// The flag is set before opening so the picker's signals apply to the group that is current now;
// it starts from that group's rooms.
void LessonEditor::openRoomPicker() {
    if (!roomPicker_) return;
    roomPickerWaits_ = true;
    roomPicker_->openToPick(groupRooms_[static_cast<std::size_t>(currentGroup())].nomlar);
}

// ---- The group grid ------------------------------------------------------------------

int LessonEditor::currentGroup() const {
    // Falls back to group 0 when no row is current (-1) or the row is out of range, which keeps
    // groupRooms_ indexing in range.
    const int r = groupGrid->currentRow();
    return r >= 0 && r < groupGrid->rowCount() ? r : 0;
}

// katakMatni and katakniYoz take the column before the row; these wrappers let callers keep the
// row-first order.
QString LessonEditor::cell(int row, int column) const { return katakMatni(groupGrid, column, row); }

// A rooms cell also carries its full text as a tooltip, and every write to it refits the rooms
// column.
void LessonEditor::writeCell(int row, int column, const QString& text) {
    katakniYoz(groupGrid, column, row, text);
    if (column != xonalar) return;
    if (QTableWidgetItem* item = groupGrid->item(row, column)) item->setToolTip(text);
    fitRoomsColumn();
}

void LessonEditor::showRooms(const QString& text) {
    roomsEdit->setText(text);
    // The cursor goes to the start so the first room is the one in view.
    roomsEdit->setCursorPosition(0);  // the first room shows, not the end of the list
    roomsEdit->setToolTip(text);
    fitRoomsColumn();
}

// Sizes the rooms column from the larger of its base width and the table's own hint for the
// column. The field also needs text width + 4 + frame edges + text margins + 1, plus the button:
// 200 pixels of text, 6 of edges and no margins give 211, so 235 with a 24-pixel button. The
// column can shrink back as far as its base.
void LessonEditor::fitRoomsColumn() {
    // A group may have many rooms, and the user reads them all: the rooms column, and the
    // field with its button under it, take the longest list shown, and give the width back
    // when the lists get shorter.
    auto* guruh = groupsBox ? qobject_cast<QGridLayout*>(groupsBox->layout()) : nullptr;
    // Does nothing if the group layout or either rooms control is not there.
    if (!guruh || !roomsEdit || !pickRoomsButton) return;
    // What the table itself asks for the column's cells, its grid line included.
    int kerak = std::max(roomsColumnBase_, static_cast<QAbstractItemView*>(groupGrid)->sizeHintForColumn(xonalar));
    QStyleOptionFrame o;
    o.initFrom(roomsEdit);
    o.lineWidth = roomsEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, roomsEdit);
    o.rect = QRect(0, 0, 1000, roomsEdit->height());
    // The frame edges are measured by laying out a 1000-pixel field and subtracting its content
    // width: 994 gives 6.
    const int chetlari = 1000 - roomsEdit->style()->subElementRect(QStyle::SE_LineEditContents, &o, roomsEdit).width();
    const QMargins m = roomsEdit->textMargins();
    // The line edit keeps a small margin either side of its text.
    const int maydonga = roomsEdit->fontMetrics().horizontalAdvance(roomsEdit->text()) + 4 + chetlari + m.left() + m.right() + 1;
    kerak = std::max(kerak, maydonga + pickRoomsButton->sizeHint().width());
    // An unchanged width needs no relayout.
    if (kerak == groupGrid->columnWidth(xonalar)) return;
    groupGrid->setColumnWidth(xonalar, kerak);
    guruh->setColumnMinimumWidth(xonalar, kerak);
    int jami = 2 * groupGrid->frameWidth();
    for (int c = 0; c < ustunlar; ++c) jami += groupGrid->columnWidth(c);
    groupGrid->setFixedWidth(jami);
    if (layout()) layout()->activate();
}

// Every column gets an item, missing entries as empty text, so paintGroupRows and the tooltip
// writes always find one.
void LessonEditor::addGroupRow(const QStringList& kataklar) {
    const int r = groupGrid->rowCount();
    groupGrid->insertRow(r);
    for (int c = 0; c < ustunlar; ++c) writeCell(r, c, c < kataklar.size() ? kataklar[c] : QString());
    paintGroupRows();
}

// The height is 4 + 21 per row: one group gives 25, three give 67. The group count field is kept
// in step.
void LessonEditor::sizeGroupGrid() {
    // One row is 25 pixels; every further group adds 21 to the grid and so to the window.
    groupGrid->setFixedHeight(4 + qatorBalandligi * groupGrid->rowCount());
    groupCountEdit->setText(QString::number(groupGrid->rowCount()));
}

// The current row is painted sky blue and the others white; with selection off, this colouring is
// the only marking of the current group.
void LessonEditor::paintGroupRows() {
    const int joriy = groupGrid->currentRow();
    for (int r = 0; r < groupGrid->rowCount(); ++r)
        for (int c = 0; c < ustunlar; ++c)
            if (QTableWidgetItem* item = groupGrid->item(r, c)) {
                item->setBackground(r == joriy ? osmonRang : QColor(Qt::white));
                item->setForeground(Qt::black);
            }
}

// Loads the current row into the controls. The notebook box is ticked for any cell text but empty
// or "-"; a cell text not in a chooser selects its first item. The rooms field shows the cell
// text, not groupRooms_.
void LessonEditor::showCurrentGroup() {
    const int r = currentGroup();
    notebookCheck->setChecked(!cell(r, daftar).isEmpty() && cell(r, daftar) != q(school_.tx().words.chiziq));
    tanla(forbiddenNeighbourCombo, cell(r, taqiq));
    tanla(positionCombo, cell(r, urin));
    tanla(teacherCombo, cell(r, ustoz));
    tanla(subjectCombo, cell(r, fan));
    showRooms(cell(r, xonalar));
    paintGroupRows();
}

// Adds a group, up to maxGuruh, or removes the last one, down to one; at either limit nothing
// changes and saving is not enabled.
void LessonEditor::changeGroupCount(bool yuqori) {
    const Texts& tx = school_.tx();
    const QString chiziq = q(tx.words.chiziq);
    const int n = groupGrid->rowCount();
    if (yuqori && n < maxGuruh) {
        addGroupRow({QString(), chiziq, chiziq, q(tx.lessonEditor.qulda), chiziq, chiziq, chiziq});
        // All groups are renumbered " 1" to " n+1" after the new row.
        for (int r = 0; r <= n; ++r) writeCell(r, raqam, QStringLiteral(" %1").arg(r + 1));
        groupRooms_[static_cast<std::size_t>(n)].nomlar.clear();
        simultaneousCheck->setEnabled(true);
        // Going from one group to two ticks the box itself: n = 1 adding gives rows 0 and 1, and
        // row 1 copies row 0's forbidden neighbour and position.
        if (n + 1 == 2) simultaneousCheck->setChecked(true);
        if (simultaneousCheck->isChecked())
            for (int r = 1; r <= n; ++r) {
                writeCell(r, taqiq, cell(0, taqiq));
                writeCell(r, urin, cell(0, urin));
            }
    } else if (!yuqori && n > 1) {
        // The removed group's rooms are cleared so a later group in that slot starts empty.
        groupRooms_[static_cast<std::size_t>(n - 1)].nomlar.clear();
        groupGrid->removeRow(n - 1);
        simultaneousCheck->setEnabled(n - 1 > 1);
        // Back at one group, the box is unticked as well as disabled.
        if (n - 1 == 1) simultaneousCheck->setChecked(false);
    } else {
        return;
    }
    sizeGroupGrid();
    {
        const QSignalBlocker quiet(groupGrid);
        // The last row becomes current without signals, then its values fill the controls.
        groupGrid->setCurrentCell(groupGrid->rowCount() - 1, 0);
    }
    showCurrentGroup();
    enableSaving();
}

// ---- Choices of the current group ----------------------------------------------------

void LessonEditor::rememberTeacherOrder() {
    // The teacher refill writes "-" and then the teachers in the lists page's row order.
    teacherOrder_.clear();
    // Index 0 is the "-" item and is left out.
    for (int i = 1; i < teacherCombo->count(); ++i) teacherOrder_ << teacherCombo->itemText(i);
}

// Brings back the full teacher list only after a subject narrowed it.
void LessonEditor::restoreTeacherOrder() {
    if (!teachersRebuilt_) return;
    ruyxatniTuldirish(teacherCombo, q(school_.tx().words.chiziq), teacherOrder_, false, 0);
    teachersRebuilt_ = false;
}

void LessonEditor::subjectChosen() {
    const Texts& tx = school_.tx();
    const QString fanNomi = subjectCombo->currentText();
    // With no vacancy teacher, the signal asks for one; the check right after sees it only if the
    // receiver adds it at once.
    if (!vakantBormi(school_)) {
        const uint8_t changedBefore = school_.uzgardi;
        const int teachersBefore = school_.ustozsoni;
        emit vacancyTeacherNeeded();
        // The refill that followed wrote the teachers in their row order again.
        if (vakantBormi(school_)) {
            teachersRebuilt_ = false;
            rememberTeacherOrder();
            // The new teacher counts as added here only when the count grew by exactly one and
            // none was recorded before; its number and the school's earlier changed flag let
            // takeBackUnusedVacancy remove it later.
            if (school_.ustozsoni == teachersBefore + 1 && addedVacancy_.teacher == 0)
                addedVacancy_ = {school_.ustozsoni, changedBefore, false};
        }
    }
    std::vector<std::string> tartib;
    for (const QString& n : teacherOrder_) tartib.push_back(s(n));
    QStringList ruyxat;
    // The teacher chooser is refilled with the subject's teachers, kept in the remembered order.
    for (const std::string& n : fanUstozlari(school_, s(fanNomi), tartib)) ruyxat << q(n);
    ruyxatniTuldirish(teacherCombo, {}, ruyxat, false, 0);
    teachersRebuilt_ = true;

    const int r = currentGroup();
    writeCell(r, fan, fanNomi);
    // teacherChosen writes the teacher and rooms for whatever the refilled chooser now selects.
    teacherChosen();

    if (classPicker_) {
        const std::vector<std::string> sinflar = classPicker_->chosen();
        if (!sinflar.empty()) {
            // The hours band comes from the plan for the last chosen class and this subject.
            const int band = rejaSoatBandi(school_, sinflar.back(), s(fanNomi));
            hoursCombo->setCurrentIndex(band);
            // The vacancy teacher under the name it has, which may be the other edition's.
            const ustoztype* vakant = ustozi(school_, vakantUstoz(school_));
            // When that band is not 0 and no teacher is set, the vacancy teacher is selected if
            // the refilled list holds its surname.
            if (band != 0 && vakant && teacherCombo->currentText() == q(tx.words.chiziq)) {
                if (const int v = teacherCombo->findText(q(vakant->familiya)); v >= 0) {
                    teacherCombo->setCurrentIndex(v);
                    writeCell(r, ustoz, q(vakant->familiya));
                }
            }
        }
    }
    enableSaving();
}

void LessonEditor::teacherChosen() {
    const Texts& tx = school_.tx();
    const int r = currentGroup();
    const QString nomi = teacherCombo->currentText();
    writeCell(r, ustoz, nomi);
    xone& x = groupRooms_[static_cast<std::size_t>(r)];
    // A teacher's own room becomes the group's only room.
    const std::string xona = ustozXonasi(school_, s(nomi));
    if (!xona.empty()) {
        showRooms(q(xona));
        x.nomlar = {xona};
    } else if (nomi == q(tx.words.chiziq) || ustozNomidan(school_, s(nomi)) != 0) {
        showRooms(q(tx.lessonEditor.qulda));
        x.nomlar.clear();
    }
    // The rooms cell copies whatever the field now shows.
    writeCell(r, xonalar, roomsEdit->text());
    enableSaving();
}

void LessonEditor::positionChosen() {
    // With the groups at the same time, every row takes the position; otherwise only the current
    // one.
    const bool hammasi = simultaneousCheck->isChecked();
    for (int r = 0; r < groupGrid->rowCount(); ++r)
        if (hammasi || r == currentGroup()) writeCell(r, urin, positionCombo->currentText());
    enableSaving();
}

void LessonEditor::forbiddenNeighbourChosen() {
    // Same rule as the position: every row when at the same time, else only the current one.
    const bool hammasi = simultaneousCheck->isChecked();
    for (int r = 0; r < groupGrid->rowCount(); ++r)
        if (hammasi || r == currentGroup()) writeCell(r, taqiq, forbiddenNeighbourCombo->currentText());
    enableSaving();
}

void LessonEditor::simultaneousToggled() {
    // Ticking copies group 0's forbidden neighbour and position to the others; unticking leaves
    // each row's values as they are.
    if (simultaneousCheck->isChecked())
        for (int r = 1; r < groupGrid->rowCount(); ++r) {
            writeCell(r, taqiq, cell(0, taqiq));
            writeCell(r, urin, cell(0, urin));
        }
    enableSaving();
}

void LessonEditor::notebookToggled() {
    // draft() reads "+" as true and anything else as false.
    writeCell(currentGroup(), daftar, notebookCheck->isChecked() ? QStringLiteral("+") : q(school_.tx().words.chiziq));
    enableSaving();
}

void LessonEditor::enableSaving() {
    // Save-and-copy is enabled only when adding; in changing mode it stays hidden.
    if (mode_ == EditorMode::adding) saveAndCopyButton->setEnabled(true);
    saveAndCloseButton->setEnabled(true);
}

// ---- Saving and closing --------------------------------------------------------------

DarsLoyihasi LessonEditor::draft() const {
    DarsLoyihasi l;
    // The class field text and the picker's chosen classes are stored side by side.
    l.sinfMaydoni = s(classesEdit->text());
    if (classPicker_) l.sinflar = classPicker_->chosen();
    l.juftligi = s(pairingCombo->currentText());
    // No current hours item (-1) is stored as band 0.
    l.soatBandi = std::max(0, hoursCombo->currentIndex());
    l.birvaqtda = simultaneousCheck->isChecked();
    for (int r = 0; r < groupGrid->rowCount(); ++r) {
        GuruhLoyihasi g;
        g.fan = s(cell(r, fan));
        g.ustoz = s(cell(r, ustoz));
        // Rooms come from the group's names list, not from the cell text.
        g.xonalar = groupRooms_[static_cast<std::size_t>(r)].nomlar;
        g.taqiqfan = s(cell(r, taqiq));
        g.urni = s(cell(r, urin));
        g.daftar = cell(r, daftar) == QStringLiteral("+");
        l.guruhlar.push_back(g);
    }
    return l;
}

bool LessonEditor::save() {
    const DarsLoyihasi l = draft();
    // 0 means a new lesson, for the checks and the save alike.
    const int dars = mode_ == EditorMode::changingOne ? lesson_ : 0;
    auto rad = [this](const std::string& matn) {
        platform_.sounds.beep();
        platform_.messages.show(matn, DialogKind::warning, mbOK, {school_.tx().shell.tugmaOk});
        return false;
    };
    // A non-empty message from the check refuses the save with a beep and a warning.
    if (const std::string m = saqlashRadi(school_, l, dars); !m.empty()) return rad(m);
    // A change takes the lesson out of the timetable: the user sees what goes, locks included.
    if (const DarsOlinishi o = darsOlinishi(school_, l, dars); !o.bush()) {
        platform_.sounds.beep();
        if (!confirmation_) return false;
        const DarsLoyihasi eski = darsLoyihasi(school_, dars);
        // The question names the old lesson, for example its class field and its first group's
        // subject, "5-A, Math".
        if (!confirmation_(q(eski.sinfMaydoni) + (eski.guruhlar.empty() ? QString() : ", " + q(eski.guruhlar.front().fan)),
                           o.qatorlar))
            return false;
    }
    const DarsSaqlash n = darsniSaqlash(school_, l, dars);
    if (!n.rad.empty()) return rad(n.rad);
    // A saved lesson uses the vacancy teacher, so it is no longer taken back on hiding.
    addedVacancy_.lessonSaved = true;
    emit lessonsChanged();
    return true;
}

// The form keeps its values, so the next lesson starts as a copy; both buttons wait for the next
// edit.
void LessonEditor::saveAndCopy() {
    if (!save()) return;
    platform_.sounds.play(Sound::tushdi);
    saveAndCopyButton->setEnabled(false);
    saveAndCloseButton->setEnabled(false);
}

void LessonEditor::saveAndClose() {
    if (!save()) return;
    saveAndCopyButton->setEnabled(false);
    saveAndCloseButton->setEnabled(false);
    // reject() hides the dialog, and hideEvent then clears the form.
    reject();
    platform_.sounds.play(Sound::tushdi);
}

void LessonEditor::closeWithoutSaving() {
    reject();
    platform_.sounds.play(Sound::ciqish);
}

// Returns to adding mode with one blank group. The hours chooser is left as it is; prepareToOpen
// resets it.
void LessonEditor::clearForm() {
    const Texts& tx = school_.tx();
    const QString chiziq = q(tx.words.chiziq);
    groupGrid->setRowCount(0);
    addGroupRow({QStringLiteral("1"), chiziq, chiziq, q(tx.lessonEditor.qulda), chiziq, chiziq, chiziq});
    {
        const QSignalBlocker quiet(groupGrid);
        groupGrid->setCurrentCell(0, 0);
    }
    sizeGroupGrid();
    paintGroupRows();
    for (QComboBox* c : {pairingCombo, forbiddenNeighbourCombo, positionCombo}) c->setCurrentIndex(0);
    simultaneousCheck->setChecked(false);
    simultaneousCheck->setEnabled(false);
    notebookCheck->setChecked(false);
    for (auto& x : groupRooms_) x.nomlar.clear();
    showRooms(q(tx.lessonEditor.qulda));
    if (classPicker_) {
        classPicker_->clearChoice();
        classPicker_->hide();
    }
    // The room picker is hidden only when this editor opened it.
    if (roomPicker_ && roomPickerWaits_) roomPicker_->hide();
    classesEdit->clear();
    saveAndCopyButton->setVisible(true);
    mode_ = EditorMode::adding;
    lesson_ = 0;
    // The teacher chooser gets its full list back after a subject narrowed it.
    restoreTeacherOrder();
}

void LessonEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    subjectCombo->setFocus();
}

void LessonEditor::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A hide from the window system keeps the form; a hide from code clears it and then takes back
    // an unused vacancy teacher.
    if (event->spontaneous()) return;
    clearForm();
    takeBackUnusedVacancy();
}

void LessonEditor::takeBackUnusedVacancy() {
    // The record is reset first, so each addition is handled once.
    const AddedVacancy added = std::exchange(addedVacancy_, {});
    const ustoztype* teacher = ustozi(school_, added.teacher);
    // The teacher is removed only if it still exists, is still the vacancy teacher and deletion
    // raises no objection.
    if (!teacher || added.teacher != vakantUstoz(school_)) return;
    if (uchirishRadi(school_, RuyxatTuri::ustoz, added.teacher) != UchirishRad::yuq) return;
    yozuvniUchirish(school_, RuyxatTuri::ustoz, added.teacher);
    // Without a saved lesson, the school's changed flag goes back to its earlier value, so adding
    // and dropping a vacancy leaves it unchanged.
    if (!added.lessonSaved) school_.uzgardi = added.changedBefore;
    emit vacancyTeacherTakenBack();
}

// Fills the frameless window sky blue and draws a 4-pixel blue border inset by 2 as its frame.
void LessonEditor::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.fillRect(rect(), osmonRang);
    p.setPen(QPen(QColor(Qt::blue), 4));
    p.drawRect(rect().adjusted(2, 2, -2, -2));
}

bool LessonEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == classesEdit || watched == roomsEdit) {
        // A mouse press, or a key that types text other than Tab, Backtab, Return, Enter or
        // Escape, opens the field's picker and is consumed; typing "5" in the classes field opens
        // the class picker, while Tab still moves focus.
        bool ochilsin = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            ochilsin = k != Qt::Key_Tab && k != Qt::Key_Backtab && k != Qt::Key_Return && k != Qt::Key_Enter &&
                       k != Qt::Key_Escape && !static_cast<QKeyEvent*>(event)->text().isEmpty();
        }
        if (ochilsin) {
            watched == classesEdit ? openClassPicker() : openRoomPicker();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zenkora
