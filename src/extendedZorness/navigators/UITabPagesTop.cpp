/*
 * Joins a row of folder tabs to a stack of pages and keeps the two on the same index. A press
 * passes through the row, whose answer goes to goToPage; afterwards the row is set to the page
 * number that the stack really has, and labels and icons are recoloured from the old to the new
 * tab. initialiseButtonBar has to run before the row is used, since it makes the row, the two text
 * formats and the empty label and icon slots.
 */
#include "extendedZorness/navigators/UITabPagesTop.h"

#include "base/Number.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Picture.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

void UITabPagesTop::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UITabPages::construct(screen, xml, attributes);
    placePages();
}

void UITabPagesTop::initialiseButtonBar(const Xml& xml, const Attributes& attributes)
{
    _row = make<UITabButtonRow>(this, xml, attributes);
    _buttonBar = _row;
    _pagesAttributes = belowRow(attributes);

    // Each label takes the colour of the tabs that it does not stand on.
    const TextFormat format{.face = TextFormat::SANS, .size = LABEL_SIZE};
    _onFormat = format.with({.colour = _row->offColour()});
    _offFormat = format.with({.colour = _row->onColour()});

    const int count = _row->count();
    _labels.assign(count, nullptr);
    _icons.assign(count, nullptr);
}

Attributes UITabPagesTop::belowRow(const Attributes& attributes)
{
    Attributes pages = attributes.copy();
    // A height of 400 leaves 332 for the pages, and one below 68 leaves 0 rather than a negative
    // height.
    pages.height = std::max(0.0, pages.height - UITabButtonRow::HEIGHT);
    return pages;
}

void UITabPagesTop::placePages()
{
    for (const auto& page : _pages)
        page->y(UITabButtonRow::HEIGHT);
    _attributes = _pagesAttributes.copyAtOrigin(_xml);
    _attributes.y = UITabButtonRow::HEIGHT;
}

void UITabPagesTop::setTab(int index, std::string_view label, PictureClass* imageClass)
{
    if (!hasIndex(_labels, index))
        return;
    auto& tabLabel = _labels[index];
    if (!tabLabel)
        tabLabel = make<UILabel>(_row, 0, LABEL_Y);
    tabLabel->defaultTextFormat(index == pageNumber() ? _onFormat : _offFormat);
    tabLabel->text(label);

    auto& icon = _icons[index];
    // A label is reused from call to call but an icon is replaced, so a call without a picture
    // removes the old one.
    if (icon)
        _row->removeChild(std::exchange(icon, nullptr));
    if (imageClass) {
        icon = _row->addNew<Sprite>();
        const auto picture = imageClass->create();
        icon->addChild(picture);
        picture->pixelSnapping(_pixelSnapping ? Bitmap::PixelSnapping::ALWAYS : Bitmap::PixelSnapping::NEVER);
        // This undoes the scale of the interface: at 2, the icon is scaled to a half.
        if (_pixelSnapping)
            icon->scaleTo(1 / UI::scale());
        icon->y(ICON_Y);
    }
    // Centring needs the final widths, so it waits for the text and the picture: an item 30 wide
    // in slot 1 of 80 goes to 80 + 25 = 105.
    centreTabs();
    if (index == pageNumber())
        showAsCurrent(index, true);
}

void UITabPagesTop::centreTabs()
{
    const double slot = _row->slotWidth();
    const auto centre = [slot](DisplayObject* item, int index) {
        if (item)
            item->x(index * slot + (slot - item->width()) / 2);
    };
    for (int i = 0; i < countOf(_labels); ++i) {
        centre(_labels[i], i);
        centre(_icons[i], i);
    }
}

void UITabPagesTop::showAsCurrent(int index, bool current)
{
    if (const auto label = elementOr(_labels, index)) {
        // The default format serves text set later, setTextFormat the text that already stands
        // there.
        label->defaultTextFormat(current ? _onFormat : _offFormat);
        label->setTextFormat(current ? _onFormat : _offFormat);
    }
    if (const auto icon = elementOr(_icons, index))
        icon->colourTransform(current ? ColourTransform::solid(_row->offColour()) : ColourTransform{});
}

void UITabPagesTop::recolour(int oldIndex, int newIndex)
{
    // The order matters when both are the same tab: the last call leaves it with the current look.
    showAsCurrent(oldIndex, false);
    showAsCurrent(newIndex, true);
}

void UITabPagesTop::mouseDown(const Event&)
{
    _row->mouseDown();
}

void UITabPagesTop::mouseUp(const Event&)
{
    // Read before the switch, as recolour needs the tab that was left.
    const int previous = pageNumber();
    goToPage(_row->mouseUp());
    // A change that the stack refuses, during a slide, leaves the highlight on the page that shows.
    _row->index(pageNumber());
    recolour(previous, pageNumber());
}

void UITabPagesTop::goToPage(int page, std::string_view transition)
{
    if (!sliding() && hasIndex(_pages, page))
        UITabPages::goToPage(page, transition);
}

void UITabPagesTop::pageNumber(int value)
{
    const int previous = pageNumber();
    _row->index(value);
    goToPage(value);
    _row->index(pageNumber());
    recolour(previous, pageNumber());
}

void UITabPagesTop::layout(const Attributes& attributes)
{
    _fullPageAttributes = attributes;
    _pagesAttributes = belowRow(attributes);
    superLayout(_pagesAttributes);

    // The stack's background covers the row too.
    const Attributes whole = attributes.copy(_xml);
    UI::drawBackgroundColour(whole.backgroundColours(), whole.width, whole.bottom(), this);

    _row->layout(attributes);
    centreTabs();
    if (sliding())
        return;
    placePages();
    // Must follow placePages, which puts every page below the row; with the row hidden, the
    // current page starts at the top.
    if (const auto page = currentPage(); page && !_row->visible())
        page->y(0);
}

void UITabPagesTop::destructor()
{
    _row->destructor();
    UITabPages::destructor();
}

}  // namespace extendedZorness
