#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// The window stores its pictures as 24-bit uncompressed bitmaps.
void saveBitmap(const QImage& image, const QString& path);

// The pictures kept in the sources: 8-bit RGB, compressed as far as the
// toolkit goes.
void savePicturePng(const QImage& image, const QString& path);

// The icon keeps its transparent surroundings.
void savePng(const QImage& image, const QString& path);

}  // namespace artwork
