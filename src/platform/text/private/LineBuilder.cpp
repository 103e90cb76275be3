/*
 * Lays shaped text out in lines. Advances are first scaled to pixels, then each paragraph is
 * filled line by line, and each line is measured, put in visual order where needed and stacked
 * below the one before. Alignment comes last, because without a given width it depends on the
 * widest line of all. A finished layout can also tell whether it would still hold for other
 * options, which saves doing it again.
 */
#include "platform/text/private/LineLayout.h"
#include "platform/text/private/Typeface.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

namespace {

constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 1024;
constexpr double MAX_SPACING = 1e5;
constexpr double DEFAULT_TAB_WIDTH = 36;

/// Up to this size, upright letters stay within a field's gutter.
constexpr double SMALL_SIZE = 32;

/// How far, in ems, a fallback font's glyphs may stick out of a line before it grows.
constexpr double FALLBACK_LEEWAY = 0.08;

/// A text must still fit the width that was measured for it.
constexpr double TOLERANCE = 1e-3;

double within(double value, double lowest, double highest)
{
    // NaN would pass through a clamp and spoil every later sum. It becomes 0, or the lowest value
    // where that is higher, so a NaN size is drawn at 1.
    return std::isnan(value) ? std::max(lowest, 0.0) : std::clamp(value, lowest, highest);
}

double nextTabStop(double x, const std::vector<double>& stops)
{
    // A stop has to lie beyond x, so a tab always has some width. With stops at 50 and 100, x = 60
    // goes to 100, and x = 110 goes on to the next multiple of 36, which is 144.
    const auto stop = std::ranges::find_if(stops, [x](double at) { return at > x && at <= MAX_SPACING; });
    return stop != stops.end() ? *stop : (std::floor(x / DEFAULT_TAB_WIDTH) + 1) * DEFAULT_TAB_WIDTH;
}

}  // namespace

double drawnSize(const TextFormat& format)
{
    return within(*format.size, MIN_SIZE, MAX_SIZE);
}

/// Breaks the paragraphs greedily. Each takes its margins, leading, alignment and tab stops from its first character.
class LineLayout::Builder {
public:
    Builder(LineLayout& layout, const RichText& text, const ShapedText& shaped, const Options& options)
        : _layout(layout)
        , _text(text)
        , _shaped(shaped)
        , _options(options)
    {
    }

    void build()
    {
        scaleAdvances();
        int begin = 0;
        // Runs at least once, so an empty text still has a line. After a last line end another
        // empty line follows only if the options leave the end open.
        do {
            const int end = _text.paragraphEnd(begin);
            addParagraph(begin, end);
            begin = end + 1;
        } while (begin < _text.length() || (begin == _text.length() && _options.openEnded));
        alignLines();
    }

private:
    char32_t characterAt(int index) const { return _text.characters()[index]; }

    void scaleAdvances()
    {
        _layout._places.resize(_text.length());
        _text.forEachSpan(0, _text.length(), [&](int begin, int end, const TextFormat& format) {
            const double size = drawnSize(format);
            for (int i = begin; i < end; ++i)
                _layout._places[i] = {0, _shaped.characters[i].advance * size, _shaped.characters[i].rightToLeft};
            // One such span is enough to mark the whole layout.
            _layout._overhangs |= *format.italic || size > SMALL_SIZE || *format.leading < 0;
        });
    }

    void addParagraph(int begin, int end)
    {
        const TextFormat& format = _text.formatAt(begin);
        const double left = within(*format.leftMargin, 0, MAX_SPACING);
        const double right = within(*format.rightMargin, 0, MAX_SPACING);
        // A width of 200 with margins of 10 and 20 leaves 170. Without wrapping or without a
        // width, no line is ever too long.
        const double room = _options.wrap ? _options.width.value_or(INFINITE) - left - right : INFINITE;
        do {
            Line line{.begin = begin, .left = left, .top = _top, .rightMargin = right, .align = *format.align};
            line.end = fill(begin, end, room, *format.tabStops);
            line.wrapped = line.end < end;
            _layout._wrapped |= line.wrapped;
            _layout._leftAligned &= line.align == TextAlign::LEFT;
            measureWidth(line);
            measureHeight(line);
            _layout._lines.push_back(line);
            // Negative leading takes back at most the line's own height, so no line starts above
            // the one before it.
            _top += line.height() + within(*format.leading, -line.height(), MAX_SPACING);
            begin = line.end;
        } while (begin < end);
    }

    /// Places characters in reading order, and tells where the line ends.
    int fill(int begin, int end, double room, const std::vector<double>& tabStops)
    {
        double x = 0;
        int lastBreak = begin;
        for (int i = begin; i < end; ++i) {
            Place& place = _layout._places[i];
            place.left = x;
            if (characterAt(i) == U'\t')
                place.width = nextTabStop(x, tabStops) - x;
            x += place.width;

            const ShapedText::Character& character = _shaped.characters[i];
            // Noted before the width is checked, so a character that is itself too far right can
            // start the next line.
            if (character.mayStartLine)
                lastBreak = i;
            // Spaces may run past the edge, and a joined character does not set off a break. Those
            // placed beyond the break get new places when the next line is filled.
            if (x > room + TOLERANCE && i > begin && !character.joined && characterAt(i) != U' ')
                return lastBreak > begin ? lastBreak : i;
        }
        return end;
    }

    void measureWidth(Line& line)
    {
        int end = line.end;
        // Spaces at a wrapped end do not count, or centred and right-aligned lines would look
        // shifted. At the end of a paragraph they do count.
        while (line.wrapped && end > line.begin && characterAt(end - 1) == U' ')
            --end;
        // Has to come before reordering, while the last character in reading order is still the
        // rightmost.
        if (end > line.begin)
            line.width = _layout._places[end - 1].left + _layout._places[end - 1].width;
        if (!_shaped.simple)
            reorder(line.begin, end);
        _layout._textWidth = std::max(_layout._textWidth, line.width);
        _layout._widthWithMargins = std::max(_layout._widthWithMargins, line.left + line.width + line.rightMargin);
    }

    /// Puts the characters between each two tabs in the order in which they are seen.
    void reorder(int begin, int end)
    {
        while (begin < end) {
            const std::u32string_view rest = _text.slice(begin, end);
            // Without a tab the search gives npos, and the minimum takes all the rest.
            std::vector<int> indices(std::min(rest.find(U'\t'), rest.size()));
            std::iota(indices.begin(), indices.end(), begin);
            // Stable, so characters of equal order stay in reading order.
            std::ranges::stable_sort(indices, {}, [&](int index) { return _shaped.characters[index].order; });

            double x = _layout._places[begin].left;
            for (const int index : indices) {
                _layout._places[index].left = x;
                x += _layout._places[index].width;
            }
            // Steps over the tab too, which keeps its place: three characters and a tab move
            // `begin` by 4.
            begin += countOf(indices) + 1;
        }
    }

    void measureHeight(Line& line) const
    {
        const auto include = [&](int begin, int end, const TextFormat& format) {
            const Typeface& face = Typeface::of(format);
            double ascent = face.ascent();
            double descent = face.descent();
            for (int i = begin; i < end && !_shaped.simple; ++i) {
                // With a face ascent of 0.9, a rise of 0.95 changes nothing, as 0.87 is less,
                // while a rise of 1.1 lifts the ascent to 1.02.
                ascent = std::max(ascent, _shaped.characters[i].rise - FALLBACK_LEEWAY);
                descent = std::max(descent, _shaped.characters[i].drop - FALLBACK_LEEWAY);
            }
            line.ascent = std::max(line.ascent, ascent * drawnSize(format));
            line.descent = std::max(line.descent, descent * drawnSize(format));
        };
        // An empty line has no span to visit, so it takes its height from the format at its
        // position.
        if (line.begin == line.end)
            include(line.begin, line.end, _text.formatAt(line.begin));
        _text.forEachSpan(line.begin, line.end, include);
    }

    void alignLines()
    {
        const double width = _options.width.value_or(_layout._widthWithMargins);
        for (Line& line : _layout._lines) {
            // With a width of 200, a left margin of 10 and a line of 90, 100 are spare: centred,
            // the line starts at 60, right-aligned at 110. A line that is too wide has none to
            // spare and stays at its left margin.
            const double spare = std::max(0.0, width - line.left - line.width - line.rightMargin);
            if (line.align != TextAlign::LEFT)
                line.left += line.align == TextAlign::CENTRE ? spare / 2 : spare;
        }
    }

    LineLayout& _layout;
    const RichText& _text;
    const ShapedText& _shaped;
    const Options& _options;
    double _top = 0;
};

void LineLayout::layOut(const RichText& text, const ShapedText& shaped, const Options& options)
{
    // The builder only adds to these values, so what an earlier layout left would otherwise carry
    // over.
    _lines.clear();
    _textWidth = 0;
    _widthWithMargins = 0;
    _overhangs = !shaped.simple;
    _wrapped = false;
    _leftAligned = true;
    Builder(*this, text, shaped, options).build();
}

bool LineLayout::holdsFor(const Options& options) const
{
    // Left-aligned lines that were not wrapped do not depend on the width while they fit: if the
    // widest takes 120 with its margins, a width of 150 changes nothing, but 100 needs a new
    // layout.
    return _leftAligned && !_wrapped && (!options.wrap || options.width.value_or(INFINITE) >= _widthWithMargins);
}

}  // namespace platform
