#pragma once

#include "base/Number.h"
#include "drive/Driver.h"
#include "extendedZorness/grids/UISimpleDataGrid.h"
#include "platform/display/Picture.h"

#include <string>
#include <vector>

// What the tests of grids and of their containers share.
namespace support {

using namespace extendedZorness;

using Texts = std::vector<std::string>;

inline Value rowsOf(const std::vector<Texts>& texts)
{
    const Value rows = Value::list();
    for (const Texts& row : texts)
        rows.append(Value::listOf(row));
    return rows;
}

/// A header "h0", "h1", ... over rows whose cells say where they are: "r1c0", "r1c1", ...
inline Value numberedRows(int dataRows, int columns)
{
    std::vector<Texts> texts(dataRows + 1);
    for (int row = 0; row <= dataRows; ++row) {
        for (int column = 0; column < columns; ++column)
            texts[row].push_back((row == 0 ? "h" : "r" + std::to_string(row) + "c") + std::to_string(column));
    }
    return rowsOf(texts);
}

inline std::vector<Texts> textsOf(const UISimpleDataGrid* grid)
{
    std::vector<Texts> texts;
    for (const CellRow& row : grid->tableCells()) {
        texts.emplace_back();
        for (const auto& cell : row)
            texts.back().push_back(cell->text());
    }
    return texts;
}

inline Ref<UICell> cellAt(const UISimpleDataGrid* grid, int row, int column)
{
    return grid->tableCells().at(row).at(column);
}

inline Rect stageBox(const DisplayObject* object)
{
    return object->getBounds(nullptr);
}

/// The colour on screen just inside an object's right edge, where a cell has no text.
inline Rgb colourBehind(drive::Driver& driver, const DisplayObject* object)
{
    const Rect box = stageBox(object);
    return driver.pixel(static_cast<int>(box.right()) - 2, static_cast<int>(box.y) + 2);
}

/// A red picture of 10 by 24.
inline Ref<PictureClass> flagClass()
{
    return PictureClass::define("testFlag", make<BitmapData>(10, 24, 0xFFFF0000));
}

}  // namespace support
