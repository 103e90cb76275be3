#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/TextFormat.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class TextBlock;

/// One shaped line of text without a gutter, whose origin is the left end of its baseline.
class TextLine : public InteractiveObject {
public:
    enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT };

    TextLine();
    ~TextLine() override;

    /// For `breakLines`: shows one line of a block.
    void construct(std::shared_ptr<const TextBlock> block, int index);

    /// Breaks a text greedily into lines of at most that width, with at least one character on each; none for "".
    /// Of the format only face, size, colour, bold and italic count.
    static std::vector<Ref<TextLine>> breakLines(std::string_view text, const TextFormat& format,
                                                 double width = std::numeric_limits<double>::infinity(),
                                                 Direction direction = Direction::LEFT_TO_RIGHT);

    std::string text() const;
    double ascent() const;
    double descent() const;
    double textWidth() const;
    double textHeight() const { return ascent() + descent(); }

    /// Puts the baseline that far below the origin.
    void baselineShift(double value);

protected:
    std::optional<Rect> ownBounds() const override;
    void paintOwn(Canvas& canvas) const override;

private:
    std::shared_ptr<const TextBlock> _block;
    int _index = 0;
    double _baselineShift = 0;
};

}  // namespace platform
