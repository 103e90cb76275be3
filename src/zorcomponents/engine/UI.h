#pragma once

#include "platform/display/Sprite.h"
#include "zorcomponents/core/Attributes.h"
#include "zorcomponents/engine/TagTable.h"

#include <string_view>

namespace zorcomponents {

class UIWindow;

/// The toolkit's facade: builds the interface from a layout, scales it for the screen's density, lays it out again when
/// the stage changes size, and keeps the pop-ups and the activity indicator above it.
class UI {
public:
    UI() = delete;

    /// Sent on the screen after each relayout for a new stage size. A stack of pages that is sliding lays out only when
    /// its slide ends, and sends it again then: what a listener fitted to the interface meanwhile may be drawn over.
    static constexpr std::string_view RESIZED = "resized";

    /// The inset of the root, of bordered forms and of groups.
    static inline double PADDING = 10;

    /// While false, only a device follows resizes, and only when the root's `autoResize` is not "false".
    static inline bool SIMULATION_RESIZE = true;

    /// The classes made for forms and for their models.
    static FormFactory FormClass;
    static ModelFactory ModelClass;

    /// Replaces the interface, and returns its root. The size is in device pixels, the screen's by default.
    static Ref<Sprite> create(Sprite* screen, const Xml& xml, double width = -1, double height = -1);

    /// Appends to the tag table. A tag that is already there keeps its class.
    static void extend(const TagTable& tags);

    /// Builds, places and names the component of a tag in the table, having parsed the element into `attributes`.
    /// Empty for any other tag.
    static Ref<DisplayObject> containers(Sprite* screen, const Xml& xml, Attributes& attributes);

    /// A form of `FormClass`.
    static Ref<UIForm> createForm(Sprite* screen, const Xml& xml, const Attributes& attributes, bool row = false,
                                  bool inGroup = false);

    static bool isContainer(std::string_view name);
    static bool isForm(std::string_view name);

    /// Device pixels per layout unit.
    static double scale();

    /// The screen rectangle in layout units.
    static const Attributes& attributes();

    /// The root component, and the layer of pop-ups above it.
    static Ref<Sprite> uiLayer();
    static Ref<Sprite> windowLayer();

    static Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1);

    template <class T>
    static Ref<T> findViewById(std::string_view id, int row = -1, int group = -1)
    {
        return findViewById(id, row, group).template as<T>();
    }

    /// Lays out for the stage's size and sends `RESIZED`.
    static void resize();
    static void announceResize();
    static void layout(double width = -1, double height = -1);

    /// Shows a new window and dims the interface. By default it takes 0.8 of the screen rectangle each way.
    static Ref<UIWindow> createPopUp(const Xml& xml, double width = -1, double height = -1, double curve = 10,
                                     bool centre = true);

    /// The interface stays dimmed until the last shown pop-up is hidden.
    static void showPopUp(UIWindow* window);
    static void hidePopUp(UIWindow* window);
    static void removePopUp(UIWindow* window);
    static void centrePopUps();

    /// A dimmed interface lies under a shade and takes no presses. The shade stays while a pop-up shows.
    static void dimUI();
    static void unDimUI();

    static void showActivityIndicator();
    static void hideActivityIndicator();
    static bool activityIndicatorVisible();

    /// Destroys and removes the children of a container, last first. The root, the default, also leaves the screen.
    static void clear(Sprite* item = nullptr);

    static Rgb toColourValue(std::string_view text) { return Colour::parse(text); }
    static Colours toColourVector(std::string_view text) { return Colour::parseList(text); }

    /// Replaces the drawing of the target, by default the root, with a background that reaches `inset` beyond the size
    /// on every side. Without colours it is transparent and still takes presses.
    static void drawBackgroundColour(const Colours& colours, double width, double height, Sprite* target = nullptr,
                                     double inset = 0);
};

}  // namespace zorcomponents
