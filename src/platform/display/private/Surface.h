#pragma once

#include "platform/Namespace.h"
#include "platform/display/private/PixelGrid.h"

#include <QImage>
#include <QRegion>

#include <optional>
#include <vector>

namespace platform {

/// The stage's pixels, kept between frames.
///
/// A band of rows that scrolls as a whole is kept as a ring: a scroll turns it, and only the rows that it brings into
/// view are painted. Its rows then lie in the image in two runs, turned by the scroll; `parts` says where each shows.
class Surface {
public:
    /// A run of the image's rows and where it shows on the screen.
    struct Part {
        QRect source;
        QPoint target;
    };

    explicit Surface(Stage& stage);

    /// Repaints what has changed since the last call, at the stage's present size, and returns that region.
    QRegion update();

    /// Makes the next update paint everything.
    void invalidateAll();

    QSize size() const { return _image.size(); }

    /// The rows as they lie, in a few parts that together fill the screen.
    const QImage& image() const { return _image; }
    std::vector<Part> parts() const;

    /// The screen as it shows, which is a copy while the ring is turned.
    QImage picture() const;
    Pixel pixel(int x, int y) const;

    /// A whole repaint into a picture of its own, leaving the screen as it is, for checking what updates leave.
    QImage paintedAfresh() const;

private:
    /// Rows `top` to `bottom` of the screen, of which the one at `top` lies `turn` rows further down in the image,
    /// and the rows past the band's end begin again at its top.
    struct Ring {
        int top = 0;
        int bottom = 0;
        int turn = 0;

        int height() const { return bottom - top; }
        bool sameRows(const Ring& other) const { return top == other.top && bottom == other.bottom; }

        /// The first row of the screen that lies at the band's top in the image.
        int wrap() const { return bottom - turn; }
    };

    /// Rows of the screen and the row of the image where the first of them lies.
    struct Run {
        int top = 0;
        int bottom = 0;
        int imageTop = 0;
    };

    std::vector<Run> runs() const;
    int imageRow(int y) const;

    /// Turns the ring by a scroll where each pixel that moves stays within it; false where that cannot be. The pixels
    /// of the ring that neither move along nor are painted are added to `painted`, as turning moves them too. Where
    /// the rows that move have stayed the same since the last scroll, a ring round just them replaces a larger one
    /// that would leave many behind.
    bool scroll(const QRegion& moved, int dy, QRegion& painted);
    bool turn(int dy, const QRegion& left, QRegion& painted);
    bool worthTurningAnew(const QRegion& left, const QRegion& leftByFresh) const;

    /// Those pixels, where the ring can turn by the scroll and they are few beside the pixels that move.
    static std::optional<QRegion> leftBehind(const Ring& ring, const QRegion& moved, int dy, const QRegion& painted,
                                             int width);
    void straighten();

    void movePixels(Pixel* pixels, qsizetype stride, const QRegion& area, QPoint offset) const;
    void paint(Pixel* pixels, qsizetype stride, const std::vector<QRect>& areas);

    Stage& _stage;
    QImage _image;
    Ring _ring;

    /// The rows that the pixels moved by the last scroll came from and went to.
    Ring _needed;
    bool _allInvalid = true;
};

}  // namespace platform
