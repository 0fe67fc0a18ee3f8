#pragma once
#include <QCursor>
#include <QString>
#include <array>
#include <memory>

class QWidget;

namespace zenkora {

class CursorAnimator;

// The twelve screen cursor slots of the program:
//  1, 2  pencils for marking working / non-working periods
//  3     busy
//  4..6  lists and grids, toolbar buttons, tabs and dialog buttons (blinking)
//  7..9  the same, steady
//  10    drop into the even-week half, 11 the odd-week half, 12 both halves
// Slot 0 is the platform's default arrow.
//
// A slot takes its cursor from its file in the media folder's "kursorlar" when that file
// is there and sound, and is drawn by the program otherwise. A file with several steps
// animates on the controls given its slot.
class CursorSlots {
public:
    static constexpr int slotCount = 12;
    enum Slot {
        standart = 0,
        kukQalam = 1,
        qizilQalam = 2,
        band = 3,
        ruyxat = 4,
        tugma = 5,
        qul = 6,
        ruyxatTurgun = 7,
        tugmaTurgun = 8,
        qulTurgun = 9,
        juftYarim = 10,
        toqYarim = 11,
        ikkalaYarim = 12,
    };

    CursorSlots();
    ~CursorSlots();
    CursorSlots(const CursorSlots&) = delete;
    CursorSlots& operator=(const CursorSlots&) = delete;

    // The file of a slot inside the media folder, "kursorlar/....ani"; empty for slot 0.
    static QString fileOf(int slot);

    // The cursor of a slot (the first step of an animated one); an empty or unknown slot
    // gives the default arrow.
    QCursor cursor(int slot) const;

    // The slot that the screen shows now, for code that reads the cursor back
    // (the drop handlers read the week half from it).
    int screenSlot() const { return screen_; }
    // Shows a slot on the whole screen (0 goes back to each control's own cursor).
    void setScreenSlot(int slot);

    // The slot saved while a long command shows the busy cursor. One shared value, so a
    // busy command that calls another restores it before the call and saves it again after.
    int eskikursor = 0;

    // Gives a control the cursor of a slot, stepping it while the slot animates.
    void setControlSlot(QWidget* control, int slot) const;

    // Whether the blinking variants (4..6) or the steady ones (7..9) are used for
    // lists, buttons and tabs; the settings window's "blinking cursors" box drives it.
    void setBlinking(bool on) { blinking_ = on; }
    bool blinking() const { return blinking_; }
    // Slot for lists (4/7), buttons (5/8) or tabs and dialog buttons (6/9).
    int listSlot() const { return blinking_ ? ruyxat : ruyxatTurgun; }
    int buttonSlot() const { return blinking_ ? tugma : tugmaTurgun; }
    int handSlot() const { return blinking_ ? qul : qulTurgun; }

private:
    std::array<QCursor, slotCount + 1> cursors_;
    std::unique_ptr<CursorAnimator> animator_;
    int screen_ = 0;
    bool blinking_ = true;
};

}  // namespace zenkora
