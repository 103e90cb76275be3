#pragma once

#include "base/Value.h"
#include "extendedZorness/Namespace.h"
#include "widgets/menus/MyTextMenu.h"

namespace extendedZorness {

/// A rounded button with a caption and a down arrow that opens its option list on the pointer overlay below itself.
/// A choice shows on the button and is reported with "selected" (index, text). It is a layout component but no
/// `ZorSprite`: forms place it by its drawn size, and its width and drawing are fixed when it is made.
class UIMenu : public MyTextMenu, public IComponentUI {
public:
    static constexpr Rgb COLOUR = 0xFEFEFE;
    static constexpr double EXTRA = 32;
    static constexpr double WIDTH = 90;
    static constexpr double CURVE = 8;
    static constexpr Rgb ARROW_COLOUR = 0x333333;
    static constexpr double ARROW_SIZE = 6;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// In the font of the element's `font` child, when it has one. The caption is escaped.
    using MyTextMenu::text;
    void text(std::string_view value) override;

    void data(const Value& list);
    void xmlData(const Xml& xml);

    void drawComponent();
    std::vector<Ref<Sprite>> pages() { return {}; }
    double buttonWidth() const { return _width; }

    const Attributes& attributes() const override { return _attributes; }
    /// Only remembers the rectangle.
    void layout(const Attributes& attributes) override { _attributes = attributes; }
    void clickable(bool value) override { _clickable = value; }
    bool clickable() const override { return _clickable; }
    void includeInLayout(bool value) override { _includeInLayout = value; }
    bool includeInLayout() const override { return _includeInLayout; }
    void touchCancel() {}
    void destructor() override { MyTextMenu::destructor(); }

protected:
    static constexpr double CAPTION_X = 6;
    static constexpr double SCALE = 2;

    Xml _font;
    Attributes _attributes;
    bool _clickable = true;
    bool _includeInLayout = true;
    Rgb _colour = COLOUR;
    double _width = WIDTH;
};

}  // namespace extendedZorness
