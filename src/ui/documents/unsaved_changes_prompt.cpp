/*
 * Builds the frameless, fixed-size, non-modal unsaved-changes window out of absolutely placed
 * parts, and turns each way of answering it into one of its two signals or into hiding. The save
 * button, Enter, Return, Escape (through reject) and the hidden default button all end in
 * saveAndExit, which emits saqlabTugatish. The don't-save button emits saqlamayTugatish, while the
 * back button and the system's close command only hide the window. The window writes and ends
 * nothing itself: whoever is connected to the signals does.
 */
#include "ui/documents/unsaved_changes_prompt.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "texts/shell_texts.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// The sky-blue ground of the window with its 4-pixel blue edge.
class Chegara : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Fills the whole frame sky blue, then paints four 4-pixel blue strips along the edges; the
    // corners are painted twice and stay blue.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(166, 202, 240));
        p.fillRect(QRect(0, 0, width(), 4), Qt::blue);
        p.fillRect(QRect(0, height() - 4, width(), 4), Qt::blue);
        p.fillRect(QRect(0, 0, 4, height()), Qt::blue);
        p.fillRect(QRect(width() - 4, 0, 4, height()), Qt::blue);
    }
};

// One text line of the message panel at x 92, just right of the picture (4 + 80 = 84, plus a gap).
// An empty text hides the label, but its fixed geometry still leaves a blank band.
QLabel* matnQatori(QWidget* parent, const char* name, const std::string& text, bool bold, int y) {
    auto* label = new QLabel(q(text), parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(13);
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(92, y, 250, 20);
    label->setVisible(!text.empty());
    return label;
}

// A 113×77 picture button at `x` on the 351-pixel button panel: at 3, 119 and 235 the three
// buttons leave 3 pixels between them and at each end (235 + 113 = 348). No focus keeps the
// keyboard on the hidden default button, so Enter saves.
QToolButton* rasmliTugma(QWidget* parent, const char* name, const std::string& hint, QStyle::StandardPixmap icon,
                         int x) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(q(hint));
    b->setAutoRaise(true);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(48, 48));
    b->setGeometry(x, 0, 113, 77);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// The frame covers the whole 367×183 window and the body is inset 8 pixels on every side (8 + 351
// + 8 = 367, 8 + 167 + 8 = 183).
UnsavedChangesPrompt::UnsavedChangesPrompt(const ShellTexts& t, Platform& platform, QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint), platform_(platform) {
    setObjectName("Form21");
    setWindowTitle(q(t.ogohBuling));
    setFixedSize(367, 183);
    setModal(false);

    frame_ = new Chegara(this);
    frame_->setObjectName("Shape1");
    frame_->setGeometry(0, 0, 367, 183);

    body_ = new QWidget(this);
    body_->setObjectName("TabControl1");
    body_->setGeometry(8, 8, 351, 167);
    messagePanel_ = new QWidget(body_);
    messagePanel_->setObjectName("Panel1");
    messagePanel_->setGeometry(0, 0, 351, 77);
    warningPicture_ = new QLabel(messagePanel_);
    warningPicture_->setObjectName("Image1");
    warningPicture_->setGeometry(4, 1, 80, 75);
    warningPicture_->setAlignment(Qt::AlignCenter);
    warningPicture_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    // Indexes 0 to 2 are read, so the texts must hold at least three lines and three hints.
    const auto& lines = t.saqlanmadiQatorlari;
    firstLine_ = matnQatori(messagePanel_, "Label1", lines[0], true, 8);
    secondLine_ = matnQatori(messagePanel_, "Label2", lines[1], true, 28);
    questionLine_ = matnQatori(messagePanel_, "Label3", lines[2], false, 50);

    buttonPanel_ = new QWidget(body_);
    buttonPanel_->setObjectName("Panel2");
    buttonPanel_->setGeometry(0, 82, 351, 77);
    const auto& hints = t.saqlanmadiIzohlari;
    saveButton_ = rasmliTugma(buttonPanel_, "SpeedButton1", hints[0], QStyle::SP_DialogSaveButton, 3);
    dontSaveButton_ = rasmliTugma(buttonPanel_, "SpeedButton2", hints[1], QStyle::SP_DialogDiscardButton, 119);
    backButton_ = rasmliTugma(buttonPanel_, "SpeedButton3", hints[2], QStyle::SP_ArrowBack, 235);
    connect(saveButton_, &QToolButton::clicked, this, &UnsavedChangesPrompt::saveAndExit);
    connect(dontSaveButton_, &QToolButton::clicked, this, &UnsavedChangesPrompt::exitWithoutSaving);
    connect(backButton_, &QToolButton::clicked, this, &UnsavedChangesPrompt::goBack);

    defaultButton_ = new QPushButton(this);
    defaultButton_->setObjectName("Button1");
    // Placed outside the window, so it is never seen, but it still takes the default role, and its
    // click saves like the save button.
    defaultButton_->setGeometry(-200, -200, 75, 25);
    defaultButton_->setDefault(true);
    connect(defaultButton_, &QPushButton::clicked, this, &UnsavedChangesPrompt::saveAndExit);

    // Pressing on the picture, the message panel or its text lines moves the frameless window; the
    // buttons are left out so their presses stay clicks.
    for (QWidget* part : {static_cast<QWidget*>(warningPicture_), messagePanel_, static_cast<QWidget*>(firstLine_),
                          static_cast<QWidget*>(secondLine_), static_cast<QWidget*>(questionLine_)})
        moveWindowByPressing(part);
}

void UnsavedChangesPrompt::saveAndExit() { emit saqlabTugatish(); }

void UnsavedChangesPrompt::exitWithoutSaving() { emit saqlamayTugatish(); }

void UnsavedChangesPrompt::goBack() { hide(); }

// Without this override, QDialog's reject would close the window on Escape; here Escape saves
// instead.
void UnsavedChangesPrompt::reject() { saveAndExit(); }

void UnsavedChangesPrompt::keyPressEvent(QKeyEvent* e) {
    // Return and Enter are taken here before QDialog's own key handling; every other key goes on
    // to it.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        saveAndExit();
        return;
    }
    QDialog::keyPressEvent(e);
}

void UnsavedChangesPrompt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Focus goes back to the off-screen default button at each showing.
    defaultButton_->setFocus();
}

void UnsavedChangesPrompt::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // The leaving sound plays on every hiding: back, the close command, or a hide from elsewhere.
    platform_.sounds.play(Sound::ciqish);
}

void UnsavedChangesPrompt::closeEvent(QCloseEvent* e) {
    // Closing the window by the system's command is going back, not saving.
    e->accept();
    // Hiding rather than closing lets hideEvent play the leaving sound and keeps the window for
    // its next showing.
    hide();
}

}  // namespace zenkora
