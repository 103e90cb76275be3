#pragma once

#include "zorcomponents/core/IFieldUI.h"
#include "zorcomponents/core/ZorSprite.h"

namespace zorcomponents {

/// The tag `image`: a picture scaled into its cell, a placeholder box, or a picture over a box. It takes no presses.
class UIImage : public ZorSprite, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Takes a `PictureClass`, `BitmapData`, a display object, none or "" (no picture), a size text ("40", "200,40",
    /// "40,40,name"), or any other text for `value`.
    virtual void text(const Value& source);

    /// A picture's name; an `Error` when no carried picture has it.
    virtual void value(std::string_view name);

    /// Ignored while the image has no parent.
    void image(DisplayObject* picture);
    void image(BitmapData* pixels);

    /// These end all scaling, and show one of the picture's pixels on each of the screen's.
    void pixelSnappedImageBitmap(Bitmap* bitmap);
    void pixelSnappedImageClass(PictureClass* picture);
    void pixelSnappedImageName(std::string_view name);

    /// The space that the picture is scaled into.
    void attributesWidth(double width);
    void attributesHeight(double height);

    /// The placeholder, or else the space, on the stage; reduced about its centre to an aspect ratio above 0.
    Rect stageRect(double aspectRatio = -1) const;

    void imageClassName(std::string_view name);

    /// Null removes the picture.
    virtual void imageClass(PictureClass* picture);

    void layout(const Attributes& attributes) override;
    void fill(const Value& value) override;

protected:
    /// Chooses among the variants `ldpi` to `xxhdpi` by the screen's density.
    void data(const Xml& variants);
    virtual void scaleImage();
    void removeImage();

    /// How far a border sets the picture in.
    double inset() const;

    /// The placeholder's size, or -1.
    double _width = -1;
    double _height = -1;
    double _attributesWidth = 0;
    double _attributesHeight = 0;
    Ref<DisplayObject> _image;
    bool _scale = true;
    bool _stretch = false;

    /// The placeholder's fill.
    double _alpha = 0;
    Rgb _colour = 0xEEEEEE;
    std::string _border;

private:
    void sizeText(std::string_view text);
};

}  // namespace zorcomponents
