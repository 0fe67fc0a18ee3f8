#include "ui/lists/class_name_picker.h"

#include <QTableWidget>

#include "texts/texts.h"
#include "ui/mainwindow/pick_lists.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

ClassNamePicker::ClassNamePicker(const Texts& tx, QWidget* parent) : QDialog(parent) {
    setObjectName("Form14");
    const auto& harflar = tx.shell.sinfHarflari;
    StringGrid1 = tanlashJadvali(this, "StringGrid1", 10, static_cast<int>(harflar.size()) + 1);
    // Headings with a leading blank: " 5" and " A" spell the class " 5-A" without it.
    for (int c = 1; c <= static_cast<int>(harflar.size()); ++c)
        katakniYoz(StringGrid1, c, 0, " " + q(harflar[static_cast<std::size_t>(c - 1)]));
    for (int r = 1; r <= 9; ++r) katakniYoz(StringGrid1, 0, r, " " + QString::number(r));
    StringGrid1->setGeometry(8, 8, 16 * 26 + 2, 10 * 18 + 2);
    resize(StringGrid1->width() + 16, StringGrid1->height() + 16);
}

}  // namespace zenkora
