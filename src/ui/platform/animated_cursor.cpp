/*
 * Reads an animated cursor, a RIFF file of form type ACON, into a list of timed cursor steps.
 * readAnimatedCursorFile loads the whole file under a size cap and passes it to
 * readAnimatedCursor, which splits the top-level chunks with chunks(), takes the anih header, the
 * rate and seq tables and the icon frames of a LIST fram chunk, and checks their counts against
 * each other and the bounds. Each frame is decoded by frameCursor through Qt's ico reader, then
 * one step is built per sequence entry. Any inconsistency gives an empty vector, never a partial
 * one.
 */
#include "ui/platform/animated_cursor.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <optional>

namespace zenkora {

namespace {

// Bounds that no cursor of ours comes near; a file beyond them is taken as damaged.
constexpr quint32 mostFrames = 256;
constexpr quint32 mostSteps = 1024;
constexpr qint64 largestFile = 4 * 1024 * 1024;
constexpr int largestSide = 256;
constexpr quint32 iconFramesFlag = 1;  // frames are cursor or icon files, not raw bitmaps
// When set, the seq chunk names the frame shown at each step.
constexpr quint32 sequenceFlag = 2;

// Little-endian with no bounds check: callers make sure four bytes exist at at, and bytes 01 00 00
// 00 give 1.
quint32 u32(const QByteArray& d, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 u16(const QByteArray& d, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
    return quint16(p[0] | p[1] << 8);
}
// mid() returns fewer bytes near the end, so a tag there compares unequal instead of reading past
// the data.
bool tagAt(const QByteArray& d, qsizetype at, const char* tag) { return d.mid(at, 4) == QByteArray(tag, 4); }

struct Chunk {
    QByteArray id;
    qsizetype body = 0;  // offset of the chunk's data
    // The size as stored, without the pad byte.
    quint32 size = 0;
};

// The chunks between `from` and `to`; nothing when one runs past `to`.
std::optional<std::vector<Chunk>> chunks(const QByteArray& d, qsizetype from, qsizetype to) {
    std::vector<Chunk> found;
    qsizetype at = from;
    while (at < to) {
        if (to - at < 8) return std::nullopt;
        Chunk c{d.mid(at, 4), at + 8, u32(d, at + 4)};
        // Compared in 64 bits, so a huge stored size cannot wrap around and pass.
        if (qint64(c.size) > qint64(to) - c.body) return std::nullopt;
        found.push_back(c);
        // Bodies are padded to even length: a chunk at 12 with size 5 has its body at 20 and the
        // next chunk at 26.
        at = c.body + qsizetype(c.size) + qsizetype(c.size & 1u);
    }
    // An empty range gives an empty list, not nullopt.
    return found;
}

// One frame: a cursor file (hot spot in its directory entry) or an icon file (hot spot
// at the top left).
std::optional<QCursor> frameCursor(QByteArray icon) {
    // Needs the 6-byte file header and one 16-byte directory entry, with a zero first word.
    if (icon.size() < 6 + 16 || u16(icon, 0) != 0) return std::nullopt;
    const quint16 type = u16(icon, 2);
    if ((type != 1 && type != 2) || u16(icon, 4) == 0) return std::nullopt;
    const quint32 bytes = u32(icon, 6 + 8), offset = u32(icon, 6 + 12);
    // The image data of the first entry must lie after that entry and inside the frame.
    if (offset < 6 + 16 || qint64(offset) + bytes > icon.size()) return std::nullopt;
    int hotX = type == 2 ? u16(icon, 6 + 4) : 0;
    int hotY = type == 2 ? u16(icon, 6 + 6) : 0;
    // Qt reads icon files; a cursor file differs only in its type word and hot spot.
    icon[2] = 1;
    icon[3] = 0;
    QBuffer buffer(&icon);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    const QImage image = reader.read();
    if (image.isNull() || image.width() > largestSide || image.height() > largestSide) return std::nullopt;
    // A hot spot outside the image is pulled in: x 40 in a 32-wide image becomes 31.
    hotX = std::min(hotX, image.width() - 1);
    hotY = std::min(hotY, image.height() - 1);
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

// A display rate in sixtieths of a second, as milliseconds a person can see.
int milliseconds(quint32 jiffies) {
    // Six sixtieths give 100 ms; zero gives 20 and a rate of 1000 (16666 ms) gives 10000.
    return int(std::clamp<quint64>(quint64(jiffies) * 1000 / 60, 20, 10000));
}

}  // namespace

std::vector<CursorFrame> readAnimatedCursor(const QByteArray& d) {
    if (d.size() < 12 || !tagAt(d, 0, "RIFF") || !tagAt(d, 8, "ACON")) return {};
    // The RIFF size counts the bytes after its 8-byte header; bytes after riffEnd are ignored.
    const qint64 riffEnd = 8 + qint64(u32(d, 4));
    if (riffEnd > d.size() || riffEnd < 12) return {};
    const auto top = chunks(d, 12, qsizetype(riffEnd));
    if (!top) return {};

    std::optional<Chunk> header;
    std::vector<quint32> rates, sequence;
    std::vector<QByteArray> icons;
    for (const Chunk& c : *top) {
        if (c.id == "anih") {
            // The fields below are read up to offset 36, and a second header is rejected.
            if (c.size < 36 || header) return {};
            header = c;
        } else if (c.id == "rate" || c.id == "seq ") {
            std::vector<quint32>& into = c.id == "rate" ? rates : sequence;
            // Trailing bytes short of four are dropped, and repeated chunks append to the same
            // table.
            for (quint32 k = 0; k + 4 <= c.size; k += 4) into.push_back(u32(d, c.body + qsizetype(k)));
        } else if (c.id == "LIST" && c.size >= 4 && tagAt(d, c.body, "fram")) {
            const auto frames = chunks(d, c.body + 4, c.body + qsizetype(c.size));
            if (!frames) return {};
            for (const Chunk& f : *frames)
                if (f.id == "icon") icons.push_back(d.mid(f.body, qsizetype(f.size)));
        }
    }
    if (!header) return {};
    const quint32 frameCount = u32(d, header->body + 4);
    quint32 stepCount = u32(d, header->body + 8);
    const quint32 displayRate = u32(d, header->body + 28);
    const quint32 flags = u32(d, header->body + 32);
    // Frames must be icon files, from 1 to mostFrames of them, each with its own icon chunk.
    if (!(flags & iconFramesFlag) || frameCount == 0 || frameCount > mostFrames || icons.size() != frameCount)
        return {};
    // A step count of zero means one step per frame.
    if (stepCount == 0) stepCount = frameCount;
    if (stepCount > mostSteps) return {};
    if ((flags & sequenceFlag) && sequence.size() != stepCount) return {};
    if (!rates.empty() && rates.size() != stepCount) return {};

    // Every frame is decoded before any step is built, so one bad frame rejects the file.
    std::vector<QCursor> pictures;
    for (const QByteArray& icon : icons) {
        const auto cursor = frameCursor(icon);
        if (!cursor) return {};
        pictures.push_back(*cursor);
    }
    std::vector<CursorFrame> steps;
    for (quint32 s = 0; s < stepCount; ++s) {
        // Without a sequence the frames cycle: 3 frames over 5 steps show 0, 1, 2, 0, 1.
        const quint32 frame = (flags & sequenceFlag) ? sequence[s] : s % frameCount;
        if (frame >= frameCount) return {};
        // A rate table gives each step its own time; otherwise every step uses the header's rate.
        steps.push_back({pictures[frame], milliseconds(rates.empty() ? displayRate : rates[s])});
    }
    return steps;
}

std::vector<CursorFrame> readAnimatedCursorFile(const QString& path) {
    QFile file(path);
    // A file larger than largestFile is rejected before anything is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile) return {};
    return readAnimatedCursor(file.readAll());
}

}  // namespace zenkora
