/*
 * Turns a wanted letter height into a point size by walking up a table of measured heights. The
 * public functions differ only in their upper limit and in which of two searches they use: the
 * largest size that fits, or the smallest that reaches the target. Both searches share one cache
 * of tables, keyed by everything the code treats as affecting the measurement.
 */
#include "printing/font_fitting.h"

#include "platform/printing.h"
#include "platform/text_codec.h"
#include "printing/page_surface.h"

#include <QHash>
#include <vector>

namespace printing {

namespace {

constexpr int Smallest_Size = 2;
// This also sets the length of the height tables, so a limit passed to the searches must not
// exceed it.
constexpr int Largest_Sheet_Size = 150;
constexpr int Largest_Printer_Size = 100;

struct Heights_Key {
    QString family;
    bool bold;
    int dpi;
    double dots_per_mm;
    bool operator==(const Heights_Key&) const = default;
};

// It must cover the same fields as operator==, so that equal keys hash alike and the cache finds
// them.
size_t qHash(const Heights_Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.family, key.bold, key.dpi, key.dots_per_mm);
}

// The "A" heights in single precision of sizes 2..150 of the surface's current face: measured once
// per face and surface scale, since a page fits its fonts again for every cell and row.
const std::vector<float>& a_heights(Page_Surface& surface) {
    // The returned reference points into this cache and may dangle after a later insertion or
    // clear, so callers finish with it before asking for another table.
    static QHash<Heights_Key, std::vector<float>> cache;
    Surface_State& state = surface.state();
    const QString family = platform::printing::font_family(state.FontName);
    const Heights_Key key{family, state.FontBold, surface.painter().device()->logicalDpiY(),
                          surface.dots_per_mm_y()};
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    // Keeps the cache bounded by dropping all tables at once; they are simply measured again when
    // needed.
    if (cache.size() > 256) cache.clear();
    // The index is the point size itself, so slots 0 and 1 exist but stay unused.
    std::vector<float> heights(Largest_Sheet_Size + 1, 0.0f);
    // Measuring works through the surface's own FontSize, so the caller's value is put back
    // afterwards.
    const double saved = state.FontSize;
    for (int s = Smallest_Size; s <= Largest_Sheet_Size; ++s) {
        state.FontSize = s;
        heights[static_cast<std::size_t>(s)] = static_cast<float>(surface.TextHeight());
    }
    state.FontSize = saved;
    return *cache.insert(key, std::move(heights));
}

double fit_not_taller(Page_Surface& surface, double Target, int largest) {
    // The target is narrowed to float like the stored heights; otherwise an equal height could
    // miss the equality test below.
    const float target = static_cast<float>(Target);
    const std::vector<float>& heights = a_heights(surface);
    for (int s = Smallest_Size; s <= largest; ++s) {
        surface.state().FontSize = s;
        const float h = heights[static_cast<std::size_t>(s)];
        if (target == h) return s;
        // With heights 2.9 at size 8 and 3.3 at size 9, a target of 3 stops at 9 and returns 8,
        // while FontSize stays at 9. Callers therefore have to assign the result.
        if (target < h) return s - 1;
    }
    return 0;
}

double fit_at_least(Page_Surface& surface, double Target, const QString& Font_Name, int largest) {
    // The name must be set before the table is fetched, because the cache key is built from the
    // surface's current font.
    surface.state().FontName = Font_Name;
    const float target = static_cast<float>(Target);
    const std::vector<float>& heights = a_heights(surface);
    for (int s = Smallest_Size; s <= largest; ++s) {
        surface.state().FontSize = s;
        if (target <= heights[static_cast<std::size_t>(s)]) return s;
    }
    return Smallest_Size;
}

} // namespace

double Fit_Font_Preview(Page_Surface& sheet, double Target) {
    return fit_not_taller(sheet, Target, Largest_Sheet_Size);
}

double Fit_Font_Printer(Page_Surface& printer, double Target) {
    return fit_not_taller(printer, Target, Largest_Printer_Size);
}

double Fit_Font_Name_Preview(Page_Surface& sheet, double Target, const QString& Font_Name) {
    return fit_at_least(sheet, Target, Font_Name, Largest_Sheet_Size);
}

double Fit_Font_Name_Printer(Page_Surface& printer, double Target, const QString& Font_Name) {
    return fit_at_least(printer, Target, Font_Name, Largest_Printer_Size);
}

double fit_font(Page_Surface& surface, double Target) {
    return surface.is_printer() ? Fit_Font_Printer(surface, Target)
                                : Fit_Font_Preview(surface, Target);
}

double fit_font_name(Page_Surface& surface, double Target, const QString& Font_Name) {
    return surface.is_printer() ? Fit_Font_Name_Printer(surface, Target, Font_Name)
                                : Fit_Font_Name_Preview(surface, Target, Font_Name);
}

void Select_Printer(QString& Device_Name) {
    Device_Name = platform::trim_blanks(Device_Name);
    platform::printing::select(Device_Name);
}

} // namespace printing
