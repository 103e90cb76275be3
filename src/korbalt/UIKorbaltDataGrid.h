#pragma once

#include "extendedZorness/grids/UISpecialDataGrid.h"
#include "korbalt/Namespace.h"

namespace korbalt {

/// The client's grid. The pictures after a text follow the end of its first line, not the cell's right edge, so that a
/// player's flag sits beside the name.
class UIKorbaltDataGrid : public UISpecialDataGrid {
protected:
    double trailingPicturesX(const UICell& cell, double room) const override;

    /// Where in the cell a picture stands just behind the first line.
    double imagePosition(const UICell& cell) const;
};

}  // namespace korbalt
