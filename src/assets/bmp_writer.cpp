/*
 * Turns a picture into the bytes of an uncompressed bitmap in the game's format, and saves it.
 * EncodeBmp writes the 14-byte file header and 40-byte information header, then the pixel rows
 * from the bottom up, then the optional two trailing zeros. WriteBmp encodes the picture and
 * writes it in one piece to dir/name.
 */
#include "assets/bmp_writer.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace quorble::assets {

namespace {
void Append16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void Append32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
} // namespace

QByteArray EncodeBmp(const QImage& source, BmpOptions options)
{
    // After the conversion, every scanline can be read as one QRgb per pixel, whatever the source
    // format was.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Only the two depths the game reads; anything else is written at 32 bits.
    const int bytesPerPixel = options.bitsPerPixel == 24 ? 3 : 4;
    // Rows round up to a multiple of four bytes: 39 pixels at 24 bits are 117 bytes, padded to
    // (117 + 3) / 4 * 4 = 120; at 32 bits 156 bytes need no padding.
    const int rowBytes = (w * bytesPerPixel + 3) / 4 * 4;
    const quint32 pixelBytes = static_cast<quint32>(rowBytes * h);
    const quint32 headerBytes = 14 + 40;
    // The size field includes the trailing zeros: 39 x 39 at 24 bits gives 54 + 120 * 39 + 2 =
    // 4736.
    const quint32 fileBytes = headerBytes + pixelBytes + (options.trailingZeros ? 2 : 0);

    QByteArray out;
    out.reserve(static_cast<int>(fileBytes));
    out.append("BM", 2);
    Append32(out, fileBytes);
    Append32(out, 0);           // reserved
    Append32(out, headerBytes); // where the pixels start
    Append32(out, 40);          // information header size
    Append32(out, static_cast<quint32>(w));
    Append32(out, static_cast<quint32>(h)); // positive: rows bottom-up
    Append16(out, 1);                       // planes
    Append16(out, static_cast<quint16>(bytesPerPixel * 8));
    Append32(out, 0); // no compression
    Append32(out, pixelBytes);
    Append32(out, 2835); // 72 dpi
    Append32(out, 2835);
    Append32(out, 0); // no palette
    Append32(out, 0);

    // Starting at the last scanline matches the positive height written in the header.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The row starts zeroed, so padding and the fourth byte at 32 bits stay 0; only the first
        // three bytes of each pixel are set, in blue, green, red order.
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < w; ++x) {
            char* p = row.data() + x * bytesPerPixel;
            p[0] = static_cast<char>(qBlue(line[x]));
            p[1] = static_cast<char>(qGreen(line[x]));
            p[2] = static_cast<char>(qRed(line[x]));
        }
        out.append(row);
    }
    if (options.trailingZeros)
        out.append(2, '\0');
    return out;
}

bool WriteBmp(const QString& dir, const QString& name, const QImage& image, BmpOptions options)
{
    QFile file(QDir(dir).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = EncodeBmp(image, options);
    // QFile buffers: a full disk shows only when the buffer is flushed.
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace quorble::assets
