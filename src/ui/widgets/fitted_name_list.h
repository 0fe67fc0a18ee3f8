#pragma once
// Names for a message that has to fit the screen however many were chosen.
#include <QString>
#include <QStringList>
#include <functional>

class QFontMetrics;

namespace zenkora {

// The names joined with ", ", broken into lines after a comma so that no line is wider
// than `width` pixels in `metrics` (a single longer name has a line to itself), in at most
// `lines` lines. When they do not all fit, as many as do come first, in order, and
// `more(left)`, the words for the names left out, follows the last of them.
QString fittedNameList(const QStringList& names, const QFontMetrics& metrics, int width, int lines,
                       const std::function<QString(int left)>& more);

}  // namespace zenkora
