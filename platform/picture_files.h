#pragma once

#include <QByteArray>
#include <QString>

namespace platform::imaging {

// True when a picture file ends before the pixel data its own header promises. Qt's BMP and JPEG
// readers hand such a file back as a whole picture, the missing part black or grey; the loaders
// refuse it like a file they cannot read. `format` is the reader's name for the file's format
// ("bmp", "jpeg"); for other formats, which Qt refuses itself when cut, the result is false.
bool ends_before_its_pixels(const QString& path, const QByteArray& format);

} // namespace platform::imaging
