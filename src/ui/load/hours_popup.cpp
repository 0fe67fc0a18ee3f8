/*
 * Shows a frameless tool window of 22 buttons in a 3-column grid: 21 value buttons in seven rows
 * and a full-width exit button below them. A value button emits tanlandi with its untrimmed
 * soatMatni text and hides the keypad. Any hide, whether from exit, a value or elsewhere, emits
 * yopildi.
 */
#include "ui/load/hours_popup.h"

#include <QToolButton>

#include "engine/load/hour_texts.h"
#include "texts/texts.h"
#include "ui/platform/platform.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {
constexpr int kenglik = 46, balandlik = 26, chet = 3;
}

HoursPopup::HoursPopup(const Texts& tx, Platform& platform, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint), platform_(platform) {
    setObjectName("Form17");
    setStyleSheet(QStringLiteral("#Form17 { background: rgb(166,202,240); border: 1px solid blue; }"));
    // 2*3 + 3*46 = 144 pixels wide and 2*3 + 8*26 = 214 high.
    setFixedSize(2 * chet + 3 * kenglik, 2 * chet + 8 * balandlik);
    for (int i = 1; i <= 22; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i));
        // The array is indexed by i, so slot 0 stays null.
        keyButtons[static_cast<std::size_t>(i)] = b;
        if (i == 22) {
            b->setText(q(tx.loadWizards.keypadChiqish));
            b->setGeometry(chet, chet + 7 * balandlik, 3 * kenglik - 2, balandlik - 2);
            connect(b, &QToolButton::clicked, this, &QDialog::hide);
            continue;
        }
        const int band = i - 1;
        const QString matn = q(soatMatni(bandQiymati(band)));
        b->setText(band == 0 ? QStringLiteral("-") : matn.trimmed());
        // Band 4 lies in column 1 of row 1, at (3+46, 3+26). Each button is 2 pixels smaller than
        // its cell, leaving a gap.
        b->setGeometry(chet + (band % 3) * kenglik, chet + (band / 3) * balandlik, kenglik - 2, balandlik - 2);
        // The emitted text keeps its leading blank, while the caption is trimmed.
        connect(b, &QToolButton::clicked, this, [this, matn] {
            emit tanlandi(matn);
            hide();
        });
    }
}

void HoursPopup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform_.sounds.play(Sound::oynachiq);
}

void HoursPopup::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    emit yopildi();
}

}  // namespace zenkora
