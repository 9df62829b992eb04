#include "Bitmap.h"

#include <stdexcept>

namespace artwork {

namespace {

void save(const QImage& image, const QString& path, const char* format)
{
    if (!image.save(path, format))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void saveBitmap(const QImage& image, const QString& path)
{
    // Without an alpha channel Qt writes 24 bits per pixel, uncompressed.
    save(image.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

void savePng(const QImage& image, const QString& path)
{
    save(image, path, "PNG");
}

}  // namespace artwork
