#include <QApplication>

#include "engine/shell/school.h"
#include "ui/shell/main_window.h"
#include "ui/shell/qt_text.h"

namespace {
#ifdef ZENKORA_EDITION_RU
constexpr zenkora::Edition edition = zenkora::Edition::ru;
#else
constexpr zenkora::Edition edition = zenkora::Edition::uz;
#endif
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zenkora::School school(edition);
    QApplication::setApplicationName(zenkora::q(school.tx().shell.dasturNomi));
    zenkora::TForm2 window(school);
    window.show();
    return app.exec();
}
