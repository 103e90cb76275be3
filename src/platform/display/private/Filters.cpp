/*
 * Draws shadows and bevels straight into an image and tells how far such filters reach. The
 * drawing and the reach in pixels take their lengths from one conversion, so the two agree.
 * Drawing first stores a blurred copy of the image's opacity and tables of 256 ready colours, then
 * picks a colour for a pixel by its blurred opacity. The image keeps its size, so room for a
 * shadow has to be there beforehand.
 */
#include "platform/display/private/Filters.h"

#include "platform/display/private/Limits.h"
#include "platform/display/private/Raster.h"

#include <array>

namespace platform {

namespace {

/// The longest offset and blur radius in device pixels, which bounds the layers that filters need.
constexpr int LONGEST_REACH = 128;

/// A filter's lengths in device pixels.
struct Lengths {
    QPoint offset;
    QSize radius;

    int spread() const
    {
        return std::max(std::abs(offset.x()) + radius.width(), std::abs(offset.y()) + radius.height());
    }
};

// Half the blur is the radius: a blurX of 8 at scale 1.5 gives 6 pixels, hence a box 13 wide.
// Lengths that are not finite become 0, and a negative blur counts as none.
Lengths lengthsOf(const auto& filter, double scale)
{
    const auto pixels = [scale](double length) {
        return std::clamp(snap(sane(length) * scale), -LONGEST_REACH, LONGEST_REACH);
    };
    const double radians = toRadians(sane(filter.angle));
    return {{pixels(filter.distance * std::cos(radians)), pixels(filter.distance * std::sin(radians))},
            {std::max(0, pixels(filter.blurX / 2)), std::max(0, pixels(filter.blurY / 2))}};
}

/// The opacity of an image, averaged over a box round each pixel.
class BlurredOpacity {
public:
    BlurredOpacity(const QImage& image, QSize radius)
        : _width(image.width() + 2 * radius.width())
        , _height(image.height() + 2 * radius.height())
        , _radius(radius)
        , _values(static_cast<std::size_t>(_width) * _height)
    {
        const int boxWidth = 2 * radius.width() + 1;
        const int boxHeight = 2 * radius.height() + 1;
        const float share = 1.0F / static_cast<float>(boxWidth * boxHeight);
        // Running sums make the cost per pixel independent of the radius. Entry `boxWidth + i`
        // holds image column i summed over the last `boxHeight` rows; the zeros in front let the
        // window slide in from the left.
        std::vector<int> columns(_width + boxWidth);
        for (int y = 0; y < _height; ++y) {
            addRow(&columns[boxWidth], image, y, 1);
            addRow(&columns[boxWidth], image, y - boxHeight, -1);
            const int* column = columns.data();
            std::uint8_t* row = &_values[static_cast<std::size_t>(y) * _width];
            for (int x = 0, sum = 0; x < _width; ++x) {
                // The window ends at image column x, so its centre is x - radius, which `at` makes
                // up for.
                sum += column[x + boxWidth] - column[x];
                // Never negative, and once a pixel: the inline half-up rounding of a positive number.
                // NOLINTNEXTLINE(bugprone-incorrect-roundings)
                row[x] = static_cast<std::uint8_t>(static_cast<float>(sum) * share + 0.5F);
            }
        }
    }

    int at(int x, int y) const
    {
        x += _radius.width();
        y += _radius.height();
        return x >= 0 && y >= 0 && x < _width && y < _height ? _values[static_cast<std::size_t>(y) * _width + x] : 0;
    }

private:
    static void addRow(int* columns, const QImage& image, int y, int sign)
    {
        if (y < 0 || y >= image.height())
            return;
        const Pixel* row = rowOf(image, y);
        for (int x = 0, width = image.width(); x < width; ++x)
            columns[x] += sign * static_cast<int>(opacityOf(row[x]));
    }

    int _width;
    int _height;
    QSize _radius;
    std::vector<std::uint8_t> _values;
};

/// A colour at each degree of cover.
std::array<Pixel, OPAQUE + 1> shadesOf(Rgb colour, double alpha, double strength)
{
    std::array<Pixel, OPAQUE + 1> shades{};
    // Strength applies before the clamp: at strength 2 a cover of 64 gives 128/255, and covers
    // from 128 up give the full alpha.
    for (unsigned cover = 0; cover <= OPAQUE; ++cover)
        shades[cover] = toPixel(colour, saneAlpha(alpha) * saneAlpha(strength * cover / OPAQUE));
    return shades;
}

void applyFilter(QImage& image, const DropShadow& shadow, double scale)
{
    const auto [offset, radius] = lengthsOf(shadow, scale);
    const BlurredOpacity blurred(image, radius);
    const auto shades = shadesOf(shadow.colour, shadow.alpha, shadow.strength);
    for (int y = 0; y < image.height(); ++y) {
        Pixel* row = rowOf(image, y);
        for (int x = 0, width = image.width(); x < width; ++x) {
            // An opaque pixel would hide the shadow wholly.
            if (opacityOf(row[x]) < OPAQUE)
                row[x] = over(row[x], shades[blurred.at(x - offset.x(), y - offset.y())]);
        }
    }
}

void applyFilter(QImage& image, const InnerBevel& bevel, double scale)
{
    const auto [offset, radius] = lengthsOf(bevel, scale);
    const BlurredOpacity blurred(image, radius);
    const auto lit = shadesOf(bevel.highlightColour, bevel.highlightAlpha, bevel.strength);
    const auto shaded = shadesOf(bevel.shadowColour, bevel.shadowAlpha, bevel.strength);
    for (int y = 0; y < image.height(); ++y) {
        Pixel* row = rowOf(image, y);
        for (int x = 0, width = image.width(); x < width; ++x) {
            // With offset (2, 0) and no blur, a shape's left edge gives 255 - 0 and is lit, its
            // right edge 0 - 255 and is shaded.
            const int slope = blurred.at(x + offset.x(), y + offset.y()) - blurred.at(x - offset.x(), y - offset.y());
            if (slope == 0)
                continue;
            const Pixel edge = slope > 0 ? lit[slope] : shaded[-slope];
            // The edge colour takes on the pixel's own opacity before mixing, so the bevel leaves
            // opacity unchanged and paints nothing outside the shape.
            row[x] = mix(faded(withoutOpacity(edge), opacityOf(row[x])), row[x], opacityOf(edge));
        }
    }
}

}  // namespace

double spreadOf(const std::vector<Filter>& filters)
{
    // Bevels add nothing, as they paint only inside. Shadows add up, since each also falls from
    // the ones before it.
    double spread = 0;
    for (const Filter& filter : filters) {
        if (const auto* shadow = std::get_if<DropShadow>(&filter))
            spread += std::abs(sane(shadow->distance)) + std::max({0.0, sane(shadow->blurX), sane(shadow->blurY)}) / 2;
    }
    return spread;
}

int pixelSpreadOf(const std::vector<Filter>& filters, double scale)
{
    // Bevels count here, as they read opacity that far away. One filter adds at most 256 pixels.
    int spread = 0;
    for (const Filter& filter : filters)
        spread += std::visit([scale](const auto& each) { return lengthsOf(each, scale).spread(); }, filter);
    return spread;
}

void applyFilters(QImage& image, const std::vector<Filter>& filters, double scale)
{
    for (const Filter& filter : filters)
        std::visit([&](const auto& each) { applyFilter(image, each, scale); }, filter);
}

}  // namespace platform
