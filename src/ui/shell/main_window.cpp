/*
 * Sets up the main window at 1000 by 700 and captions it with the document's name plus the caption
 * suffix.
 */
#include "ui/shell/main_window.h"

#include "ui/shell/qt_text.h"

namespace zenkora {

TForm2::TForm2(School& school, QWidget* parent) : QMainWindow(parent), school_(school) {
    setObjectName("Form2");
    resize(1000, 700);
    sarlavhaniYangilash();
}

void TForm2::sarlavhaniYangilash() {
    setWindowTitle(q(school_.jadvalnomi + school_.tx().shell.sarlavhaQushimchasi));
}

}  // namespace zenkora
