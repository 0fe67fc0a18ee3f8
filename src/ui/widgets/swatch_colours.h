#pragma once
// The interface's colours as the program ships them: what the lists, the working-time
// grids and the timetable paint with until the user chooses others in the colours window.
#include <QColor>
#include <cstdint>

namespace zenkora {

// The "Standart" colour of swatch n (2 the list background, 3..11 the states); no colour
// for another number.
QColor standardSwatchColour(int n);

// A colour as the preferences and the document store it (red in the low byte).
QColor storedColour(int32_t value);
int32_t colourToStore(const QColor& c);

}  // namespace zenkora
