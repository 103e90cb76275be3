#pragma once

#include "extendedZorness/dials/RingBand.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

#include <vector>

namespace extendedZorness {

/// Concentric circular sliders round a label. Values are in turns, clockwise from a common zero angle, and ring 0 is
/// the outermost. A relayout leaves the size as it is.
class UIRadialSlider : public ZorSprite, public IFieldUI {
public:
    /// While a knob moves, at its release and when its drag is cancelled.
    static constexpr std::string_view CHANGE = "sliderChange";

    /// At the release, after `CHANGE`.
    static constexpr std::string_view SELECT = "sliderSelect";

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The label, as plain text or markup.
    void text(std::string_view value);
    void fill(const Value& value) override { text(fieldText(value)); }

    /// The current ring, which is the one that the last press grabbed; -1 for none.
    int index() const { return _index; }
    void index(int value) { _index = value; }

    /// The current ring's value; not-a-number without one. Writing neither clamps nor sends an event.
    double value() const;
    void value(double value);

    /// The list is shared with the caller. A short one is repeated over the rings.
    Value values() const { return _values; }
    void values(const Value& list);

    /// Puts a grabbed ring back to its value at the press.
    void touchCancel() override;
    double theWidth() const override { return 2 * _maximumRadius; }
    double theHeight() const override { return 2 * _maximumRadius; }
    void destructor() override;

protected:
    static constexpr double RADIUS = 80;
    static constexpr double INNER = 32;
    static constexpr double WIDTH = 22;
    static constexpr double GAP = 4;
    static constexpr double MARGIN = 0;
    static constexpr double DEFAULT_VALUE = 0.3;

    /// The squared distance from a knob below which a press grabs it.
    static constexpr double THRESHOLD = 2048;

    static inline const TextFormat FORMAT{.face = "Arial", .size = 20, .colour = 0xCCCCCC, .bold = true};

    /// The ring whose knob a press at that point grabs, or -1.
    int toIndex(Point point) const;
    void mouseDown();
    void mouseMove();
    void mouseUp();

    void extractParameters(const Xml& xml);
    void drawBackground();
    void drawRadial(int ring);
    void makeRadials();
    void drawButton(Graphics& graphics, int ring) const;

    Point centre() const { return {_maximumRadius, _maximumRadius}; }
    double pitch() const { return 2 * _margin + _sliderThickness + _spacing; }
    Circle centreLine(int ring) const;
    double valueOf(int ring) const;
    double angleOf(double value) const;
    Rgb arcColour(int ring) const;

    double _maximumRadius = RADIUS;
    int _numberOfSliders = 2;
    bool _alt = false;
    Value _values = Value::list();
    double _minimum = 0;
    double _maximum = 1;
    bool _rounded = true;
    double _offset = 0;
    Colours _colours;
    Colours _buttonColours;
    Colours _outlineColours;
    double _sliderThickness = WIDTH;
    double _spacing = GAP;
    double _margin = MARGIN;
    int _index = -1;
    double _saveValue = 0;
    Ref<UILabel> _label;
    std::vector<Ref<Sprite>> _rings;
    PressTracker _grab;
};

}  // namespace extendedZorness
