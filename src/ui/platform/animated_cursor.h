#pragma once
#include <QByteArray>
#include <QCursor>
#include <QString>
#include <vector>

namespace zenkora {

// One step of an animated cursor: the picture and how long it stays.
struct CursorFrame {
    QCursor cursor;
    int milliseconds = 0;
};

// The steps of an animated cursor file (RIFF "ACON": an "anih" header, optional "rate"
// and "seq " chunks, and a "fram" list of "icon" chunks, each a cursor or icon file).
// Nothing when the data is not such a file or any part of it is damaged: a half-read
// cursor is never shown.
std::vector<CursorFrame> readAnimatedCursor(const QByteArray& data);
std::vector<CursorFrame> readAnimatedCursorFile(const QString& path);

}  // namespace zenkora
