/*
 * Both loaders read the whole file, step over what precedes the info header and hand the rest to
 * ReadDib. There ReadHeader checks the format first; then the places of palette, colour rows and
 * mask rows are worked out and their end compared with the data's length. Only after that are
 * pixels copied into a QImage. A file that cannot be opened reads as empty and fails the loaders'
 * length tests.
 */
#include "dib.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kIconDirSize = 6;
constexpr qsizetype kIconEntrySize = 16;
// Bounds the image's memory: 4096 by 4096 at four bytes a pixel is 64 MiB.
constexpr int kMaxSide = 4096;

// Does no range check, so callers test the length first. The address need not be aligned.
template <class T>
T Read(QByteArrayView data, qsizetype at) {
    return qFromLittleEndian<T>(data.data() + at);
}

struct TDibHeader {
    int width = 0;
    int height = 0;  // rows of the picture itself
    bool bottomUp = true;
    int bitCount = 0;
    int colours = 0;
};

// Rows are padded to whole 32-bit units: 5 pixels at 4 bits are 20 bits, stored in 4 bytes; 33
// pixels at 1 bit take 8.
qsizetype Stride(int width, int bitCount) { return ((qsizetype(width) * bitCount + 31) / 32) * 4; }

bool ReadHeader(QByteArrayView data, bool icon, TDibHeader& header) {
    if (data.size() < kInfoHeaderSize || Read<quint32>(data, 0) < kInfoHeaderSize) return false;
    const qint32 height = Read<qint32>(data, 8);
    header.width = Read<qint32>(data, 4);
    header.bottomUp = height > 0;
    // An icon's stated height counts colour rows and mask rows together, so 64 means a picture of
    // 32.
    header.height = (height > 0 ? height : -height) / (icon ? 2 : 1);
    header.bitCount = Read<quint16>(data, 14);
    const quint32 compression = Read<quint32>(data, 16);
    // Zero stands for a full palette, such as 16 entries at 4 bits.
    const quint32 used = Read<quint32>(data, 32);
    // Compared while unsigned, so that no count turns negative on the way.
    const quint32 colours = header.bitCount <= 8 ? (used ? used : 1u << header.bitCount) : 0;
    if (colours > 256) return false;
    header.colours = int(colours);
    const bool depthKnown = header.bitCount == 1 || header.bitCount == 4 || header.bitCount == 8 ||
                            header.bitCount == 24;
    return compression == 0 && depthKnown && header.width > 0 && header.width <= kMaxSide &&
           header.height > 0 && header.height <= kMaxSide;
}

// The leftmost pixel sits in a byte's highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by 0;
// at 1 bit, x = 10 is in byte 1, shifted by 5.
int PaletteIndex(const uchar* row, int x, int bitCount) {
    const int bit = x * bitCount;
    const int shift = 8 - bitCount - bit % 8;
    return (row[bit / 8] >> shift) & ((1 << bitCount) - 1);
}

QRgb PixelAt(const uchar* row, int x, const TDibHeader& header, const QList<QRgb>& palette) {
    if (header.bitCount == 24) return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    const int index = PaletteIndex(row, x, header.bitCount);
    // A palette may hold fewer colours than the bit count can address; an index past its end is
    // drawn black.
    return index < palette.size() ? palette[index] : qRgb(0, 0, 0);
}

// The picture of a DIB that starts with its info header; for an icon its
// AND mask (1 = transparent) follows the colour bits.
QImage ReadDib(QByteArrayView data, bool icon) {
    TDibHeader header;
    if (!ReadHeader(data, icon, header)) return {};
    // ReadHeader also accepts headers longer than 40 bytes, so the palette is found by the length
    // the header states.
    const qsizetype headerSize = Read<quint32>(data, 0);
    const qsizetype bits = headerSize + 4 * qsizetype(header.colours);
    const qsizetype stride = Stride(header.width, header.bitCount);
    const qsizetype maskStride = Stride(header.width, 1);
    const qsizetype mask = bits + stride * header.height;
    // The pixel loops below check no bounds and rely on this test.
    if (data.size() < mask + (icon ? maskStride * header.height : 0)) return {};
    QList<QRgb> palette(header.colours);
    for (int i = 0; i < header.colours; ++i) {
        const uchar* entry = reinterpret_cast<const uchar*>(data.data() + headerSize + 4 * i);
        palette[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    QImage image(header.width, header.height, icon ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < header.height; ++y) {
        // Bottom-up data stores the last row first: in a picture of 32 rows, y = 0 reads stored
        // row 31. The mask follows the same order.
        const int stored = header.bottomUp ? header.height - 1 - y : y;
        const auto* row = reinterpret_cast<const uchar*>(data.data() + bits + stride * stored);
        const auto* maskRow = reinterpret_cast<const uchar*>(data.data() + mask + maskStride * stored);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < header.width; ++x) {
            // icon is tested first, since a bitmap has no mask to read.
            const bool clear = icon && PaletteIndex(maskRow, x, 1);
            out[x] = clear ? qRgba(0, 0, 0, 0) : PixelAt(row, x, header, palette);
        }
    }
    return image;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QImage LoadBitmapFile(const QString& path) {
    const QByteArray data = ReadAll(path);
    if (data.size() < kFileHeaderSize || !data.startsWith("BM")) return {};
    // The file header's own offset to the colour bits is not used; they are taken to follow the
    // palette directly.
    return ReadDib(QByteArrayView(data).sliced(kFileHeaderSize), false);
}

QImage LoadIconFile(const QString& path) {
    const QByteArray data = ReadAll(path);
    const QByteArrayView view(data);
    if (view.size() < kIconDirSize + kIconEntrySize || Read<quint16>(view, 2) != 1 || Read<quint16>(view, 4) < 1)
        return {};
    const quint32 size = Read<quint32>(view, kIconDirSize + 8);
    const quint32 offset = Read<quint32>(view, kIconDirSize + 12);
    // Subtracting after the first test cannot wrap, whereas offset + size could: 30 + 4294967290
    // gives 24 in 32 bits.
    if (offset > quint32(view.size()) || size > quint32(view.size()) - offset) return {};
    return ReadDib(view.sliced(offset, size), true);
}
