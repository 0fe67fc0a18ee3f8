#include "ui/lists/class_name_picker.h"

#include <QPushButton>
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
    Button1 = new QPushButton(q(tx.lists.ok), this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(q(tx.lists.chiqish), this);
    Button2->setObjectName("Button2");
    Button1->move(StringGrid1->width() - 160, StringGrid1->height() + 16);
    Button2->move(StringGrid1->width() - 76, StringGrid1->height() + 16);
    resize(StringGrid1->width() + 16, StringGrid1->height() + 56);
    connect(StringGrid1, &QTableWidget::cellPressed, this, &ClassNamePicker::StringGrid1MouseDown);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &ClassNamePicker::Button2Click);
}

QString ClassNamePicker::belgi(int row, int column) const { return katakMatni(StringGrid1, column, row); }
void ClassNamePicker::belgila(int row, int column, const QString& text) { katakniYoz(StringGrid1, column, row, text); }

void ClassNamePicker::StringGrid1MouseDown(int row, int column) {
    const int harflar = StringGrid1->columnCount() - 1;
    if (qushish_) {
        if (row >= 1 && column >= 1) {
            const QString b = belgi(row, column);
            if (b.isEmpty()) belgila(row, column, " ");
            else if (b == " ") belgila(row, column, "");
        } else {
            // A heading acts on its row, its column or (the corner) everything, as its first
            // cell that is not an existing class says.
            const int r1 = row == 0 ? 1 : row, r2 = row == 0 ? 9 : row;
            const int c1 = column == 0 ? 1 : column, c2 = column == 0 ? harflar : column;
            QString namuna = "none";
            for (int r = r1; r <= r2 && namuna == "none"; ++r)
                for (int c = c1; c <= c2 && namuna == "none"; ++c)
                    if (belgi(r, c) != "  ") namuna = belgi(r, c);
            for (int r = r1; r <= r2; ++r)
                for (int c = c1; c <= c2; ++c) {
                    if (namuna.isEmpty() && belgi(r, c).isEmpty()) belgila(r, c, " ");
                    else if (namuna == " " && belgi(r, c) == " ") belgila(r, c, "");
                }
        }
    }
    emit belgilarUzgardi(memoMatni());
}

QString ClassNamePicker::memoMatni() const {
    QStringList nomlar;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < StringGrid1->columnCount(); ++c) {
            const QString grade = belgi(r, 0).mid(1), harf = belgi(0, c).mid(1);
            if (belgi(r, c) == " ") nomlar << grade + harf;
            else if (belgi(r, c) == "   ") nomlar << (nomlar.isEmpty() ? " " : "") + grade + "-" + harf;
        }
    return nomlar.join(", ");
}

void ClassNamePicker::Button2Click() {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c < StringGrid1->columnCount(); ++c)
            if (belgi(r, c) == " ") belgila(r, c, "");
    emit belgilarUzgardi(QString());
    reject();
}

}  // namespace zenkora
