#include "ui/platform/title_width.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace zenkora {

namespace {

// The frame's window icon, its minimise, maximise and close buttons, and the margins
// around and between them.
constexpr int frameAllowance = 120;

}  // namespace

int widthForWholeTitle(const QString& title) {
    // Window managers commonly write the title bold; Qt names the title bar's font for its
    // own frames.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + frameAllowance;
}

}  // namespace zenkora
