#include "dib.h"

#include <QFile>
#include <QtEndian>
#include <array>

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kIconDirSize = 6;
constexpr qsizetype kIconEntrySize = 16;
constexpr int kMaxSide = 4096;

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

qsizetype Stride(int width, int bitCount) { return ((qsizetype(width) * bitCount + 31) / 32) * 4; }

bool ReadHeader(QByteArrayView data, bool icon, TDibHeader& header) {
    if (data.size() < kInfoHeaderSize || Read<quint32>(data, 0) < kInfoHeaderSize) return false;
    const qint32 height = Read<qint32>(data, 8);
    header.width = Read<qint32>(data, 4);
    header.bottomUp = height > 0;
    header.height = (height > 0 ? height : -height) / (icon ? 2 : 1);
    header.bitCount = Read<quint16>(data, 14);
    const quint32 compression = Read<quint32>(data, 16);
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

// Where a DIB's parts lie, from its start.
struct TDibLayout {
    TDibHeader header;
    qsizetype palette = 0;
    qsizetype bits = 0;
    qsizetype stride = 0;
    qsizetype mask = 0;  // an icon's AND mask
    qsizetype maskStride = 0;
};

// False when the header that head starts with cannot be read, or when a DIB
// of size bytes cannot hold the parts it announces.
bool ReadLayout(QByteArrayView head, qsizetype size, bool icon, TDibLayout& layout) {
    if (!ReadHeader(head, icon, layout.header)) return false;
    const TDibHeader& header = layout.header;
    layout.palette = Read<quint32>(head, 0);
    layout.bits = layout.palette + 4 * qsizetype(header.colours);
    layout.stride = Stride(header.width, header.bitCount);
    layout.maskStride = Stride(header.width, 1);
    layout.mask = layout.bits + layout.stride * header.height;
    return size >= layout.mask + (icon ? layout.maskStride * header.height : 0);
}

// Indices past the stored colours show black.
using TPalette = std::array<QRgb, 256>;

// The first `count` pixels of one byte, leftmost in its high bits.
template <int Bits>
void DecodeByte(uchar byte, int count, const TPalette& palette, QRgb* out) {
    for (int i = 0; i < count; ++i) out[i] = palette[(byte >> (8 - Bits * (i + 1))) & ((1 << Bits) - 1)];
}

// A byte at a time, so that the loop over its pixels unrolls.
template <int Bits>
void DecodeIndexedRow(const uchar* row, int width, const TPalette& palette, QRgb* out) {
    constexpr int kPerByte = 8 / Bits;
    const int whole = width / kPerByte;
    for (int i = 0; i < whole; ++i) DecodeByte<Bits>(row[i], kPerByte, palette, out + i * kPerByte);
    if (width % kPerByte) DecodeByte<Bits>(row[whole], width % kPerByte, palette, out + whole * kPerByte);
}

void DecodeRow(const uchar* row, const TDibHeader& header, const TPalette& palette, QRgb* out) {
    switch (header.bitCount) {
        case 1: return DecodeIndexedRow<1>(row, header.width, palette, out);
        case 4: return DecodeIndexedRow<4>(row, header.width, palette, out);
        case 8: return DecodeIndexedRow<8>(row, header.width, palette, out);
        default:
            for (int x = 0; x < header.width; ++x, row += 3) out[x] = qRgb(row[2], row[1], row[0]);
    }
}

// An icon's AND mask: a set bit makes the pixel transparent.
void ClearMasked(const uchar* maskRow, int width, QRgb* out) {
    for (int x = 0; x < width; ++x)
        if ((maskRow[x / 8] >> (7 - x % 8)) & 1) out[x] = qRgba(0, 0, 0, 0);
}

// The picture of a DIB that starts with its info header; for an icon its
// AND mask (1 = transparent) follows the colour bits.
QImage ReadDib(QByteArrayView data, bool icon) {
    TDibLayout layout;
    if (!ReadLayout(data, data.size(), icon, layout)) return {};
    const TDibHeader& header = layout.header;
    TPalette palette;
    palette.fill(qRgb(0, 0, 0));
    for (int i = 0; i < header.colours; ++i) {
        const uchar* entry = reinterpret_cast<const uchar*>(data.data() + layout.palette + 4 * i);
        palette[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    QImage image(header.width, header.height, icon ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < header.height; ++y) {
        const int stored = header.bottomUp ? header.height - 1 - y : y;
        const auto* row = reinterpret_cast<const uchar*>(data.data() + layout.bits + layout.stride * stored);
        const auto* maskRow = reinterpret_cast<const uchar*>(data.data() + layout.mask + layout.maskStride * stored);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        DecodeRow(row, header, palette, out);
        if (icon) ClearMasked(maskRow, header.width, out);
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
    return ReadDib(QByteArrayView(data).sliced(kFileHeaderSize), false);
}

QSize BitmapFileSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(kFileHeaderSize + kInfoHeaderSize);
    TDibLayout layout;
    if (head.size() < kFileHeaderSize || !head.startsWith("BM") ||
        !ReadLayout(QByteArrayView(head).sliced(kFileHeaderSize), file.size() - kFileHeaderSize, false, layout))
        return {};
    return {layout.header.width, layout.header.height};
}

QImage LoadIconFile(const QString& path) {
    const QByteArray data = ReadAll(path);
    const QByteArrayView view(data);
    if (view.size() < kIconDirSize + kIconEntrySize || Read<quint16>(view, 2) != 1 || Read<quint16>(view, 4) < 1)
        return {};
    const quint32 size = Read<quint32>(view, kIconDirSize + 8);
    const quint32 offset = Read<quint32>(view, kIconDirSize + 12);
    if (offset > quint32(view.size()) || size > quint32(view.size()) - offset) return {};
    return ReadDib(view.sliced(offset, size), true);
}
