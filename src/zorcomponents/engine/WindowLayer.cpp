/*
 * Keeps a layer above the root with the shade and the pop-ups, and an activity indicator placed
 * directly on the screen. The layer is scaled like the root, so windows are measured in layout
 * units, while the indicator is placed in device pixels. Showing a pop-up records it and dims the
 * root; hiding one lifts the shade only when no recorded pop-up is still visible. The record is
 * weak, so it does not keep windows alive.
 */
#include "zorcomponents/engine/WindowLayer.h"

#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "zorcomponents/controls/UIActivity.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIWindow.h"

namespace zorcomponents {

namespace {

constexpr double DIM_ALPHA = 0.4;

/// The share of the screen rectangle that a pop-up takes by default.
constexpr double POP_UP_SHARE = 0.8;

// In a rectangle of 320 by 480 at 0, 0, a window of 256 by 384 gets its corner at 160 - 128 = 32
// and 240 - 192 = 48.
Point centredCorner(const Rect& window)
{
    return UI::attributes().centre() - Point{window.width / 2, window.height / 2};
}

}  // namespace

void WindowLayer::cover(Sprite& screen, DisplayObject* root, Point centre, Rgb indicatorColour)
{
    const auto stage = Application::stage();
    // Windows are kept when a new root covers the same stage, but dropped when the stage is
    // another one.
    if (_stage != stage.get())
        forget();
    _stage = stage;
    _root = as<InteractiveObject>(root);
    screen.addChild(_layer);
    _layer->scaleTo(UI::scale());
    // The new root has not been disabled yet, so a shade that is still on must be applied again.
    if (_dimmed)
        dim(true);

    if (_activityIndicator)
        _activityIndicator->removeFromParent();
    _activityIndicator = make<UIActivity>(&screen, centre.x, centre.y, false, indicatorColour);
    _activityIndicator->scaleTo(UI::scale() / 2);
}

// The old layer is emptied and detached, and a new one takes its place, so references to the
// earlier layer no longer lead to the one in use.
void WindowLayer::forget()
{
    destroyChildren(*_layer);
    _layer->removeFromParent();
    _layer = make<Sprite>();
    _popUps.clear();
    _dimmed = false;
}

// Dimming again redraws the shade at the stage's new size.
void WindowLayer::layout()
{
    if (_dimmed)
        dim(true);
    UI::centrePopUps();
}

void WindowLayer::dim(bool dimmed)
{
    _dimmed = dimmed;
    if (_root)
        _root->mouseEnabled(!dimmed);
    // Disabling the root does not disable what lies inside it, so a container's children are
    // switched as well.
    if (const auto container = _root.lock().as<Sprite>())
        container->mouseChildren(!dimmed);

    const auto stage = Application::stage();
    _layer->graphics().clear();
    // The layer's scale is never below 1, so a rectangle of the stage's size in its units reaches
    // at least that far on screen.
    if (dimmed)
        _layer->graphics().fillRect(Colour::BLACK, {0, 0, stage->stageWidth(), stage->stageHeight()}, DIM_ALPHA);
}

void WindowLayer::showIndicator(bool shown)
{
    if (_activityIndicator)
        _activityIndicator->isVisible(shown);
}

bool WindowLayer::spinning() const
{
    return _activityIndicator && _activityIndicator->visible();
}

Ref<Sprite> UI::windowLayer()
{
    return WindowLayer::instance()._layer;
}

Ref<UIWindow> UI::createPopUp(const Xml& xml, double width, double height, double curve, bool centre)
{
    Attributes area(0, 0, width < 0 ? POP_UP_SHARE * attributes().width : width,
                    height < 0 ? POP_UP_SHARE * attributes().height : height);
    // Parsed after the defaults are set, so the element's own attributes can still change the
    // area.
    area.parse(xml);
    auto window = make<UIWindow>(windowLayer(), xml, area, curve, centre);

    const auto root = WindowLayer::instance()._root.lock();
    const Point corner = centredCorner(area) + (root ? Point{root->x(), root->y()} : Point());
    window->moveTo(corner.x, corner.y);
    // A created pop-up counts as shown from the start, without a call to `showPopUp`.
    WindowLayer::instance()._popUps.emplace_back(window);
    dimUI();
    return window;
}

void UI::showPopUp(UIWindow* window)
{
    if (window->visible())
        return;
    window->isVisible(true);
    WindowLayer::instance()._popUps.emplace_back(window);
    dimUI();
}

// The window must be invisible before `unDimUI` runs, because that drops the entries of invisible
// windows and otherwise would keep the shade for this one.
void UI::hidePopUp(UIWindow* window)
{
    if (!window->visible())
        return;
    window->isVisible(false);
    unDimUI();
}

void UI::removePopUp(UIWindow* window)
{
    // Leaves alone a window that is no longer on the current layer, such as one already removed.
    if (window->parent() != windowLayer())
        return;
    hidePopUp(window);
    window->destructor();
    window->removeFromParent();
}

void UI::centrePopUps()
{
    for (const auto& child : windowLayer()->children()) {
        if (const auto window = child.as<UIWindow>(); window && window->centred()) {
            const Point corner = centredCorner(window->attributes());
            window->moveTo(corner.x, corner.y);
        }
    }
    // The indicator lies on the screen and not on the scaled layer: a centre of 160, 240 at a
    // scale of 1.5 becomes 240, 360.
    const Point centre = attributes().centre() * scale();
    if (const auto& indicator = WindowLayer::instance()._activityIndicator)
        indicator->moveTo(centre.x, centre.y);
}

void UI::dimUI()
{
    WindowLayer::instance().dim(true);
}

void UI::unDimUI()
{
    // Whoever lifts the shade, such as a menu that closes late, leaves it under a pop-up still on show.
    auto& shown = WindowLayer::instance()._popUps;
    // Expired entries go together with the hidden ones, so a window destroyed without being hidden
    // cannot hold the shade in place.
    std::erase_if(shown, [](const Weak<UIWindow>& popUp) { return !popUp || !popUp->visible(); });
    if (shown.empty())
        WindowLayer::instance().dim(false);
}

void UI::showActivityIndicator()
{
    WindowLayer::instance().showIndicator(true);
}

void UI::hideActivityIndicator()
{
    WindowLayer::instance().showIndicator(false);
}

bool UI::activityIndicatorVisible()
{
    return WindowLayer::instance().spinning();
}

}  // namespace zorcomponents
