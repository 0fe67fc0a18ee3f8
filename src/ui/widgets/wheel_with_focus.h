#pragma once
// A list, number or date box takes the mouse wheel only while it has the keyboard focus. A
// turn given while the pointer merely passes over a box would change a value the user never
// went into (a pupil's gender, a lesson's teacher, and the rooms that follow the teacher)
// and then stand stored by OK. Once installed, a turn over such a box without the focus goes
// on to what holds the box, as over a label, and the wheel no longer gives a box the focus:
// a click or Tab does. The boxes made before the installing are covered too; installing
// again changes nothing.
namespace zenkora {

void keepWheelWithFocus();

}  // namespace zenkora
