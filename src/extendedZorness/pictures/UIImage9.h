#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Picture.h"
#include "zorcomponents/core/IFieldUI.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace extendedZorness {

/// The tag `image9`: fills its cell with a colour, or with a skin that is stretched and drawn once into a picture.
class UIImage9 : public UIContainerBaseClass, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void drawComponent() override;

    /// "#" and a hexadecimal number is a colour, and any other text a picture's name. An empty one changes nothing.
    void text(std::string_view value);

    /// Null returns to the colour.
    void skinClass(PictureClass* picture);

    void fill(const Value& value) override { text(fieldText(value)); }

protected:
    Rect cell() const { return {0, 0, _attributes.widthH(), _attributes.heightV()}; }

    /// Replaces the drawing. The picture has the screen's resolution.
    void cover(const Rect& area);

    Ref<DisplayObject> _skin;
    Ref<Bitmap> _skinBitmap;
    Rgb _colour = Colour::WHITE;
};

}  // namespace extendedZorness
