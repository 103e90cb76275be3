#pragma once

#include "widgets/overlay/PrintAt.h"

namespace widgets {

/// The label of a hint: pale yellow, with a grey border.
class HintText : public PrintAt {
public:
    /// The text size of hints made from now on.
    static inline int SIZE = 11;

    void construct(Sprite* screen);
};

}  // namespace widgets
