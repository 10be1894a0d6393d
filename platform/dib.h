#pragma once
// Device-independent bitmaps, the form the program's pictures are kept in:
// 1, 4 or 8 bits per pixel with a palette, or 24 bits, uncompressed. Read
// here directly, since Qt's image readers cost more at start-up than the
// pictures themselves. Malformed data gives a null image.
#include <QImage>
#include <QString>

// A bitmap file ("BM" header) from a path or resource.
QImage LoadBitmapFile(const QString& path);
// The size LoadBitmapFile gives the file, from its headers and length alone;
// an invalid size where it gives a null image.
QSize BitmapFileSize(const QString& path);
// The first image of an icon file, its AND mask as transparency.
QImage LoadIconFile(const QString& path);
