#include "ui/load/curriculum_update_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/load/curriculum.h"
#include "ui/load/standard_curriculum_editor.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/splash_window.h"
#include "ui/widgets/artwork.h"
#include "ui/widgets/qt_text.h"
#include "ui/window_set.h"

namespace zenkora {

namespace {

// The busy cursor for as long as it lives, also when the work throws.
struct BandKursor {
    BandKursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BandKursor() { QApplication::restoreOverrideCursor(); }
    BandKursor(const BandKursor&) = delete;
    BandKursor& operator=(const BandKursor&) = delete;
};

QPushButton* tugma(QWidget* parent, const char* name, const std::string& caption) {
    auto* b = new QPushButton(q(caption), parent);
    b->setObjectName(name);
    b->setMinimumWidth(90);
    return b;
}

}  // namespace

CurriculumUpdateWindow::CurriculumUpdateWindow(WindowSet& windows) : QDialog(windows.mainWindow), windows_(windows) {
    setObjectName("Form15");
    const LoadWizardsTexts& t = windows.school.tx().loadWizards;
    setWindowTitle(q(t.yangilashOyna));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(productPicture().scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->setFixedSize(64, 64);
    Label1 = new QLabel(q(t.yangilashSavol), this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(300);
    Button1 = tugma(this, "Button1", t.dts);
    Button2 = tugma(this, "Button2", t.ha);
    Button3 = tugma(this, "Button3", t.yuq);
    Button2->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &CurriculumUpdateWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CurriculumUpdateWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &CurriculumUpdateWindow::Button3Click);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(Label1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->addLayout(top, 1);
    column->addSpacing(12);
    column->addLayout(buttons);
    setFixedSize(440, 150);
}

void CurriculumUpdateWindow::Button1Click() {
    if (windows_.standardCurriculumEditor) openOver(windows_.standardCurriculumEditor);
}

void CurriculumUpdateWindow::Button2Click() {
    {
        const BandKursor band;
        rejaniDtsdanYangilash(windows_.school);
        emit rejaOzgardi();
    }
    accept();
    windows_.splashWindow->playConfirmed();
}

void CurriculumUpdateWindow::Button3Click() {
    reject();
    windows_.splashWindow->playWindowClosed();
}

void CurriculumUpdateWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    windows_.splashWindow->playWindowShown();
    Button2->setFocus();
}

}  // namespace zenkora
