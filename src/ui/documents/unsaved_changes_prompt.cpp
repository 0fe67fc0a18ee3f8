#include "ui/documents/unsaved_changes_prompt.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/documents/document_commands.h"
#include "ui/mainwindow/main_window.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// The sky-blue ground of the window with its 4-pixel blue edge.
class Chegara : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(166, 202, 240));
        p.fillRect(QRect(0, 0, width(), 4), Qt::blue);
        p.fillRect(QRect(0, height() - 4, width(), 4), Qt::blue);
        p.fillRect(QRect(0, 0, 4, height()), Qt::blue);
        p.fillRect(QRect(width() - 4, 0, 4, height()), Qt::blue);
    }
};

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

UnsavedChangesPrompt::UnsavedChangesPrompt(MainWindow& mainWindow) : QDialog(&mainWindow, Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    setObjectName("Form21");
    const ShellTexts& t = mainWindow.tx().shell;
    setWindowTitle(q(t.ogohBuling));
    setFixedSize(367, 183);
    setModal(false);

    Shape1 = new Chegara(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(0, 0, 367, 183);

    TabControl1 = new QWidget(this);
    TabControl1->setObjectName("TabControl1");
    TabControl1->setGeometry(8, 8, 351, 167);
    Panel1 = new QWidget(TabControl1);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 351, 77);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(4, 1, 80, 75);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    const auto& lines = t.saqlanmadiQatorlari;
    Label1 = matnQatori(Panel1, "Label1", lines[0], true, 8);
    Label2 = matnQatori(Panel1, "Label2", lines[1], true, 28);
    Label3 = matnQatori(Panel1, "Label3", lines[2], false, 50);

    Panel2 = new QWidget(TabControl1);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(0, 82, 351, 77);
    const auto& hints = t.saqlanmadiIzohlari;
    SpeedButton1 = rasmliTugma(Panel2, "SpeedButton1", hints[0], QStyle::SP_DialogSaveButton, 3);
    SpeedButton2 = rasmliTugma(Panel2, "SpeedButton2", hints[1], QStyle::SP_DialogDiscardButton, 119);
    SpeedButton3 = rasmliTugma(Panel2, "SpeedButton3", hints[2], QStyle::SP_ArrowBack, 235);
    connect(SpeedButton1, &QToolButton::clicked, this, &UnsavedChangesPrompt::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &UnsavedChangesPrompt::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &UnsavedChangesPrompt::SpeedButton3Click);

    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(-200, -200, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &UnsavedChangesPrompt::Button1Click);

    for (QWidget* part : {static_cast<QWidget*>(Image1), Panel1, static_cast<QWidget*>(Label1),
                          static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3)})
        moveWindowByPressing(part);
}

void UnsavedChangesPrompt::SpeedButton1Click() {
    DocumentCommands& hujjat = DocumentCommands::of(mainWindow_);
    // Nothing written (a cancelled Save dialog, a failed write): the window stays.
    if (!hujjat.saqlash()) return;
    hujjat.dasturniTugatish();
}

void UnsavedChangesPrompt::SpeedButton2Click() { DocumentCommands::of(mainWindow_).dasturniTugatish(); }

void UnsavedChangesPrompt::SpeedButton3Click() { hide(); }

void UnsavedChangesPrompt::reject() { SpeedButton1Click(); }

void UnsavedChangesPrompt::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        SpeedButton1Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void UnsavedChangesPrompt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Button1->setFocus();
}

void UnsavedChangesPrompt::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    mainWindow_.platform().sounds.play(Sound::ciqish);
}

void UnsavedChangesPrompt::closeEvent(QCloseEvent* e) {
    // Closing the window by the system's command is going back, not saving.
    e->accept();
    hide();
}

}  // namespace zenkora
