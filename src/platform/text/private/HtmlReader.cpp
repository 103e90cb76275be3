/*
 * Turns markup into formatted text with a stack of open elements, each holding the complete format
 * in force inside it. Text is appended in the format on top, a start tag may push an element, and
 * an end tag pops everything down to its match. The bottom element holds the base format and has
 * no name, so no end tag can remove it. Line ends between paragraphs are held back until something
 * follows them.
 */
#include "base/Markup.h"
#include "base/Number.h"
#include "base/Text.h"
#include "platform/text/private/Html.h"
#include "platform/text/private/HtmlTag.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::size_t MAX_BYTES = 2 << 20;
constexpr std::size_t MAX_DEPTH = 64;
constexpr std::size_t MAX_TAB_STOPS = 64;
constexpr std::size_t MAX_FACE_BYTES = 128;

std::optional<double> numberOf(std::string_view text)
{
    // A number that is not finite becomes none, so the attribute leaves the format in force as it
    // is.
    const double number = leadingNumber(text);
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// A size with a sign counts from the size in force.
std::optional<double> sizeOf(std::string_view text, double current)
{
    const std::optional<double> size = numberOf(text);
    // The parsed number keeps its sign: over a size of 12, "+2" gives 14, "-2" gives 10 and "20"
    // gives 20.
    return size && (text.starts_with('+') || text.starts_with('-')) ? current + *size : size;
}

std::optional<TextAlign> alignOf(std::string_view text)
{
    if (equalsIgnoringCase(text, "center") || equalsIgnoringCase(text, "centre"))
        return TextAlign::CENTRE;
    if (equalsIgnoringCase(text, "right"))
        return TextAlign::RIGHT;
    return equalsIgnoringCase(text, "left") ? std::optional(TextAlign::LEFT) : std::nullopt;
}

std::vector<double> tabStopsOf(std::string_view text)
{
    std::vector<double> stops;
    for (const std::string& piece : split(replaceAll(text, "[", ""), ",")) {
        // Stops that are no number are left out, and so are those after the 64th.
        if (const auto stop = numberOf(piece); stop && stops.size() < MAX_TAB_STOPS)
            stops.push_back(*stop);
    }
    return stops;
}

TextFormat fontFormat(const HtmlTag& tag, double currentSize)
{
    TextFormat format;
    for (const auto& [name, value] : tag.attributes) {
        if (name == "color" && !value.empty())
            format.colour = Colour::parse(value);
        else if (name == "size")
            format.size = sizeOf(value, currentSize);
        else if (name == "face" && value.size() <= MAX_FACE_BYTES)
            format.face = value;
    }
    return format;
}

TextFormat paragraphFormat(const HtmlTag& tag)
{
    TextFormat format;
    for (const auto& [name, value] : tag.attributes) {
        if (name == "align")
            format.align = alignOf(value);
        else if (name == "leftmargin")
            format.leftMargin = numberOf(value);
        else if (name == "rightmargin")
            format.rightMargin = numberOf(value);
        else if (name == "leading")
            format.leading = numberOf(value);
        else if (name == "tabstops")
            format.tabStops = tabStopsOf(value);
    }
    return format;
}

class HtmlReader {
public:
    explicit HtmlReader(const TextFormat& format) : _open{{"", format}} { _text.clear(format); }

    RichText read(std::string_view html)
    {
        while (!html.empty()) {
            if (!HtmlTag::opens(html)) {
                // Searching from the second character makes a "<" that opens no tag part of the
                // text, and takes at least one character each time, so the loop moves on. In "<
                // 5<b>" the text is "< 5".
                const std::string_view text = html.substr(0, html.find('<', 1));
                addText(text);
                html.remove_prefix(text.size());
            } else if (const auto tag = HtmlTag::take(html)) {
                tag->isEnd ? close(tag->name) : open(*tag);
            } else {
                // The tag never ends, so all that is left is text, with its "<".
                addText(html);
                break;
            }
        }
        // A line end still pending is dropped here: "<p>a</p>" gives just "a".
        return std::move(_text);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
    };

    const TextFormat& format() const { return _open.back().format; }

    /// What a tag changes; none for a tag that formats nothing.
    std::optional<TextFormat> changeBy(const HtmlTag& tag) const
    {
        // The size is read without a check: the base format has to be complete, and applying a
        // change never unsets a member.
        if (tag.name == "font")
            return fontFormat(tag, *format().size);
        if (tag.name == "b")
            return TextFormat{.bold = true};
        if (tag.name == "i")
            return TextFormat{.italic = true};
        if (tag.name == "p" || tag.name == "textformat")
            return paragraphFormat(tag);
        return {};
    }

    void open(const HtmlTag& tag)
    {
        if (tag.name == "br")
            return addText("\r");
        const std::optional<TextFormat> change = changeBy(tag);
        if (!change)
            return;
        // This has to run before the new element is pushed, so that the line end before the
        // paragraph does not get the new paragraph's format.
        if (tag.name == "p")
            startParagraph();

        if (tag.selfClosed && tag.name == "font") {
            // Changes every format on the stack down to the base, so the change lasts after the
            // elements open now are closed.
            for (Element& element : _open)
                element.format.apply(*change);
        } else if (!tag.selfClosed && _open.size() < MAX_DEPTH) {
            // The base element counts towards the limit, so at most 63 tags are open at once. The
            // text inside a further one keeps the format around it.
            _open.push_back({tag.name, format().with(*change)});
        }
        // While there is no text, its format follows the tags, so markup with tags alone still
        // sets the format of the empty text.
        if (_text.empty())
            _text.clear(format());
    }

    /// Also closes the elements that were left open inside.
    void close(const std::string& name)
    {
        // Searches from the top, so the innermost element of that name is closed.
        const auto element = std::find_if(_open.rbegin(), _open.rend(), [&](auto& open) { return open.name == name; });
        if (element == _open.rend())
            return;
        // Has to be read before the elements are erased, while the paragraph's format is still in
        // force.
        if (name == "p")
            _pendingLineEnd = format();
        // The base of a reverse iterator is one past its element, hence the step back.
        _open.erase(element.base() - 1, _open.end());
    }

    void startParagraph()
    {
        // Text before a "<p>" that no "</p>" has ended needs a line end as well, unless it already
        // has one.
        if (!_pendingLineEnd && !_text.empty() && _text.characters().back() != RichText::LINE_END)
            _pendingLineEnd = _text.formatAt(_text.length());
        // Writes out the pending line end even if the paragraph stays empty, so "<p></p><p></p>"
        // gives two empty lines.
        addText("");
    }

    void addText(std::string_view text)
    {
        if (_pendingLineEnd)
            _text.append({&RichText::LINE_END, 1}, *_pendingLineEnd);
        _pendingLineEnd.reset();
        _text.append(contains(text, "&") ? RichText::decode(decodeEntities(text)) : RichText::decode(text), format());
    }

    RichText _text;
    std::vector<Element> _open;

    /// A paragraph gets its line end, in this format, only when something follows it.
    std::optional<TextFormat> _pendingLineEnd;
};

}  // namespace

RichText readHtml(std::string_view html, const TextFormat& format)
{
    return HtmlReader(format).read(html.substr(0, MAX_BYTES));
}

}  // namespace platform
