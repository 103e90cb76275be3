/*
 * Lays out rows and cells as nested forms and paints the grid behind them. `drawBackground`
 * collects the positions of the built rows and cells, lets `tableGrid` turn them into rectangles,
 * and notes how far down they reach for `theHeight`. Lookup by position and cell-by-cell filling
 * go through the same `rows` and `cellsOf`, so all of them agree on the indices.
 */
#include "extendedZorness/forms/UITable.h"

#include "base/Number.h"
#include "extendedZorness/forms/TableGrid.h"

#include <algorithm>

namespace extendedZorness {

namespace {

// Children for which nothing was built are skipped and do not count as positions: with a null
// between two components, the second one has index 1, not 2.
std::vector<Ref<DisplayObject>> builtOf(const UIForm& form)
{
    std::vector<Ref<DisplayObject>> built;
    for (const auto& child : form.builtChildren()) {
        if (child)
            built.push_back(child);
    }
    return built;
}

}  // namespace

void UITable::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Both line settings are read before the base builds the form, so that a background drawn
    // during that step already has them.
    _lines = !xml.isFalse("lines");
    _lineColour = colourAttribute(xml, "lineColour", LINE_COLOUR);
    UIPanel::construct(screen, xml, attributes.copyAtOrigin());
}

void UITable::layout(const Attributes& attributes)
{
    UIPanel::layout(attributes.copyAtOrigin());
}

std::vector<Ref<DisplayObject>> UITable::rows() const
{
    return builtOf(*this);
}

std::vector<Ref<DisplayObject>> UITable::cellsOf(const DisplayObject* row)
{
    // A row that is no form has no cells.
    const auto* form = dynamic_cast<const UIForm*>(row);
    return form ? builtOf(*form) : std::vector<Ref<DisplayObject>>();
}

Ref<DisplayObject> UITable::cell(int row, int cell) const
{
    // A row index that finds nothing leads to a null row, for which `cellsOf` gives an empty list.
    return elementOr(cellsOf(elementOr(rows(), row).get()), cell);
}

void UITable::drawBackground(const std::optional<Colours>& colours)
{
    const Colours& fill = colours ? *colours : _attributes.backgroundColours();
    TableLayout table{
        // Built at the origin, the rows start at the table's own inset, which a border mark from above does not add.
        .border = _attributes.x,
        .width = _attributes.width,
        .height = _attributes.height,
        .fixedWidth = _attributes.widthH(),
        .fixedHeight = _attributes.heightV(),
        .gapH = _attributes.paddingH(),
        .gapV = _attributes.paddingV(),
        .rows = {},
    };
    for (const auto& row : rows()) {
        // A row's cell lines span the height that the table gave the row, so that they meet the next row's line.
        const auto* form = row.as<UIForm>().get();
        TableLayout::Row line{.y = row->y(),
                              .height = form ? form->attributes().heightV() : row->height(),
                              .gapH = form ? form->attributes().paddingH() : 0,
                              .cellXs = {}};
        for (const auto& cell : cellsOf(row))
            line.cellXs.push_back(cell->x());
        table.rows.push_back(std::move(line));
    }
    const TableGrid grid = tableGrid(table);
    _gridBottom = grid.fill.bottom();
    // The lines count towards the height even when they are not drawn, so `lines` set to false
    // does not change the table's size.
    for (const Rect& line : grid.lines)
        _gridBottom = std::max(_gridBottom, line.bottom());

    Graphics& graphics = this->graphics();
    graphics.clear();
    // The fill comes first, as the lines are painted over it.
    graphics.fillRect(elementOr(fill, 0, FILL_COLOUR), grid.fill);
    if (!_lines)
        return;
    graphics.beginFill(_lineColour);
    for (const Rect& line : grid.lines)
        graphics.drawRect(line.x, line.y, line.width, line.height);
    graphics.endFill();
}

double UITable::theHeight() const
{
    // The grid's bottom comes from the latest drawing and is 0 before the first, when the form's
    // own height decides.
    return std::max(UIPanel::theHeight(), _gridBottom);
}

Ref<DisplayObject> UITable::findViewById(std::string_view id, int row, int group)
{
    // Here `group` is the index of the cell within the row; if either index is negative, the whole
    // table is searched.
    if (row < 0 || group < 0)
        return UIPanel::findViewById(id, row, group);
    auto found = cell(row, group);
    // The cell itself may be the match; otherwise only a container can be searched further, and
    // any other cell gives null.
    if (!found || found->name() == id)
        return found;
    const auto container = found.as<IContainerUI>();
    return container ? container->findViewById(id) : nullptr;
}

void UITable::data(const Value& values)
{
    if (!values.isList()) {
        UIPanel::data(values);
        return;
    }
    const auto tableRows = rows();
    // Both loops stop at the shorter side. Three records for a table of two rows fill two and drop
    // the third, and rows without a record keep their content.
    for (int i = 0; i < values.size() && hasIndex(tableRows, i); ++i) {
        const auto cells = cellsOf(tableRows[i]);
        for (int j = 0; j < values[i].size() && hasIndex(cells, j); ++j) {
            // A cell that is no form is skipped but still uses up its record, so later records
            // stay in line with their cells.
            if (const auto form = cells[j].as<UIForm>())
                form->data(values[i][j]);
        }
    }
}

}  // namespace extendedZorness
