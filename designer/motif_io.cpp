#include "designer/motif_io.h"

#include "designer/program_state.h"
#include "formats/motif_file.h"
#include "palette/palette_control.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <array>

namespace designer {

namespace {

constexpr int Highest_Slot = formats::Highest_Palette_Slot;

bool is_palette_slot(int slot) {
    return slot >= 1 && slot <= Highest_Slot;
}

} // namespace

int Save_Motif_File(const QString& path, const palette::Palette_Control& palette) {
    formats::Motif_File motif;
    motif.Motif_Width = static_cast<std::int16_t>(Motif_Width);
    motif.Motif_Height = static_cast<std::int16_t>(Motif_Height);
    // Unused slots keep the blank record the file gives a slot the motif does not use.
    std::array<bool, Highest_Slot + 1> used{};
    // Entries outside the buffer are empty; the buffer normally covers the extents.
    const int last_column = std::min(Motif_Width, Motif_Buffer.columns() - 1);
    const int last_row = std::min(Motif_Height, Motif_Buffer.rows() - 1);
    for (int x = 0; x <= last_column; ++x) {
        for (int y = 0; y <= last_row; ++y) {
            const std::uint8_t* entry = Motif_Buffer.cell(x, y);
            for (int k = 1; k <= Block_Buffer::Kinds; ++k) {
                const int slot = entry[k - 1];
                // A slot no palette holds cannot be described; a reader would skip it anyway.
                if (!is_palette_slot(slot)) continue;
                formats::Palette_Record& record = motif.Colours[static_cast<std::size_t>(slot)];
                if (!used[static_cast<std::size_t>(slot)]) {
                    used[static_cast<std::size_t>(slot)] = true;
                    record.R = static_cast<std::uint8_t>(palette.Pal_Rojo(slot));
                    record.G = static_cast<std::uint8_t>(palette.Pal_Verde(slot));
                    record.B = static_cast<std::uint8_t>(palette.Pal_Azul(slot));
                    record.Codigo = platform::trim_blanks(palette.Pal_Codigo(slot));
                    record.Nombre = platform::trim_blanks(palette.Pal_Nombre(slot));
                    record.Marca = platform::trim_blanks(palette.Pal_Marca(slot));
                }
                ++record.Puntos;
                motif.Stitches.push_back(
                    {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                     static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(k)});
            }
        }
    }
    return formats::save_motif_file(path, motif);
}

int Load_Motif_File(const QString& path, palette::Palette_Control& palette) {
    const formats::Motif_File_Read read = formats::load_motif_file(path);
    if (read.status != formats::Motif_File_Status::Loaded) return Motif_Not_Readable;
    const formats::Motif_File& motif = read.motif;
    const int w = motif.Motif_Width;
    const int h = motif.Motif_Height;

    std::array<std::uint8_t, Highest_Slot + 1> slot_of{};
    for (int k = 1; k <= Highest_Slot; ++k) {
        const formats::Palette_Record& record = motif.Colours[static_cast<std::size_t>(k)];
        const QString code = platform::trim_blanks(record.Codigo);
        if (code.isEmpty()) continue;
        const int r = palette.Añade_Color(record.R, record.G, record.B, code,
                                          platform::trim_blanks(record.Nombre),
                                          platform::trim_blanks(record.Marca));
        if (r < 0) {
            // The previous block is lost, as once the file's colours are being merged; the
            // extents still hold the previous block's, so the empty buffer covers both.
            Motif_Buffer.reset(std::max(w, Motif_Width), std::max(h, Motif_Height));
            return r;
        }
        const int slot = r > 1000 ? r - 1000 : r;
        slot_of[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(slot);
    }

    // The reader has kept only records inside the extents, with kinds 1..9 and slots 1..126.
    Motif_Buffer.reset(w, h);
    for (const formats::Stitch_Record& s : motif.Stitches)
        Motif_Buffer.set(s.Punto, s.X, s.Y, slot_of[s.Paleta]);
    Motif_Width = w;
    Motif_Height = h;
    return 0;
}

bool Is_Motif_File_Name(const QString& name) {
    return name.right(4).toLower() == QStringLiteral(".mmk");
}

} // namespace designer
