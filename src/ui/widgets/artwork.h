#pragma once
#include <QPixmap>
#include <QSize>

namespace zenkora {

struct Texts;

// The start-up artwork: media/rasmlar/splash.png when present, else painted here.
QPixmap splashPicture(const Texts& tx, QSize size);
// The product picture of the about window (128 x 128): media/rasmlar/mahsulot.png or painted.
QPixmap productPicture();
// The program's window icon.
QIcon programIcon();

}  // namespace zenkora
