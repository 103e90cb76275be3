#pragma once

#include "platform/Namespace.h"

#include <QImage>
#include <QRegion>

namespace platform {

/// The stage's pixels, kept between frames.
class Surface {
public:
    explicit Surface(Stage& stage);

    /// Repaints what has changed since the last call, at the stage's present size, and returns that region.
    QRegion update();

    /// Makes the next update paint everything.
    void invalidateAll();

    const QImage& image() const { return _image; }

private:
    Stage& _stage;
    QImage _image;
    bool _allInvalid = true;
};

}  // namespace platform
