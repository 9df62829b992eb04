#include "Bitmap.h"

#include <stdexcept>

namespace artwork {

namespace {

void save(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    if (!image.save(path, format, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void saveBitmap(const QImage& image, const QString& path)
{
    // Without an alpha channel Qt writes 24 bits per pixel, uncompressed.
    save(image.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

void savePicturePng(const QImage& image, const QString& path)
{
    // For PNG the toolkit reads the lowest quality as the strongest compression.
    save(image.convertToFormat(QImage::Format_RGB888), path, "PNG", 0);
}

void savePng(const QImage& image, const QString& path)
{
    save(image, path, "PNG");
}

}  // namespace artwork
