#pragma once

#include "extendedZorness/engine/UIPanel.h"

namespace extendedZorness {

/// The tag `table`: a form of rows, each a form of cells, over a white fill with grid lines between them. Rows and
/// cells are known by position: the table's first child is row 0, a row's first child is cell 0.
class UITable : public UIPanel {
public:
    static constexpr Rgb LINE_COLOUR = 0x999999;
    static constexpr Rgb FILL_COLOUR = 0xFFFFFF;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Fills the table and draws its grid.
    void drawBackground(const std::optional<Colours>& colours = {}) override;

    /// With a row and a cell, searches only that cell; else the whole table.
    using UIPanel::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    /// A list of rows, each a list of records for the cells, fills cell by cell; anything else fills the table.
    void data(const Value& values) override;

    /// Down to the grid's last line.
    double theHeight() const override;

    /// The rows start at the table's own origin, wherever the enclosing form puts it.
    void layout(const Attributes& attributes) override;

    /// The components built for the children, in order.
    std::vector<Ref<DisplayObject>> rows() const;
    static std::vector<Ref<DisplayObject>> cellsOf(const DisplayObject* row);
    Ref<DisplayObject> cell(int row, int cell) const;

protected:
    bool _lines = true;
    Rgb _lineColour = LINE_COLOUR;
    double _gridBottom = 0;
};

}  // namespace extendedZorness
