/*
 * Sets up a scrolling view, works out how far its content can move, places the content and draws
 * the scroll bar. The range in _maximumSlide comes from the content's height through
 * adjustMaximumSlide, which has to run again whenever content or view changes size. The offset
 * lives in _sliderPosition, and sliderY and scrollPositionY write it, move the content and call
 * sliderMoved. The bar is computed from the offset, the view height and the content height each
 * time it is drawn.
 */
#include "zorcomponents/scrolling/UIScrollVertical.h"

#include "base/ClassWide.h"
#include "base/Text.h"
#include "zorcomponents/controls/UIImageLoader.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"

#include <algorithm>

namespace zorcomponents {

namespace {

constexpr int SLOW_PROFILE = 0;
constexpr int FAST_PROFILE = 1;

constexpr double SCROLLBAR_ALPHA = 0.8;
constexpr double SCROLLBAR_INSET = 4;
constexpr double MINIMUM_BAR_LENGTH = 10;

// Nothing reads this value; it exists so that the calls run during static initialisation. The
// second call runs only if the first returns true.
[[maybe_unused]] const bool kept =
    keptForReset(UIScrollVertical::SLOW_DECAY_DELTA) && keptForReset(UIScrollVertical::FAST_DECAY_DELTA);

}  // namespace

void UIScrollVertical::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    if (screen)
        screen->addChildAt(this, 0);
    _touchTimer = make<AnimationTimer>(this);
    _moveTimer = make<AnimationTimer>(this);
    _dragTimer = make<AnimationTimer>(this);
    _clickTimer = make<Timer>(CLICK_DURATION, 1);
    _scrollBarLayer = make<Shape>();
    _scrollBarLayer->alpha(SCROLLBAR_ALPHA);

    ZorMasking::construct(nullptr, xml, attributes);
    _attributes = attributes;  // The base's copy lacks the background.
    _colour = attributes.colour();
    _scrollBarColour = attributes.scrollBarColour();
    // Has to come before createSlider: the border decides the content's inset and the range, and
    // scrollY decides whether the range switches scrolling off.
    readOptions(xml);

    createSlider(xml, attributes);
    _autoLayout = isSwitchedOn(xml, "autoLayout");
    if (_autoLayout)
        _slider->addEventListener(UIImageLoader::LOADED, this, &UIScrollVertical::doLayoutHandler);
    // Added after the content, so the bar is drawn in front of it.
    addChild(_scrollBarLayer);

    _clickTimer->addEventListener(Timer::TICK, this, &UIScrollVertical::clickUp);
    addListeners();
    drawComponent();
    androidMouseDisable(_slider);
    startMasking();
    if (_alwaysScrollBar)
        showScrollBar();
}

// Options that are on by default are tested with isFalse and the others with isTrue, so a missing
// attribute keeps the default. Any speed other than "slow" or "fast" leaves the profile as it was.
void UIScrollVertical::readOptions(const Xml& xml)
{
    _accelerate = !xml.isFalse("accelerate");
    _classic = xml.isTrue("classic");
    _autoScrollEnabled = xml.attribute("scrollY") == "auto";
    _alwaysScrollBar = xml.isTrue("alwaysScrollBar");
    _border = xml.attribute("border");
    _dampen = xml.number("dampen", _dampen);
    _noScroll = xml.isFalse("scrollV");

    const std::string speed = xml.attribute("speed");
    if (speed == "slow")
        _profile = SLOW_PROFILE;
    else if (speed == "fast")
        _profile = FAST_PROFILE;
}

void UIScrollVertical::createSlider(const Xml& xml, const Attributes& attributes)
{
    _slider = UI::createForm(this, xml, sliderAttributes(attributes));
    _slider->name(GeneratedName::CONTENT);
    adjustMaximumSlide();
}

// The attributes give the size of the view, while width and height in the XML fix the size of the
// content. Without a border attribute, a tag whose name contains "scroll" is inset as well: a
// content 300 wide becomes 280 wide and starts at 10, 10.
Attributes UIScrollVertical::sliderAttributes(const Attributes& attributes)
{
    _width = attributes.width;
    _height = attributes.height;

    Attributes content = attributes.copy();
    if (_xml.has("width"))
        content.width = _scrollerWidth = _xml.number("width");
    if (_xml.has("height"))
        content.height = _scrollerHeight = _xml.number("height");

    const bool bordered = _border == "true" || (_border != "false" && base::contains(_xml.name(), "scroll"));
    const double inset = bordered ? PADDING : 0;
    content.width -= 2 * inset;
    content.x = content.y = inset;
    return content;
}

void UIScrollVertical::layout(const Attributes& attributes)
{
    ZorMasking::layout(attributes);
    // Comes first because sliderAttributes records the new _width and _height, and because the
    // range has to be measured on content that already has its new layout.
    if (auto content = _slider.as<IComponentUI>())
        content->layout(sliderAttributes(attributes));
    drawComponent();
    adjustMaximumSlide();
    refreshMasking();
    if (_alwaysScrollBar)
        showScrollBar();
}

void UIScrollVertical::drawComponent()
{
    UI::drawBackgroundColour(_attributes.backgroundColours(), _width, _height, this);
}

// Only an autoLayout scroller rearranges the form, but the range is measured again in either case.
void UIScrollVertical::doLayout()
{
    auto form = _slider.as<UIForm>();
    if (!form)
        return;
    if (_autoLayout)
        form->doLayout();
    adjustMaximumSlide();
}

void UIScrollVertical::doLayoutHandler(const Event& event)
{
    doLayout();
    // Ends the event here, so that scrollers further out do not lay themselves out for the same
    // image.
    event.stopPropagation();
}

void UIScrollVertical::data(const Value& value)
{
    if (auto form = _slider.as<UIForm>()) {
        form->data(value);
        // The qualified call runs this version even where a subclass overrides doLayout;
        // adjustMaximumSlide inside it is still virtual.
        UIScrollVertical::doLayout();
    }
}

void UIScrollVertical::xml(const Xml& value)
{
    if (auto form = _slider.as<UIForm>()) {
        form->xml(value);
        adjustMaximumSlide();
    }
}

Ref<Model> UIScrollVertical::model() const
{
    auto form = _slider.as<UIForm>();
    return form ? form->model() : Ref<Model>();
}

Ref<DisplayObject> UIScrollVertical::findViewById(std::string_view id, int row, int group)
{
    auto content = _slider.as<IContainerUI>();
    return content ? content->findViewById(id, row, group) : Ref<DisplayObject>();
}

void UIScrollVertical::clear()
{
    if (auto content = _slider.as<IContainerUI>())
        content->clear();
}

// A fixed height is scaled; otherwise the content is measured in its own frame, so the current
// scroll offset does not affect the result.
double UIScrollVertical::getSliderHeight() const
{
    return _scrollerHeight > 0 ? _scrollerHeight * _scale : _slider->getBounds(_slider).bottom();
}

// Content of 500 in a view of 300 gives 210, or 200 when the border is "false". An unset border
// gets the allowance too. Content that fits gives 0, never a negative range.
double UIScrollVertical::rangeFor(double contentLength, double viewLength) const
{
    return std::max(0.0, contentLength - viewLength + (_border == "false" ? 0 : PADDING));
}

void UIScrollVertical::adjustVerticalSlide()
{
    fitRangeTo(getSliderHeight());
}

void UIScrollVertical::fitRangeTo(double contentHeight)
{
    _maximumSlide = rangeFor(contentHeight, _height);
    // With scrollY "auto" each new range decides this afresh and replaces what scrollEnabled or
    // scrollV had set.
    if (_autoScrollEnabled)
        _noScroll = _maximumSlide == 0;
    // Content that shrank must not stay scrolled past its new end: when the range drops from 200
    // to 100, an offset of -150 becomes -100.
    if (sliderY() < -_maximumSlide)
        sliderY(-_maximumSlide);
}

void UIScrollVertical::scrollEnabled(bool value)
{
    _noScroll = !value;
    if (_noScroll)
        stopMovement();
}

void UIScrollVertical::sliderY(double value)
{
    _sliderPosition = value;
    // Hidden content is not moved. The offset is still recorded, and sliderVisible applies it
    // later.
    if (_slider->visible())
        _slider->y(value);
    sliderMoved();
}

void UIScrollVertical::scrollPositionY(double value)
{
    // With a range of 200, a request for 250 gives an offset of -200.
    _sliderPosition = -std::min(value, _maximumSlide);
    _slider->y(_sliderPosition);
    sliderMoved();
}

bool UIScrollVertical::sliderVisible() const
{
    return _slider->visible();
}

void UIScrollVertical::sliderVisible(bool value)
{
    // Listeners are removed in both cases, so that showing content that is already visible does
    // not add them twice.
    removeListeners();
    _delta = 0;
    if (value) {
        addListeners();
        hideScrollBar();
    }
    _slider->y(_sliderPosition);
    _slider->visible(value);
}

void UIScrollVertical::showScrollBar()
{
    // A bar that is always visible gives no sign that a scroll has begun, so the travel of the
    // touch is checked too; otherwise the press would not be cancelled.
    const bool dragging = _touchTimer->running() && _distance > THRESHOLD;
    if (dragging || !_scrollBarVisible)
        cancelTouchOnce();
    if (!_scrollBarVisible) {
        _scrollBarVisible = true;
        dispatchEvent(STARTED);
    }
    drawScrollBar();
}

void UIScrollVertical::drawScrollBar()
{
    if (_noScroll)
        return;
    // The bar takes the same share of the view as the view takes of the content. A view of 300
    // over 900 gives a bar of 100, and an offset of -300 puts its top at 104.
    const double shown = _height / getSliderHeight();
    double length = std::max(shown * _height, MINIMUM_BAR_LENGTH);
    const double exact = -sliderY() * shown + SCROLLBAR_INSET;
    double top = onWholePixel(exact, {0, 1});
    // Content pulled down past its top squeezes the bar against the edge: an offset of 60 in the
    // same view gives -16, so the bar shrinks to 84 and starts at 2.
    if (exact < SCROLLBAR_POSITION) {
        length += exact;
        top = SCROLLBAR_POSITION;
    }
    length = std::min(length, _height - SCROLLBAR_INSET - top);
    // Written as a negated test so that a NaN length, as from 0 / 0 with an empty view and
    // content, also returns. The bar drawn last then stays, because clearing comes afterwards.
    if (!(length > 0 && top >= 0))
        return;
    _scrollBarLayer->graphics().clear();
    fillScrollBar({_width - SCROLLBAR_WIDTH - SCROLLBAR_POSITION, top, SCROLLBAR_WIDTH, length});
}

void UIScrollVertical::fillScrollBar(const Rect& bar)
{
    _scrollBarLayer->graphics().fillRoundRect(_scrollBarColour, bar, SCROLLBAR_WIDTH);
}

// STOPPED is sent even when no bar is showing. A permanent bar is removed only once scrolling is
// switched off.
void UIScrollVertical::hideScrollBar()
{
    dispatchEvent(STOPPED);
    if (_scrollBarVisible && (!_alwaysScrollBar || _noScroll)) {
        _scrollBarLayer->graphics().clear();
        _scrollBarVisible = false;
    }
}

void UIScrollVertical::destructor()
{
    _destroyed = true;
    ZorMasking::destructor();
    removeListeners();
    _clickTimer->stop();
    _slider->removeEventListener(UIImageLoader::LOADED, this, &UIScrollVertical::doLayoutHandler);
    // Comes last, because the listener has to be taken off the content before it is cleared.
    UI::clear(_slider);
}

}  // namespace zorcomponents
