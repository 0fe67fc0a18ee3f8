#include "ui/load/lesson_class_picker.h"

#include <QTableWidget>

#include "texts/texts.h"
#include "ui/mainwindow/pick_lists.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

LessonClassPicker::LessonClassPicker(const Texts& tx, QWidget* parent) : QDialog(parent) {
    setObjectName("Form11");
    const auto& harflar = tx.shell.sinfHarflari;
    StringGrid1 = tanlashJadvali(this, "StringGrid1", 10, static_cast<int>(harflar.size()) + 1);
    // The cells are made of the first characters of these headings, so they have no blank.
    for (int c = 1; c <= static_cast<int>(harflar.size()); ++c)
        katakniYoz(StringGrid1, c, 0, q(harflar[static_cast<std::size_t>(c - 1)]));
    for (int r = 1; r <= 9; ++r) katakniYoz(StringGrid1, 0, r, QString::number(r));
    StringGrid1->setGeometry(8, 8, 16 * 34 + 2, 10 * 18 + 2);
    resize(StringGrid1->width() + 16, StringGrid1->height() + 16);
}

}  // namespace zenkora
