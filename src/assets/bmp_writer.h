#pragma once
#include <QImage>
#include <QByteArray>
#include <QString>

namespace quorble::assets {

// The game's picture format: an uncompressed Windows bitmap with a 40-byte
// information header, no palette and rows stored bottom-up. At 32 bits the
// fourth byte of every pixel is 0 (it is not an alpha channel); at 24 bits
// each row is padded to a multiple of four bytes.
struct BmpOptions {
    int bitsPerPixel = 32;      // 24 or 32
    bool trailingZeros = false; // two zero bytes after the pixel rows
};

QByteArray EncodeBmp(const QImage& image, BmpOptions options = {});

// Writes the encoded picture to dir/name; false when the file cannot be written.
bool WriteBmp(const QString& dir, const QString& name, const QImage& image, BmpOptions options = {});

} // namespace quorble::assets
