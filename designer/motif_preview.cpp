/*
 * Draws the program-wide block as a picture of one pixel a cell and saves it as a bitmap for the
 * grid. Draw_Motif_Preview encodes the picture in memory, writes it atomically and calls the hook
 * last, so the grid is only told of a file that was written.
 */
#include "designer/motif_preview.h"

#include "designer/program_state.h"
#include "palette/palette_control.h"
#include "platform/files.h"

#include <QBuffer>
#include <QByteArray>
#include <QRgb>

namespace designer {

QImage Motif_Preview_Picture(const palette::Palette_Control& palette) {
    QImage picture(Motif_Width + 1, Motif_Height + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x <= Motif_Width; ++x) {
        for (int y = 0; y <= Motif_Height; ++y) {
            const int slot = Motif_Buffer.at(1, x, y);
            if (slot == 0) continue;
            const std::int32_t colour = palette.Pal_Color(slot);
            // The lowest byte of the palette colour is red, then green, then blue: 200, 100, 50 is
            // held as 200 + 100 * 256 + 50 * 65536.
            picture.setPixel(x, y,
                             qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        }
    }
    return picture;
}

QString Motif_Preview_Path() {
    return Program_Folder + QStringLiteral("entorno/mot_tmp.bmp");
}

QString Draw_Motif_Preview(const palette::Palette_Control& palette, const Window_Hooks& hooks) {
    if (Motif_Width == 0 || Motif_Height == 0) return {};
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    if (!Motif_Preview_Picture(palette).save(&device, "BMP")) return {};
    // The folder is made at start; a user may have removed it since.
    platform::files::make_folder(Program_Folder + QStringLiteral("entorno"));
    const QString path = Motif_Preview_Path();
    if (platform::files::save_atomic(path, bytes) != 0) return {};
    hooks.show_picture(path);
    return path;
}

} // namespace designer
