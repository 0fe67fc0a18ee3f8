/*
 * Asks whether the school's curriculum should be replaced from the state standard, and offers
 * three buttons. The standard button opens the state-standard editor, if one was set, over this
 * dialog. Yes runs rejaniDtsdanYangilash on the school under a busy cursor, emits rejaOzgardi,
 * then accepts the dialog. No rejects the dialog. Each way out plays its own sound.
 */
#include "ui/load/curriculum_update_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/load/curriculum.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/platform/platform.h"
#include "ui/widgets/artwork.h"
#include "ui/widgets/open_over.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// The busy cursor for as long as it lives, also when the work throws.
struct BandKursor {
    BandKursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BandKursor() { QApplication::restoreOverrideCursor(); }
    // Copying is barred so that each override cursor pushed is restored exactly once.
    BandKursor(const BandKursor&) = delete;
    BandKursor& operator=(const BandKursor&) = delete;
};

// Each button is parented to the dialog, named for lookup by objectName, and is at least 90 pixels
// wide whatever its caption.
QPushButton* tugma(QWidget* parent, const char* name, const std::string& caption) {
    auto* b = new QPushButton(q(caption), parent);
    b->setObjectName(name);
    b->setMinimumWidth(90);
    return b;
}

}  // namespace

CurriculumUpdateWindow::CurriculumUpdateWindow(School& school, Platform& platform, QWidget* owner)
    : QDialog(owner), school_(school), platform_(platform) {
    setObjectName("Form15");
    const LoadWizardsTexts& t = school.tx().loadWizards;
    setWindowTitle(q(t.yangilashOyna));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName("Image1");
    // The picture is scaled into 64 by 64 keeping its aspect, so a picture that is not square
    // still fits the fixed label.
    pictureLabel->setPixmap(productPicture().scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pictureLabel->setFixedSize(64, 64);
    questionLabel = new QLabel(q(t.yangilashSavol), this);
    questionLabel->setObjectName("Label1");
    questionLabel->setWordWrap(true);
    questionLabel->setMinimumWidth(300);
    standardButton = tugma(this, "Button1", t.dts);
    yesButton = tugma(this, "Button2", t.ha);
    noButton = tugma(this, "Button3", t.yuq);
    // Enter presses yes unless another button has the focus.
    yesButton->setDefault(true);
    connect(standardButton, &QPushButton::clicked, this, &CurriculumUpdateWindow::openStandardEditor);
    connect(yesButton, &QPushButton::clicked, this, &CurriculumUpdateWindow::updateFromStandard);
    connect(noButton, &QPushButton::clicked, this, &CurriculumUpdateWindow::decline);

    auto* top = new QHBoxLayout;
    top->addWidget(pictureLabel, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(questionLabel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(standardButton);
    buttons->addStretch(1);
    buttons->addWidget(yesButton);
    buttons->addWidget(noButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->addLayout(top, 1);
    column->addSpacing(12);
    column->addLayout(buttons);
    // The size is fixed, so the question text wraps inside the 300-pixel minimum of its label.
    setFixedSize(440, 150);
}

void CurriculumUpdateWindow::openStandardEditor() {
    // With no editor set, the button does nothing.
    if (standardEditor_) openOver(standardEditor_);
}

void CurriculumUpdateWindow::updateFromStandard() {
    {
        // The busy cursor ends with this block, also if the update throws, so it is back before
        // the dialog closes. Slots of rejaOzgardi still run under it.
        const BandKursor band;
        rejaniDtsdanYangilash(school_);
        emit rejaOzgardi();
    }
    accept();
    platform_.sounds.play(Sound::tushdi);
}

void CurriculumUpdateWindow::decline() {
    reject();
    platform_.sounds.play(Sound::ciqish);
}

void CurriculumUpdateWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
    // The focus is set after the base show, so the first key pressed goes to yes.
    yesButton->setFocus();
}

}  // namespace zenkora
