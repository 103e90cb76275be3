/*
 * Builds the strip once in `construct` and afterwards only rewrites, moves or repaints what a
 * setter touches. The owner's element decides which controls show and what they say, while the
 * stored attributes give the width and choose between the flat and the glossy look. A new text at
 * the right end leads to `placeButtons`, a new title to `centreTitle`, and a new width to both and
 * to `drawBar`.
 */
#include "zorcomponents/pages/UINavigationBar.h"

#include "base/Markup.h"

namespace zorcomponents {

namespace {

constexpr Rgb COLOUR = 0x9999BB;
constexpr Rgb LEFTCOLOUR = 0x7777AA;
constexpr Rgb DONECOLOUR = 0xAA7777;
constexpr int GLOSS = 64;

constexpr double Y = 6;
constexpr double BUTTON_Y = 5;
constexpr double BUTTON_MARGIN = 8;
constexpr double BACK_X = 4;
constexpr double FLAT_ARROW_MARGIN = 6;
constexpr double BUTTON_TEXT_SIZE = 14;

TextFormat FORMAT()
{
    return {.face = "Tahoma", .size = 20, .colour = 0xFFFFFF};
}

TextFormat DARK_FORMAT()
{
    return {.face = "Tahoma", .size = 20, .colour = 0x333366};
}

/// On the light bar of the flat look.
TextFormat FORMAT7()
{
    return {.face = "Tahoma", .size = 18, .colour = 0x000000};
}

TextFormat DARK_FORMAT7()
{
    return {.face = "Tahoma", .size = 18, .colour = 0xFFFFFF};
}

std::string buttonMarkup(std::string_view text)
{
    return Markup().openFont({.size = BUTTON_TEXT_SIZE}).markupOrText(text).str();
}

}  // namespace

void UINavigationBar::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    if (screen)
        screen->addChildAt(this, 0);
    _xml = xml;
    _attributes = attributes;
    // Comes before the children are made: `makeTitle` picks its text colours by `_colour`, and
    // flat push buttons are painted with it.
    colour(colourAttribute(xml, "barColour", attributes.colour()));

    makeTitle();
    makeButtons();
    // Must exist before the attributes are applied, because `rightButtonText` calls
    // `placeButtons`, which moves this panel.
    _centrePanel = addNew<Sprite>();
    applyButtonAttributes();
    // Still needed when the element names neither right-hand control, since nothing has placed
    // them by then.
    placeButtons();
}

void UINavigationBar::makeTitle()
{
    // Dark text is used only on a flat bar that keeps the default colour; with another `barColour`
    // the title is white on a dark shadow.
    const bool light = _attributes.style7() && _colour == Attributes::COLOUR7;
    // Made before the label so that it lies beneath it, one pixel higher; `centreTitle` adds one
    // pixel to the left.
    _shadowLabel = make<UILabel>(this, 0, Y + 1, "", light ? DARK_FORMAT7() : DARK_FORMAT());
    _label = make<UILabel>(this, 0, Y + 2, "", light ? FORMAT7() : FORMAT());
}

void UINavigationBar::makeButtons()
{
    const bool flat = _attributes.style7();
    const auto pushButton = [&](std::string_view text, Rgb classicColour) {
        return make<UIButton>(this, BUTTON_MARGIN, BUTTON_Y, buttonMarkup(text), flat ? _colour : classicColour,
                              Colours(), true, flat);
    };

    _leftButton = pushButton("left", LEFTCOLOUR);
    _backButton = make<UIBackButton>(this, BACK_X, 0, "Back", COLOUR, false, !flat, !_xml.has("leftLink"));
    _rightArrow = make<UIBackButton>(this, 0, 0, "Next", COLOUR, true, !flat, _xml.has("rightArrow"));
    _rightButton = pushButton("done", DONECOLOUR);
    // Hidden whatever the element says: `leftArrow` sets only the text, and showing the button is
    // left to the owner.
    _backButton->visible(false);
}

void UINavigationBar::applyButtonAttributes()
{
    _leftButton->visible(_xml.has("leftButton"));
    // An arrow takes the place of the push button when the element names both.
    _rightButton->visible(_xml.has("rightButton") && !_xml.has("rightArrow"));
    _rightArrow->visible(_xml.has("rightArrow"));

    if (_xml.has("leftButton"))
        leftButtonText(_xml.attribute("leftButton"));
    if (_xml.has("rightButton"))
        rightButtonText(_xml.attribute("rightButton"));
    // Written after `rightButton`, as both calls set the same two texts and the arrow's must win.
    // In the same way `leftArrow` replaces the back button's text from `leftButton`.
    if (_xml.has("rightArrow"))
        rightButtonText(_xml.attribute("rightArrow"));
    if (_xml.has("leftArrow"))
        _backButton->text(_xml.attribute("leftArrow"));
}

void UINavigationBar::text(std::string_view value)
{
    _label->text(value);
    _shadowLabel->text(value);
    centreTitle();
}

void UINavigationBar::leftButtonText(std::string_view value)
{
    _leftButton->text(buttonMarkup(value));
    _backButton->text(value);
}

void UINavigationBar::rightButtonText(std::string_view value)
{
    _rightButton->text(buttonMarkup(value));
    _rightArrow->text(value);
    // These controls are anchored by their right edge, so a new text width moves them; those on
    // the left keep their x.
    placeButtons();
}

void UINavigationBar::colour(Rgb value)
{
    _colour = value;
    drawBar();
}

void UINavigationBar::fixwidth(double value)
{
    _attributes.width = value;
    centreTitle();
    placeButtons();
    drawBar();
}

void UINavigationBar::centrePanel(DisplayObject* item)
{
    const auto previous = std::exchange(_centreItem, Ref(item));
    _centrePanel->removeChild(previous);
    if (!item)
        return;
    _centrePanel->addChild(item);
    // The panel's origin is the middle of the bar, so an item 100 wide and 30 high goes to (-50,
    // 8).
    item->moveTo(-item->width() / 2, (HEIGHT - item->height()) / 2);
}

void UINavigationBar::centreTitle()
{
    _label->x((_attributes.width - _label->width()) / 2);
    _shadowLabel->x(_label->x() - 1);
}

void UINavigationBar::placeButtons()
{
    // On a bar 320 wide, an arrow 60 wide stands at 260 in the glossy look and at 254 in the flat
    // one.
    _rightArrow->x(_attributes.width - _rightArrow->width() - (_attributes.style7() ? FLAT_ARROW_MARGIN : 0));
    _rightButton->x(_attributes.width - _rightButton->width() - BUTTON_MARGIN);
    _centrePanel->x(_attributes.width / 2);
}

void UINavigationBar::drawBar()
{
    graphics().clear();
    if (_attributes.style7()) {
        graphics().fillRect(_colour, {0, 0, _attributes.width, HEIGHT});
        // A darker line, one pixel high, closes the flat bar along its bottom edge.
        graphics().fillRect(Colour::darken(_colour), {0, HEIGHT - 1, _attributes.width, 1});
        return;
    }
    graphics().beginGradientFill(Gradient::vertical(Colour::lighten(_colour, GLOSS), Colour::darken(_colour), HEIGHT));
    graphics().drawRect(0, 0, _attributes.width, HEIGHT);
    graphics().endFill();
}

void UINavigationBar::destructor()
{
    _leftButton->destructor();
    _backButton->destructor();
    _rightArrow->destructor();
    _rightButton->destructor();
}

}  // namespace zorcomponents
