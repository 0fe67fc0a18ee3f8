/*
 * Builds a borderless, fixed 532 by 355 about dialog. Its own paintEvent draws the pale fill and
 * the 4-pixel edge, around a grid of product, company and contact labels inset 14 pixels. Dragging
 * the picture or the inner panel moves the window. Both the hidden default button and Escape lead
 * to closeWindow, which plays the exit sound and hides the dialog.
 */
#include "ui/mainwindow/about_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "texts/texts.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_shape.h"
#include "ui/widgets/artwork.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {
constexpr int aboutWidth = 532;
constexpr int aboutHeight = 355;
const QColor frameFill(215, 222, 240);
// The same colour as the rules' style sheet, so the painted edge and the rules match.
const QColor frameLine(113, 135, 196);

QLabel* label(QWidget* parent, const char* name, const std::string& text, int pointSize, bool bold = false) {
    auto* l = new QLabel(q(text), parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QFrame* rule(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background: rgb(113,135,196);"));
    return line;
}
}  // namespace

AboutWindow::AboutWindow(const Texts& tx, Platform& platform, QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog), platform_(platform) {
    setObjectName("Form31");
    const ShellTexts& t = tx.shell;
    setWindowTitle(q(t.dasturHaqida));
    setFixedSize(aboutWidth, aboutHeight);

    auto* inner = new QWidget(this);
    inner->setObjectName("TabControl1");
    // Inset by 14 on each side, which gives 504 by 327 and leaves the painted edge showing around
    // the panel.
    inner->setGeometry(14, 14, aboutWidth - 28, aboutHeight - 28);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(12, 10, 12, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);

    picture_ = new QLabel(inner);
    picture_->setObjectName("Image1");
    picture_->setFixedSize(128, 128);
    picture_->setPixmap(productPicture());
    // The picture spans rows 0 to 4 of column 0. Row 4 holds nothing else, and its stretch keeps
    // the text rows packed at the top.
    grid->addWidget(picture_, 0, 0, 5, 1, Qt::AlignTop);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(label(inner, "Label1", t.haqidaMahsulot, 26, true));
    titleRow->addWidget(label(inner, "Panel3", t.haqidaNashr, 34, true));
    titleRow->addStretch();
    grid->addLayout(titleRow, 0, 1, 1, 2);
    grid->addWidget(label(inner, "Panel2", t.haqidaDarsJadvali, 14, true), 1, 1, 1, 2);
    grid->addWidget(label(inner, "Panel1", t.haqidaKompaniya, 10), 2, 1, 1, 2);
    grid->addWidget(label(inner, "Panel5", t.haqidaMaktablar, 10), 3, 1, 1, 2);
    grid->addWidget(rule(inner, "Panel4"), 5, 0, 1, 3);

    const std::pair<const char*, const std::string*> names[] = {{"Panel7", &t.haqidaKompaniyaYorligi},
                                                                {"Panel8", &t.haqidaMuallifYorligi},
                                                                {"Panel9", &t.haqidaManzilYorligi},
                                                                {"Panel10", &t.haqidaSaytYorligi},
                                                                {"Panel11", &t.haqidaPochtaYorligi}};
    const std::pair<const char*, const std::string*> values[] = {{"Panel13", &t.haqidaKompaniyaQiymati},
                                                                 {"Panel14", &t.haqidaMuallif},
                                                                 {"Panel15", &t.haqidaManzil},
                                                                 {"Panel16", &t.haqidaSayt},
                                                                 {"Panel17", &t.haqidaPochta}};
    // The two arrays pair by index: row 6+i holds caption i, right-aligned in column 0, and value
    // i across columns 1 and 2, filling rows 6 to 10.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(label(inner, names[i].first, *names[i].second, 9, true), 6 + i, 0, Qt::AlignRight);
        grid->addWidget(label(inner, values[i].first, *values[i].second, 9), 6 + i, 1, 1, 2);
    }
    grid->addWidget(rule(inner, "Panel6"), 11, 0, 1, 3);
    auto* footer = label(inner, "Label2", t.haqidaPastki, 8);
    footer->setAlignment(Qt::AlignCenter);
    grid->addWidget(footer, 12, 0, 1, 3);
    grid->setRowStretch(4, 1);

    // Below the visible part: never seen, but Enter and Escape press it.
    closeButton_ = new QPushButton(QStringLiteral("ok"), this);
    closeButton_->setObjectName("Button1");
    // Top at 375, past the fixed 355-pixel height, so the button is never drawn; as default button
    // it still takes Enter.
    closeButton_->setGeometry(10, aboutHeight + 20, 75, 25);
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &AboutWindow::closeWindow);

    moveWindowByPressing(picture_);
    moveWindowByPressing(inner);
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setPen(QPen(frameLine, 4));
    g.setBrush(frameFill);
    // Pulling the rectangle 2 pixels in centres the 4-pixel pen on it, so the whole stroke stays
    // inside the window.
    g.drawRect(rect().adjusted(2, 2, -2, -2));
}

void AboutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The focus goes to the hidden button, so Enter presses it.
    closeButton_->setFocus();
    platform_.sounds.play(Sound::oynachiq);
}

void AboutWindow::closeWindow() {
    platform_.sounds.play(Sound::ciqish);
    hide();
}

// Escape only hides the window through closeWindow; QDialog::reject is not called, so the rejected
// signal is not emitted from here.
void AboutWindow::reject() { closeWindow(); }

}  // namespace zenkora
