#pragma once

#include "platform/display/Sprite.h"

#include <QRect>
#include <QRegion>

#include <vector>

namespace platform {

/// Works out which pixels the changes since the last update affect. A change only marks the way from its object up to
/// the stage; the tracker follows those marks down, and brings the objects' reach up to date as it clears them.
///
/// When objects have only moved, all by the same whole pixels, and nothing else shows in part of where they lie, those
/// pixels are moved along with them instead of being painted again.
class DamageTracker {
public:
    struct Damage {
        /// A few rectangles within the screen that do not overlap, to be painted after the move.
        std::vector<QRect> rects;

        /// Where pixels are to be moved to, each from `offset` before it, as they were at the last update.
        QRegion moved;
        QPoint offset;
    };

    static Damage collect(const Sprite& stage, const QRect& screen);

    /// Readies an object for being painted elsewhere than on the stage.
    static void prepare(const DisplayObject& object);

    /// Where an object leaves paint, in its own frame.
    static Box reachOf(const DisplayObject& object);

    /// A mask in another branch of the display list can move without its owner being told, so owners are watched.
    static void watchMask(DisplayObject& owner, bool watched);

private:
    /// How a frame is shown on the screen. Without a clip nothing is recorded.
    struct View {
        Matrix matrix;
        Box clip;
    };

    /// An object that has only moved, whose damage is left until all else is known. What moves in one update moves by
    /// one offset.
    struct Move {
        const DisplayObject* object = nullptr;
        View outer;
        Box before;
        QPoint offset;
    };

    static void noticeMovedMasks();
    static Box maskBounds(const DisplayObject& owner);
    static View inside(const DisplayObject& object, const View& outer);
    static bool redrawnAlike(const DisplayObject& object);
    static std::optional<QPoint> movedBy(const DisplayObject& object, const View& outer);

    void update(const DisplayObject& object, const View& outer);
    Box updateContent(const DisplayObject& object, const View& view);
    void add(const Box& box, const View& view);

    /// Boxes in the parent's frame round where an object leaves paint: its reach, or that of each figure of a drawing
    /// of a few of them.
    static std::vector<Box> partsOf(const DisplayObject& object, const Drawing* drawing, const Box& reach);
    QRect pixelsOf(const Box& box, const View& view) const;

    /// Moves pixels where that is sure to give what painting would, and marks the rest of the moves as damage.
    void finishMoves();

    /// Where pixels may move as far as one moved object is concerned. Where another moved object, or what holds it,
    /// shows beside it, that one's zone grows instead, since its own area decides there. What lies in front of the
    /// object, moves not and hides it with opaque paint is added to `hidden`.
    std::optional<QRegion> movableArea(const Move& move, std::vector<QRegion>& zones, QRegion& hidden) const;

    /// Narrows a clip on the screen by an object's scroll rectangle and mask, where the object is drawn as it paints
    /// and those are upright rectangles; false otherwise.
    static bool clipsPlainly(const DisplayObject& object, const Matrix& toScreen, QRect& clip);

    /// Where the children of a container can show on the screen, where only upright rectangles clip them and they are
    /// shown as they paint; none elsewhere.
    std::optional<QRect> shownArea(const Sprite& container) const;

    /// Adds the pixels near an area that an object and what it holds cover with opaque paint. `budget` bounds how
    /// many objects are looked at.
    static void addOpaque(const DisplayObject& object, const Matrix& outer, QRect clip, const Box& near,
                          QRegion& opaque, int& budget);

    /// The index of the move of this object or of one inside it; -1 for none.
    int moveHeldBy(const DisplayObject& object) const;

    QRect _screen;
    QRegion _damage;
    std::vector<Move> _moves;
    QRegion _moved;
};

}  // namespace platform
