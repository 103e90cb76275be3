/*
 * Puts a row of tab buttons under a page stack and keeps the bar, the page sizes and the full-page
 * flags in step. Two rectangles drive the layout: `_fullPageAttributes` covers the whole
 * component, `_pagesAttributes` leaves room for the bar, and `_fullPage` chooses between them for
 * a page. Tab contents flow from the XML through `extractData`, `xmlData` and `data` to `setTab`.
 * A tap runs from `mouseDown` through `mouseUp` to `goToPage`, whereas `pageNumber` first updates
 * the look of the tabs and then takes the same route.
 */
#include "zorcomponents/pages/UITabPages.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/controls/UITabButton.h"
#include "zorcomponents/core/Density.h"
#include "zorcomponents/core/Pictures.h"
#include "zorcomponents/core/Records.h"

namespace zorcomponents {

namespace {

constexpr int BAR_GLOSS = 96;

}  // namespace

void UITabPages::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _fullPageAttributes = attributes;
    _colour = attributes.colour();
    _alt = xml.isTrue("alt");
    _pixelSnapping = xml.isTrue("pixelSnapping") || xml.child("data");
    _iconOffset = numberAttribute(xml, "iconOffset", 0);
    initialiseButtonBar(xml, attributes);
    _fullPage = fullPageFlags(xml);

    // The rectangles and `_fullPage` must be ready before this call, because `childAttributes` and
    // `pageTop` choose a page's size and place from them.
    UIPages::construct(screen, xml, attributes);

    _buttonBar->addEventListener(PointerEvent::DOWN, this, &UITabPages::mouseDown);
    _buttonBar->addEventListener(PointerEvent::UP, this, &UITabPages::mouseUp);
    addChild(_buttonBar);
    extractData(xml);
}

void UITabPages::initialiseButtonBar(const Xml& xml, const Attributes& attributes)
{
    _buttonBar = addNew<Sprite>();
    makeTabButtons(attributes, countOf(pageElements(xml)), _alt);
    makeRoomForBar(attributes);
}

void UITabPages::makeRoomForBar(const Attributes& attributes)
{
    _pagesAttributes = attributes.copy();
    // With a height of 480 and a bar 50 high, the pages get 480 - (50 - 6) = 436 in the normal
    // style and 431 in the alternative one. The bar's top goes to the same value.
    _pagesAttributes.height -= _buttonBar->height() - (_alt ? PADDING : TWEAK);
    _buttonBar->y(_pagesAttributes.height);
}

void UITabPages::makeTabButtons(const Attributes& attributes, int numberOfPages, bool alt)
{
    // Without pages there is no width to divide and no front button to select.
    if (numberOfPages <= 0)
        return;
    const double pitch = attributes.width / numberOfPages;
    for (int i = 0; i < numberOfPages; ++i) {
        const std::string number = std::to_string(i);
        // For a width of 320 and four pages the pitch is 80: button 1 runs from 79.5 to 160.5 and
        // button 2 starts at 159.5, so neighbours overlap by one pixel.
        auto button = make<UITabButton>(_buttonBar, i * pitch - 0.5, 0, number, _colour, alt, attributes.style7());
        // `mouseUp` turns this name back into the page index, so it must stay a plain number.
        button->name(number);
        button->fixwidth(pitch + 1);
        _buttons.push_back(button);
    }
    drawTabButtonBackground();
    _buttons.front()->state(true);
}

void UITabPages::drawTabButtonBackground()
{
    Graphics& graphics = _buttonBar->graphics();
    // Clearing comes before measuring, so that the old background, which reaches one pixel above
    // the buttons, does not add to the new height.
    graphics.clear();

    const double width = _buttonBar->width();
    const double height = _buttonBar->height();
    const Rgb dark = Colour::darken(_colour);
    graphics.beginGradientFill({{{Colour::lighten(_colour, BAR_GLOSS), 1, 0}, {dark, 1, 128}, {dark, 1, 255}},
                                {width, height, GradientBox::DOWNWARD}});
    graphics.drawRect(0, -1, width, height + 1);
    graphics.endFill();
}

void UITabPages::extractData(const Xml& xml)
{
    if (const Xml data = dataForDensity(xml))
        xmlData(data);
}

void UITabPages::xmlData(const Xml& element)
{
    const Value items = Value::list();
    for (const Xml& child : element.elements())
        items.append(attributesToObject(child));
    data(items);
}

Value UITabPages::attributesToObject(const Xml& child)
{
    return recordOfElement(child);
}

void UITabPages::data(const Value& items)
{
    // Items beyond the last button are dropped by `setTab`; tabs without an item keep what they
    // show.
    for (int i = 0; i < items.size(); ++i) {
        const Value item = items[i];
        if (item.isText())
            setTab(i, item.text());
        else
            setTab(i, item["label"].text(), imageAttributeClass(item));
    }
}

Ref<PictureClass> UITabPages::imageAttributeClass(const Value& item)
{
    const auto picture = [](const Value& value) {
        return value.isObject() ? value.object<PictureClass>() : pictureNamed(value.text());
    };

    // The first density key that the item has wins, and `image` is only the fallback. The snapping
    // flag belongs to the component and is set before `setTab` runs, so it applies to this tab and
    // to those set later.
    for (std::string_view key : densityKeys()) {
        if (item[key].flag()) {
            _pixelSnapping = true;
            return picture(item[key]);
        }
    }
    return item["image"].flag() ? picture(item["image"]) : nullptr;
}

void UITabPages::setTab(int index, std::string_view label, PictureClass* imageClass)
{
    const auto button = elementOr(_buttons, index);
    if (!button)
        return;
    button->text(label);
    if (!imageClass)
        return;
    button->imageClass(imageClass);
    if (_pixelSnapping)
        button->pixelSnapImage(_iconOffset);
}

void UITabPages::mouseDown(const Event& event)
{
    if (auto button = event.target<UITabButton>())
        _mouseDownTarget = button;
}

void UITabPages::mouseUp(const Event& event)
{
    // The stored target is cleared whatever the outcome, so a press counts for one release at
    // most. Releasing over another button, or after the pressed one has gone, changes nothing.
    const auto pressed = std::exchange(_mouseDownTarget, nullptr).lock();
    if (pressed && pressed == event.target<UITabButton>())
        goToPage(toInt32(toNumber(pressed->name())));
}

void UITabPages::goToPage(int page, std::string_view transition)
{
    // The bar follows the change when it is made.
    if (sliding())
        return UIPages::goToPage(page, transition);
    UIPages::goToPage(page, transition);
    // A page index without an entry in `_fullPage` counts as a normal page and shows the bar.
    _buttonBar->visible(!elementOr(_fullPage, downTransition(transition) ? destinationPage() : page));
    raiseFullPage();
}

void UITabPages::raiseFullPage()
{
    const auto page = currentPage();
    // During a vertical slide the page's y belongs to the motion, so it is left alone.
    if (page && page != _drawer && !_buttonBar->visible() && !slidingVertically())
        page->y(0);
}

void UITabPages::pageNumber(int value)
{
    for (int i = 0; i < countOf(_buttons); ++i)
        _buttons[i]->state(i == value);
    goToPage(value);
}

Attributes UITabPages::childAttributes(int index)
{
    return (elementOr(_fullPage, index) ? _fullPageAttributes : _pagesAttributes).copyAtOrigin();
}

double UITabPages::pageTop(int index) const
{
    return elementOr(_fullPage, index) ? 0 : UIPages::pageTop(index);
}

void UITabPages::superLayout(const Attributes& attributes)
{
    UIPages::layout(sliding() ? _fullPageAttributes : attributes);
    refreshMasking(_fullPageAttributes);
}

void UITabPages::layout(const Attributes& attributes)
{
    _fullPageAttributes = attributes;
    makeRoomForBar(attributes);
    superLayout(_pagesAttributes);

    for (int i = 0; i < countOf(_buttons); ++i) {
        const double pitch = attributes.width / countOf(_buttons);
        _buttons[i]->x(i * pitch);
        _buttons[i]->fixwidth(pitch);
    }
    drawTabButtonBackground();

    // Set after the base layout, which may have been given the smaller rectangle, so that
    // `_attributes` ends up describing the whole component.
    _attributes = attributes.copyAtOrigin(_xml);
    if (!sliding()) {
        placeDrawer();
        drawShade();
    }
    raiseFullPage();
}

void UITabPages::destructor()
{
    _buttonBar->removeEventListeners(this);
    for (const auto& button : _buttons)
        button->destructor();
    UIPages::destructor();
}

}  // namespace zorcomponents
