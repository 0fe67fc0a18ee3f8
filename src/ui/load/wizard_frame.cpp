/*
 * Gives the load wizards their shared frameless frame, caption strip and close button. The caller
 * names the dialog before kokRamka, because its style sheet selects on that name. It calls
 * yopishTugmasi after kokRamka, because the button's place comes from the window width: at 380
 * wide it sits at x 344.
 */
#include "ui/load/wizard_frame.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include "ui/platform/window_shape.h"
#include "ui/widgets/tool_icons.h"

namespace zenkora {

void kokRamka(QDialog* window, QSize size) {
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setFixedSize(size);
    // The #name selector keeps the fill and edge off the child widgets.
    window->setStyleSheet(QStringLiteral("#%1 { background: rgb(166,202,240); border: 4px solid blue; }")
                              .arg(window->objectName()));
}

QLabel* sarlavhaTasmasi(QDialog* window, const char* name, const QString& text, int width) {
    auto* strip = new QLabel(text, window);
    strip->setObjectName(name);
    strip->setGeometry(8, 8, width, 30);
    strip->setStyleSheet(QStringLiteral("#%1 { background: rgb(10,36,106); color: white; padding-left: 6px; }").arg(name));
    QFont f = strip->font();
    f.setBold(true);
    f.setPixelSize(17);
    strip->setFont(f);
    moveWindowByPressing(strip);
    return strip;
}

QToolButton* yopishTugmasi(QDialog* window, const QString& hint) {
    auto* close = new QToolButton(window);
    close->setObjectName("SpeedButton1");
    close->setText(QStringLiteral("X"));
    close->setIcon(windowCloseIcon());
    close->setToolTip(hint);
    close->setGeometry(window->width() - 36, 10, 28, 26);
    return close;
}

}  // namespace zenkora
