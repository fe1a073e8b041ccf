#pragma once

// Fixtures shared by the tests of the conversion window and its logic.

#include "card_library/card_table.h"
#include "importing/work_picture.h"
#include "palette/palette_control.h"
#include "palette/palette_table.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace zaduduzi::testing {

// A card entry of that colour, coded `code` and named after it.
inline cards::Card_Record card_colour(int r, int g, int b, const QString& code) {
    cards::Card_Record record;
    record.R = static_cast<std::uint8_t>(r);
    record.G = static_cast<std::uint8_t>(g);
    record.B = static_cast<std::uint8_t>(b);
    record.Codigo = code;
    record.Nombre = QStringLiteral("Colour ") + code;
    return record;
}

// A card of the colours given, coded 1, 2, 3, ...
inline cards::Card_Table card_of(std::initializer_list<Rgb> colours) {
    std::vector<cards::Card_Record> records;
    int code = 1;
    for (const Rgb& c : colours)
        records.push_back(card_colour(c.r, c.g, c.b, QString::number(code++)));
    return cards::Card_Table(std::move(records));
}

// A picture from rows of colours written top row first, as one reads them.
inline Work_Picture picture_of(std::initializer_list<std::initializer_list<Rgb>> rows_from_top) {
    const int h = static_cast<int>(rows_from_top.size());
    const int w = h == 0 ? 0 : static_cast<int>(rows_from_top.begin()->size());
    Work_Picture picture(w, h);
    int y = h - 1;
    for (const auto& row : rows_from_top) {
        int x = 0;
        for (const Rgb& c : row) picture.set(x++, y, c.r, c.g, c.b);
        --y;
    }
    return picture;
}

// A palette control over a table of its own, so that a test never meets another's colours.
struct Own_Palette {
    palette::Palette_Table table;
    palette::Palette_Control control{table};

    int add(int r, int g, int b, const QString& code) {
        const int slot =
            control.Añade_Color(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                static_cast<std::uint8_t>(b), code, code, QString());
        control.Refresh();
        return slot;
    }
    void fill() {
        for (int i = 1; i <= palette::Last_Colour_Slot; ++i)
            add(i, i, i, QStringLiteral("F%1").arg(i));
    }
};

} // namespace zaduduzi::testing
