#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// Shows pixel data. It is never the target of a press: its nearest interactive ancestor is.
class Bitmap : public DisplayObject {
public:
    /// Whether the picture is moved to whole device pixels; `AUTO` does so when it is shown unscaled and upright.
    enum class PixelSnapping { NEVER, AUTO, ALWAYS };

    ~Bitmap() override;

    void construct(BitmapData* data = nullptr);

    Ref<BitmapData> bitmapData() const { return _data; }
    void bitmapData(BitmapData* value);

    bool smoothing() const { return _smoothing; }
    void smoothing(bool value);

    PixelSnapping pixelSnapping() const { return _pixelSnapping; }
    void pixelSnapping(PixelSnapping value);

protected:
    std::optional<Rect> ownBounds() const override;
    void paintOwn(Canvas& canvas) const override;

private:
    friend class BitmapData;

    Ref<BitmapData> _data;
    bool _smoothing = false;
    PixelSnapping _pixelSnapping = PixelSnapping::AUTO;
};

}  // namespace platform
