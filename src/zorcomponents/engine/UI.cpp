/*
 * Turns a layout into the interface on screen and keeps it fitted to the stage. One shared state
 * holds the screen, the root, its layout and the scale, and every method here works on that state.
 * Creating clears the old root, reads the root settings, works out the screen rectangle, builds
 * the root and then lays the window layer over it. A later resize works out the rectangle again
 * from the stored layout and passes it to the existing root, without building anything anew.
 */
#include "zorcomponents/engine/UI.h"

#include "base/ClassWide.h"
#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "zorcomponents/core/Background.h"
#include "zorcomponents/core/RowStyle.h"
#include "zorcomponents/engine/WindowLayer.h"
#include "zorcomponents/forms/UIForm.h"

#include <algorithm>
#include <array>

namespace zorcomponents {

namespace {

constexpr double DPI = 160;

/// The screen size that is assumed on a desktop until the stage's is taken.
constexpr double WIDTH = 300;
constexpr double HEIGHT = 454;

// These names serve `isForm` alone; the factory lookup does not consult them.
constexpr std::array<std::string_view, 8> FORM_TAGS = {"frame", "horizontal", "vertical",       "columns",
                                                       "rows",  "group",      "clickableGroup", "table"};

// The screen is held weakly, so it can go away first, and `announceResize` has to lock it before
// use. The root is owned here until `UI::clear` lets go of it.
struct State {
    Weak<Sprite> screen;
    Ref<DisplayObject> root;
    Xml xml;
    Attributes attributes;
    TagTable tags = coreTags();
    bool autoScale = true;
    double dpi = DPI;
    double scale = 1;
};

State& state()
{
    return resettable<State>();
}

// The first match wins, which is why tags appended by `UI::extend` cannot replace earlier ones. An
// unknown tag gives a null pointer.
ComponentFactory factoryOf(std::string_view tag)
{
    const auto& tags = state().tags;
    const auto row = std::ranges::find(tags, tag, &Tag::name);
    return row == tags.end() ? nullptr : row->create;
}

// Must run before `screenRectangle`, which reads the density and the `autoScale` flag set here.
// The highlight colour falls back on its present value, so unlike the density it carries over from
// one layout to the next.
void readRootAttributes(const Xml& xml)
{
    RowStyle::HIGHLIGHT = colourAttribute(xml, "clickColour", RowStyle::HIGHLIGHT);
    // Each layout states its own reference density, so nothing carries over from a screen built before.
    const int dpi = xml.integer("dpi");
    state().dpi = dpi > 0 ? dpi : DPI;
    state().autoScale = !xml.isFalse("autoScale");
}

Point startingSize(double width, double height, bool simulated)
{
    // The width alone decides: a height given without a positive width is ignored.
    if (width > 0)
        return {width, height};
    if (simulated)
        return {WIDTH, HEIGHT};
    const Device device = Device::current();
    return {static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)};
}

/// The screen rectangle for a size in device pixels. A dense screen sets the scale, to the nearest quarter.
Attributes screenRectangle(Point size)
{
    const double density = Device::current().dpi;
    state().scale = 1;
    if (!state().autoScale || density <= state().dpi)
        return {0, 0, size.x, size.y};
    // With a reference of 160, a density of 240 gives 4 * 1.5 = 6 and a scale of 1.5, so 480 by
    // 720 pixels become 320 by 480 units. A density of 213 gives 5.325, rounded to 5, and a scale
    // of 1.25.
    state().scale = roundHalfUp(4 * density / state().dpi) / 4;
    return {0, 0, size.x / state().scale, size.y / state().scale};
}

// A missing `border` counts as "true". With a padding of 10, a rectangle of 320 by 480 at 0, 0
// becomes 300 by 460 at 10, 10.
void applyRootBorder()
{
    if (state().xml.attribute("border", "true") != "true")
        return;
    Attributes& screen = state().attributes;
    // Assigns the rectangle part only, so the other attributes keep their values.
    static_cast<Rect&>(screen) = screen.inflated(-UI::PADDING, -UI::PADDING);
    screen.hasBorder(true);
}

// A root tag from the table is built directly. Any other element is put inside a "vertical" form,
// which takes the border. `UI::layout` makes the same distinction and has to stay in step with
// this.
Ref<DisplayObject> buildRoot(Sprite* screen, const Xml& xml)
{
    if (auto root = UI::containers(screen, xml, state().attributes))
        return root;
    applyRootBorder();
    auto wrapper = UI::createForm(screen, Xml::element("vertical").append(xml), state().attributes);
    wrapper->name(GeneratedName::WRAPPER);
    return wrapper;
}

void followResizes(bool follow)
{
    if (follow)
        Application::stage()->addEventListener(Event::RESIZE, &UI::resize);
    else
        Application::stage()->removeEventListener(Event::RESIZE, &UI::resize);
}

}  // namespace

Ref<Sprite> UI::create(Sprite* screen, const Xml& xml, double width, double height)
{
    // Comes first because it finds the old interface through the stored root, which is overwritten
    // below.
    clear();
    const bool simulated = width <= 0 && Device::current().isDesktop;
    readRootAttributes(xml);
    const Point size = startingSize(width, height, simulated);
    state().attributes = screenRectangle(size);
    state().screen = screen;
    state().xml = xml;
    // The class-wide flag overrides the layout's `autoResize`. When neither asks for it, the
    // listener is removed, since an earlier layout may have added it.
    followResizes(SIMULATION_RESIZE || (!simulated && !xml.isFalse("autoResize")));

    state().root = buildRoot(screen, xml);
    state().root->scaleTo(scale());
    // Needs the finished root, and takes the centre in device pixels, hence from the unscaled
    // size.
    WindowLayer::instance().cover(*screen, state().root, size * 0.5,
                                  colourAttribute(xml, "activityIndicatorColour", Colour::WHITE));
    // A simulated screen was built for an assumed size, so it is laid out at once for the size
    // that the stage really has.
    if (simulated)
        resize();
    return uiLayer();
}

void UI::extend(const TagTable& tags)
{
    state().tags.insert(state().tags.end(), tags.begin(), tags.end());
}

Ref<DisplayObject> UI::containers(Sprite* screen, const Xml& xml, Attributes& attributes)
{
    const ComponentFactory create = factoryOf(xml.name());
    if (!create)
        return {};
    // Parsing precedes the factory call because the component is constructed from the parsed
    // attributes, and its position is read from them afterwards.
    attributes.parse(xml);
    auto component = create(screen, xml, attributes);
    component->moveTo(attributes.x, attributes.y);
    if (xml.has("id"))
        component->name(xml.attribute("id"));
    return component;
}

Ref<UIForm> UI::createForm(Sprite* screen, const Xml& xml, const Attributes& attributes, bool row, bool inGroup)
{
    return FormClass(screen, xml, attributes, row, inGroup);
}

bool UI::isContainer(std::string_view name)
{
    return factoryOf(name) != nullptr;
}

bool UI::isForm(std::string_view name)
{
    return std::ranges::find(FORM_TAGS, name) != FORM_TAGS.end();
}

double UI::scale()
{
    return state().scale;
}

const Attributes& UI::attributes()
{
    return state().attributes;
}

Ref<Sprite> UI::uiLayer()
{
    return state().root.as<Sprite>();
}

// The root's own name is tried first; otherwise the search is left to the root, if it is a
// container. Without a root the result is empty.
Ref<DisplayObject> UI::findViewById(std::string_view id, int row, int group)
{
    const auto& root = state().root;
    if (root && root->name() == id)
        return root;
    const auto container = root.as<IContainerUI>();
    return container ? container->findViewById(id, row, group) : nullptr;
}

void UI::resize()
{
    layout();
    announceResize();
}

void UI::announceResize()
{
    if (const auto screen = state().screen.lock())
        screen->dispatchEvent(RESIZED);
}

void UI::layout(double width, double height)
{
    const auto stage = Application::stage();
    // A negative width selects the stage's size for both dimensions, whatever the height.
    const Point size = width < 0 ? Point{stage->stageWidth(), stage->stageHeight()} : Point{width, height};
    // Starts from a fresh rectangle, as `applyRootBorder` insets what it finds: repeating it on
    // the old one would shrink the interface at each resize.
    state().attributes = screenRectangle(size);
    state().attributes.parse(state().xml);
    if (!isContainer(state().xml.name()))
        applyRootBorder();
    // The root gets a copy, so changes it makes to its attributes leave the stored screen
    // rectangle alone.
    if (const auto root = state().root.as<IComponentUI>())
        root->layout(Attributes(state().attributes));
    // Runs last, since the pop-ups are centred in the rectangle worked out above.
    WindowLayer::instance().layout();
}

void UI::clear(Sprite* item)
{
    const Ref<Sprite> container(item ? item : uiLayer().get());
    if (container)
        destroyChildren(*container);
    // For a container other than the root the work ends here: it loses its children but stays in
    // place itself.
    if (!container || container != state().root)
        return;
    // The local reference keeps the root alive while the state forgets it and it is destroyed and
    // taken off the screen.
    state().root = nullptr;
    destroyComponent(container);  // A root that scrolls or slides has timers of its own.
    container->removeFromParent();
}

void UI::drawBackgroundColour(const Colours& colours, double width, double height, Sprite* target, double inset)
{
    const Ref<Sprite> painted(target ? target : uiLayer().get());
    if (!painted)
        return;
    Graphics& graphics = painted->graphics();
    graphics.clear();
    // A fill with zero alpha still draws a shape, which is what lets the area take presses.
    if (colours.empty())
        graphics.beginFill(Colour::BLACK, 0);
    else if (colours.size() == 1)
        graphics.beginFill(colours[0]);
    else
        graphics.beginGradientFill(backgroundGradient(colours, {0, -inset, width, height + 2 * inset}));
    // A size of 100 by 50 with an inset of 5 is drawn from -5, -5 as 110 by 60.
    graphics.drawRect(-inset, -inset, width + 2 * inset, height + 2 * inset);
    graphics.endFill();
}

}  // namespace zorcomponents
