/*
 * Works out preview sizes, stitch sizes and captions for a picture, and reads centimetre entries.
 * The size functions share one ratio, height over width, and round through helpers that hold the
 * result within limits, so a very flat or narrow picture does not end with a side of 0.
 */
#include "importing/picture_sizes.h"

#include "platform/files.h"
#include "platform/rounding.h"

#include <QLocale>
#include <algorithm>

namespace zaduduzi {

namespace {

constexpr int Keep_Width = 618;
constexpr int Keep_Height = 260;
constexpr int Wide_Width = 600;
constexpr int High_Height = 255;
constexpr int Square_Side = 260;

// A 5000 by 1 picture shows why the floor is needed: 600 x 0.0002 = 0.12 rounds to 0 and is raised
// to 1.
int at_least_one(double value) {
    const auto rounded = platform::round_half_even(value);
    return static_cast<int>(std::clamp<std::int64_t>(rounded, 1, 1'000'000'000));
}

QString size_text(int width, int height) {
    return QString::number(width) + QStringLiteral(" X ") + QString::number(height);
}

} // namespace

Preview_Size preview_size(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const double ratio = static_cast<double>(height) / width;
    // Height is tested first, so a picture over both limits is sized by its height: 1000 by 500
    // becomes 510 by 255.
    if (height > Keep_Height) return {at_least_one(High_Height / ratio), High_Height, true};
    if (width > Keep_Width) return {Wide_Width, at_least_one(Wide_Width * ratio), true};
    return {width, height, false};
}

Preview_Size pasted_preview_size(int width, int height) {
    // Squares are enlarged as well as reduced: a pasted 10 by 10 also becomes 260 by 260.
    if (width > 0 && width == height) return {Square_Side, Square_Side, true};
    return preview_size(width, height);
}

int held_stitches(qint64 stitches) {
    return static_cast<int>(std::clamp<qint64>(stitches, Min_Stitches, Max_Stitches));
}

int proportional_height(int width, double ratio) {
    const double height = width * ratio;
    // Written as a negation because every comparison with NaN is false; a plain >= would let NaN
    // through to the rounding.
    if (!(height < 1e12)) return Max_Stitches; // NaN or no end
    return held_stitches(platform::round_half_even(height));
}

Stitch_Size default_stitch_size(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    if (width <= Max_Stitches && height <= Max_Stitches)
        return {held_stitches(width), held_stitches(height), false};
    const double ratio = static_cast<double>(height) / width;
    // The longer side gets Max_Stitches. For an upright picture the width is derived by dividing
    // by the ratio, and the height then follows from that rounded width.
    const int across = width >= height
                           ? Max_Stitches
                           : held_stitches(platform::round_half_even(Max_Stitches / ratio));
    return {across, proportional_height(across, ratio), true};
}

QString opened_caption(const QString& full_path, int width, int height,
                       const Caption_Texts& long_name, const Caption_Texts& short_name) {
    const QString title = platform::files::name_of(full_path);
    // The whole path is measured, not the name, so a short name in a deep folder also gets the
    // long form.
    if (full_path.size() > 35)
        return title.left(15) + QStringLiteral("... ") + long_name.before_size + u' ' +
               size_text(width, height) + u' ' + long_name.after_size;
    return title + QStringLiteral(". ") + short_name.before_size + u' ' + size_text(width, height) +
           u' ' + short_name.after_size;
}

QString pasted_caption(int width, int height, const Caption_Texts& texts) {
    return texts.before_size + u' ' + size_text(width, height) + u' ' + texts.after_size;
}

double centimetres(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(t, &ok);
    // Text the locale rejects gets a second try with a decimal point, where "2,5" reads as 2.5; if
    // that fails too, the result is 0.
    if (!ok) value = QString(t).replace(u',', u'.').toDouble(&ok);
    return ok ? value : 0;
}

} // namespace zaduduzi
