#pragma once
// The frame the load wizards share: borderless, sky blue with a blue edge, a caption strip
// that drags the window and a close button at its right end.
#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QToolButton;

namespace zenkora {

// Makes `window` borderless, `size` large and fixed, sky blue inside a 4-pixel blue edge.
void kokRamka(QDialog* window, QSize size);
// The caption strip `name` at the window's top left, `width` wide.
QLabel* sarlavhaTasmasi(QDialog* window, const char* name, const QString& text, int width);
// The close button at the top right, hinted `hint`, under the form's name for it.
QToolButton* yopishTugmasi(QDialog* window, const QString& hint);

}  // namespace zenkora
