/*
 * Turns a tab element into a panel form and ties the form's icon bar to its page stack. builtForm
 * copies the element's look, pages and data into a fixed two-row template, and construct hands the
 * result to UIPanel, then finds the two parts by id. From then on a change on the bar runs
 * iconChosen, which switches the page or sets the bar back.
 */
#include "extendedZorness/navigators/UITabPagesSliding.h"

#include "base/Number.h"
#include "base/Text.h"

#include <algorithm>
#include <array>

namespace extendedZorness {

namespace {

// The ids must match PAGES_ID and ICONS_ID, by which construct looks the parts up, and the second
// row's 38 is the height of the icon bar.
constexpr std::string_view FORM = R"(
    <rows heights="100%,38" border="false" gapV="0">
        <pages id="_pages"/>
        <scrollHorizontal id="_scrollHorizontal" border="false" scrollBarColour="#EEEEEE" background="#001133">
            <icons id="_icons" border="false" background="#001133,#000022" gapH="30" leftMargin="20" height="38"
                   pixelSnapping="true" iconColour="#FFCC33" activeColour="#CCCCFF">
                <font color="#FFEE99"/>
            </icons>
        </scrollHorizontal>
    </rows>)";

constexpr std::array<std::string_view, 4> ICON_COLOURS = {"iconColour", "activeColour", "disableColour",
                                                          "highlightColour"};
constexpr std::array<std::string_view, 3> FONTS = {"font", "activeFont", "disableFont"};

/// What the element says of the form's own size and gaps.
constexpr std::array<std::string_view, 3> FORM_ATTRIBUTES = {"width", "height", "gapH"};

void copyAttribute(const Xml& from, Xml& to, std::string_view name, std::string_view as)
{
    if (from.has(name))
        to.set(as, from.attribute(name));
}

void applyLook(const Xml& xml, Xml& rows, Xml& scroller, Xml& icons)
{
    for (std::string_view name : FORM_ATTRIBUTES)
        copyAttribute(xml, rows, name, name);
    copyAttribute(xml, scroller, "scrollBarColour", "scrollBarColour");
    if (xml.has("iconBackground")) {
        const std::string colours = xml.attribute("iconBackground");
        icons.set("background", colours);
        // The scroller gets the first colour only: "#001133,#000022" gives it "#001133", while a
        // single colour serves both.
        const int comma = indexOf(colours, ",");
        scroller.set("background", comma < 0 ? colours : substring(colours, 0, comma));
    }
    for (std::string_view name : ICON_COLOURS)
        copyAttribute(xml, icons, name, name);
    // The template's font gives way only to a "font" of the element's own; an element with just an
    // "activeFont" keeps it.
    if (xml.child("font"))
        icons.remove(icons.child("font"));
    for (std::string_view name : FONTS) {
        if (const Xml font = xml.child(name))
            icons.append(font);
    }
}

/// One item for each page, labelled with its number.
Xml numberedData(int count)
{
    Xml data = Xml::element("data");
    for (int i = 0; i < count; ++i)
        data.append(Xml::element("item").set("label", std::to_string(i)));
    return data;
}

}  // namespace

Xml UITabPagesSliding::builtForm(const Xml& xml)
{
    Xml rows = Xml::literal(FORM);
    // These handles refer to nodes inside rows, so what is appended through them is part of the
    // form that is returned.
    Xml pages = rows.child("pages");
    Xml scroller = rows.child("scrollHorizontal");
    Xml icons = scroller.child("icons");
    applyLook(xml, rows, scroller, icons);

    int count = 0;
    for (const Xml& child : xml.elements()) {
        // Whatever is neither data nor a font counts as a page.
        if (child.name() == "data" || std::ranges::find(FONTS, child.name()) != FONTS.end())
            continue;
        pages.append(child);
        ++count;
    }

    const auto data = xml.elements("data");
    for (const Xml& element : data)
        icons.append(element);
    // Three pages without data get the labels 0, 1 and 2.
    if (data.empty())
        icons.append(numberedData(count));
    return rows;
}

Attributes UITabPagesSliding::inner(const Attributes& attributes)
{
    Attributes area = attributes;
    area.x = area.y = 0;
    area.backgroundColours({});
    return area;
}

void UITabPagesSliding::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIPanel::construct(screen, builtForm(xml), inner(attributes));
    _tabPages = findViewById<UIPages>(PAGES_ID);
    _icons = findViewById<UIIcons>(ICONS_ID);

    // Labels alone make no icons; the bar then shows its placeholders, one for each page.
    if (_icons->icons().empty() && !_tabPages->pages().empty())
        _icons->text("");
    // The first icon is set before the listener is added, so this call cannot reach iconChosen.
    _icons->index(0);
    _icons->addEventListener(Event::CHANGE, this, &UITabPagesSliding::iconChosen);
}

void UITabPagesSliding::layout(const Attributes& attributes)
{
    UIPanel::layout(inner(attributes));
}

void UITabPagesSliding::iconChosen()
{
    // An icon beyond the pages chooses nothing.
    if (!hasIndex(_tabPages->pages(), _icons->index())) {
        // With 3 pages, choosing icon 3 puts the bar back on the page that shows.
        _icons->index(_tabPages->pageNumber());
        return;
    }
    _tabPages->goToPage(_icons->index());
}

}  // namespace extendedZorness
