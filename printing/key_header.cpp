/*
 * Prints the page header: a small picture of the design at the left, and beside it a framed box
 * with the title and nine facts in three columns. The texts and their positions are worked out
 * once, then drawn on each surface in use, where only the font sizes are fitted anew.
 */
#include "printing/font_fitting.h"
#include "printing/print_settings.h"
#include "printing/renderer.h"

namespace printing {

namespace {

struct Fact {
    double x;
    double y;
    QString text;
};

void draw_header(Page_Surface& s, const Render_Context& context, const std::vector<Fact>& facts) {
    const double W = context.Page_Width;
    const Print_Design& design = *context.design;
    const QRgb black = qRgb(0, 0, 0);
    Surface_State& state = s.state();
    state.ForeColor = black;

    state.FontName = settings::text(settings::Font_Pags);
    state.FontBold = true;
    state.FontSize = fit_font(s, 4);
    const QString title = design.Design_File_Title.trimmed();
    // Centres the title in the box beside the picture, not on the page. With W 210 and a title 68
    // wide, x is 41 + (168 - 68) / 2 = 91.
    s.Print_At(41 + ((W - 42) - s.TextWidth(title)) / 2, 2, title);

    state.FontBold = false;
    // Fitted again after the weight changes, because the measured heights depend on bold as well
    // as on size.
    state.FontSize = fit_font(s, 3);
    for (const Fact& fact : facts) s.Print_At(fact.x, fact.y, fact.text);

    // The picture is painted before its border so that the lines stay visible on top of its edges.
    s.Paint_Picture(Picture::from_image(design.PictureKK), 1, 1, 39, 39);
    state.DrawWidth = 1;
    s.Line(1, 1, 40, 1, black);
    s.Line(40, 1, 40, 40, black);
    s.Line(40, 40, 1, 40, black);
    s.Line(1, 40, 1, 1, black);
    s.Box(41, 1, W - 1, 40, black);
}

} // namespace

std::array<QString, 9> key_header_facts(const formats::Design_Header& h,
                                        const std::array<QString, 10>& t) {
    double total = 0;
    // Colour slots count from 1 to 126 here; slot 0 is left out of the stitch total.
    for (int i = 1; i <= 126; ++i) total += h.Colours[static_cast<std::size_t>(i)].Puntos;
    auto fact = [](const QString& label, const QString& value) { return label + u' ' + value; };
    // The order matters: the caller places the facts by index, three to a row. The tenth text is
    // no label but the ending of the last fact, after the size.
    return {
        fact(t[0], h.Author.trimmed()),
        fact(t[1], h.Save_Date.trimmed()),
        fact(t[2], h.Extra.trimmed()),
        fact(t[3], QString::number(h.Width) + QStringLiteral(" * ") + QString::number(h.Height)),
        fact(t[4], QString::number(h.Colour_Count)),
        fact(t[5], number_text(total)),
        fact(t[6], h.Fabric_Name.trimmed()),
        fact(t[7], h.Fabric_Material.trimmed()),
        fact(t[8], number_text(h.Width_Cm) + QStringLiteral(" * ") + number_text(h.Height_Cm) +
                       u' ' + t[9]),
    };
}

void Print_Key_Header(Render_Context& context, bool Print_Flag) {
    const double W = context.Page_Width;
    const std::array<QString, 9> texts =
        key_header_facts(context.design->Current_Header, context.Key_Header_Texts);
    // The space right of the picture is split into equal thirds: W 210 gives columns at 42, 98 and
    // 154.
    const double columns[] = {42, 42 + (W - 42) / 3, 42 + 2 * (W - 42) / 3};
    std::vector<Fact> facts;
    for (int i = 0; i < 9; ++i)
        facts.push_back({columns[i % 3], 15.0 + 5 * (i / 3), texts[static_cast<std::size_t>(i)]});
    on_surfaces(context, Print_Flag, [&](Page_Surface& s) { draw_header(s, context, facts); });
}

} // namespace printing
