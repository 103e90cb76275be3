#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Bitmap.h"
#include "platform/time/Timer.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/RowStyle.h"
#include "zorcomponents/core/ZorSprite.h"

#include <optional>
#include <string>
#include <vector>

namespace extendedZorness {

/// The tag `icons`: a row of tinted pictures with optional labels under them. A tap on an enabled icon selects it and
/// sends `Event::CHANGE`. The icons keep the places at which they were built.
class UIIcons : public ZorSprite, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The selected icon, or -1. Writing sends no event, and a number that names no icon selects none.
    int index() const { return _index; }
    void index(int value);

    void enable(int index, bool state);

    /// Builds the icons from comma-separated picture names. Their cells and tints follow at the next redraw.
    void text(std::string_view names);

    /// Takes a label, and perhaps a picture, from each child element. Labels alone build no icons.
    void xmlData(const Xml& data);

    const std::vector<Ref<UILabel>>& labels() const { return _labels; }

    /// Writing removes the present icons, and neither shows nor places the new ones.
    const std::vector<Ref<Bitmap>>& icons() const { return _icons; }
    void icons(std::vector<Ref<Bitmap>> value);

    void clear();

    /// Takes the selected look from the labels.
    void clearHighlight();

    void touchCancel() override;
    void fill(const Value& value) override { text(fieldText(value)); }
    void destructor() override;

protected:
    /// A tint keeps this part of a picture's colour, and adds this part of its own.
    static constexpr double COLOUR_FACTOR = 0.5;
    static constexpr double COLOUR_OFFSET = 0.5;
    static constexpr Rgb DISABLED_COLOUR = 0x333366;

    /// How far labels raise the icons.
    static constexpr double CENTRE_OFFSET = 5;

    static inline const TextFormat LABEL_FORMAT{.face = "Arial", .size = 10, .colour = 0xCCCCCC};
    static inline const TextFormat LABEL_HIGHLIGHT{.face = "Arial", .size = 10, .colour = 0xFFFFFF};
    static inline const TextFormat LABEL_DISABLE{.face = "Arial", .size = 10, .colour = DISABLED_COLOUR};

    static ColourTransform newColourTransform(std::optional<Rgb> tint);

    void extractData(const Xml& xml);

    /// The name of an item's picture, or "". One that is made for this screen's density turns pixel snapping on.
    std::string imageAttributeText(const Xml& item);

    void mouseDown();
    void mouseUp();
    void highlight();

    /// Draws the cells and tints the icons by their state.
    void unHighlight();
    void labelHighlight();

    std::vector<Ref<Bitmap>> _icons;
    std::vector<Ref<UILabel>> _labels;
    std::vector<bool> _enabled;

    /// The label texts; none until a data element has been taken.
    std::optional<std::vector<std::string>> _data;
    int _index = -1;
    int _pressIndex = -1;

    std::optional<Rgb> _iconColour;
    std::optional<Rgb> _activeColour;
    Rgb _disableColour = DISABLED_COLOUR;
    Rgb _highlightColour = RowStyle::HIGHLIGHT;
    TextFormat _labelFormat = LABEL_FORMAT;
    TextFormat _labelHighlight = LABEL_HIGHLIGHT;
    TextFormat _labelDisable = LABEL_DISABLE;

    double _leftMargin = 0;
    double _scaleHeight = 0;
    bool _pixelSnapping = false;
    Ref<Timer> _timer;

private:
    void readLook(const Xml& xml);
    Ref<Bitmap> addIcon(const std::string& name, double x);
    void addLabel(const std::string& text, const Bitmap& icon);
    Rect cellOf(const Bitmap& icon) const;
    void tint(int index, std::optional<Rgb> colour);
    int enabledIconUnderPointer() const;

    PressTracker _press;
};

}  // namespace extendedZorness
