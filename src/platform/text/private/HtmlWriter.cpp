/*
 * Writes each paragraph as a textformat and a p element, with a font element for each span of
 * equal format inside. The paragraph's settings come from the format at its start. Formats have to
 * be complete, since their members are read without a check.
 */
#include "base/Markup.h"
#include "base/Number.h"
#include "base/Text.h"
#include "platform/text/private/Html.h"

namespace platform {

namespace {

std::string alignText(TextAlign align)
{
    return align == TextAlign::CENTRE ? "center" : align == TextAlign::RIGHT ? "right" : "left";
}

std::string tabStopsText(const std::vector<double>& stops)
{
    std::vector<std::string> texts;
    texts.reserve(stops.size());
    for (const double stop : stops)
        texts.push_back(numberText(stop));
    return join(texts, ",");
}

void writeSpan(Markup& markup, std::u32string_view characters, const TextFormat& format)
{
    Markup span;
    span.openFont({.colour = format.colour, .size = format.size, .face = *format.face});
    if (*format.bold)
        span.open("b");
    if (*format.italic)
        span.open("i");
    // The span is markup already, so it goes in raw.
    markup.raw(span.text(encodeUtf8(characters)).str());
}

void writeParagraph(Markup& markup, const RichText& text, int begin, int end)
{
    const TextFormat& first = text.formatAt(begin);
    markup.open("textformat", {{"leftmargin", numberText(*first.leftMargin)},
                               {"rightmargin", numberText(*first.rightMargin)},
                               {"leading", numberText(*first.leading)},
                               {"tabstops", tabStopsText(*first.tabStops)}});
    markup.open("p", {{"align", alignText(*first.align)}});
    // An empty paragraph has no span to visit, and without this its face, size and colour would be
    // lost.
    if (begin == end)
        writeSpan(markup, {}, first);
    text.forEachSpan(begin, end, [&](int from, int to, const TextFormat& format) {
        writeSpan(markup, text.slice(from, to), format);
    });
    markup.close().close();
}

}  // namespace

std::string writeHtml(const RichText& text)
{
    Markup markup;
    // The "<=" also writes the empty paragraph of an empty text or after a last line end: for "a"
    // and a line end, `begin` is 0, then 2, which equals the length, then 3.
    for (int begin = 0; begin <= text.length();) {
        const int end = text.paragraphEnd(begin);
        writeParagraph(markup, text, begin, end);
        begin = end + 1;
    }
    return markup.str();
}

}  // namespace platform
