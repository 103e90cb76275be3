#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Bitmap.h"
#include "zorcomponents/controls/UIImage.h"

#include <vector>

namespace extendedZorness {

/// The tag `imageX`: of several sizes of one picture it shows the largest that fits its space on the screen, at one of
/// the picture's pixels to each of the screen's.
class UIImageX : public UIImage {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// A text names the variants, joined by commas, after an optional width and height of the space
    /// ("90,40,big,small"). Any other source is the only picture.
    void text(const Value& source) override;

    /// The choice among these is made at the next layout.
    void images(std::vector<Ref<Bitmap>> variants) { _images = std::move(variants); }

    void imageClass(PictureClass* picture) override;

protected:
    void scaleImage() override;

    std::vector<Ref<Bitmap>> _images;
    bool _pixelSnapping = false;

private:
    void takeNames(std::string_view text);
    void showVariants(std::vector<Ref<Bitmap>> variants);
    Ref<Bitmap> bestVariant() const;
};

}  // namespace extendedZorness
