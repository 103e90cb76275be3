#include "model/scoring/LiveTexts.h"

#include "model/RichText.h"

namespace model {

std::string withSmallPrint(Markup markup, const SmallPrint& lines)
{
    if (!lines[0].empty())
        markup.raw(serviceMarkup(lines[0])).lineBreak();
    markup.raw(serviceMarkup(lines[1]));
    if (!lines[2].empty())
        markup.lineBreak().raw(serviceMarkup(lines[2]));
    return markup.str();
}

std::string detailText(std::string_view title, const SmallPrint& lines)
{
    return withSmallPrint(inFont(CONDENSED, Colour::BLACK, 13).raw(title).lineBreak().openFont({0x666666, 12}), lines);
}

std::string boldPoints(std::string_view points)
{
    return Markup().openFont({.size = 16}).bold(points).str();
}

}  // namespace model
