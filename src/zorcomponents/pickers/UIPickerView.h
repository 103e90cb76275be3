#pragma once

#include "base/Value.h"
#include "platform/display/Shape.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/AnimationTimer.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

#include <array>
#include <string_view>
#include <vector>

namespace zorcomponents {

/// A picker whose columns are drums seen in perspective. Each is dragged, spins on and snaps so that one item lies in
/// the band across the middle.
class UIPickerView : public ZorSprite {
public:
    /// Sent when all columns have come to rest.
    static constexpr std::string_view CHANGE = Event::CHANGE;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// A list of columns, each a list of texts.
    void data(const Value& columns);
    void xmlData(const Xml& element);
    void clear();

    /// The item of each column. Writing turns the columns at once and sends nothing; a column without a value stays.
    std::vector<int> indices() const;
    void indices(const std::vector<int>& values);

    /// The columns settle afterwards, so `CHANGE` follows.
    void layout(const Attributes& attributes) override;
    double theHeight() const override;
    void destructor() override;

protected:
    static constexpr Rgb BACKGROUND = 0xF3F3F9;
    static constexpr Rgb CURSOR_COLOUR = 0xF3F3F9;
    static constexpr Rgb LINE_COLOUR = 0x999999;

    struct Column {
        std::vector<Ref<UILabel>> labels;
        std::array<Ref<UILabel>, 2> cursorLabels;
        double width = 0;

        /// Item k is in the band at k pitches; a positive speed turns toward later items.
        double position = 0;
        double delta = 0;
        bool moving = false;
    };

    void setSize();
    void arrangePickerGroup(int group);
    void cursorLabels(const Column& column);
    int xToPicker(double x) const;

    void mouseDown();
    void mouseMove();
    void mouseUp();
    void movement();

    std::vector<Column> _columns;
    Ref<Sprite> _labelLayer;
    Ref<Sprite> _cursorLayer;
    int _group = 0;
    double _pickerWidth = 0;
    double _lastMouseY = 0;
    int _noSwipeCount = 0;
    Ref<AnimationTimer> _movement;
    bool _alt = false;
    Rgb _background = BACKGROUND;
    Rgb _cursorColour = CURSOR_COLOUR;
    Rgb _lineColour = LINE_COLOUR;
    TextFormat _textFormat{.face = "Arial", .size = 18, .colour = 0x99999F};
    TextFormat _textFormatCursor{.face = "Arial", .size = 20, .colour = 0x000000};

private:
    void addColumn(const Value& texts);
    double columnLeft(int group) const;

    /// One frame of a column's motion; whether it needs another.
    static bool advance(Column& column);
    static double maximumPosition(const Column& column);
    static bool outsideSlideRange(const Column& column);

    Ref<Shape> _cursorMask;
    PressTracker _touch;
};

}  // namespace zorcomponents
