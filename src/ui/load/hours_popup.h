#pragma once
// The keypad of the state-standard editor: 21 hour buttons and "Chiqish", opened beside
// the cell it sets; it waits for no one.
#include <QDialog>
#include <array>

class QToolButton;

namespace zenkora {

struct Platform;
struct Texts;

class HoursPopup : public QDialog {
    Q_OBJECT
public:
    HoursPopup(const Texts& tx, Platform& platform, QWidget* owner);

signals:
    // A value button was pressed: the cell's new text (" 0,5" .. " 15", empty for "-").
    void tanlandi(const QString& matn);
    // The keypad closed, in any way.
    void yopildi();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Buttons 1..21: "-", "0,5" .. "15"; button 22: "Chiqish" (numbered as their objectNames).
    std::array<QToolButton*, 23> keyButtons{};
    Platform& platform_;
};

}  // namespace zenkora
