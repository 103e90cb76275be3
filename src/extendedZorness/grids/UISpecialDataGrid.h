#pragma once

#include "extendedZorness/grids/UIFastDataGrid.h"

namespace extendedZorness {

/// A fast grid with pictures. An entry may also be a picture (a `PictureClass` or a display object), or a picture cell:
/// a list of one text and the pictures before and after it.
///
/// A fill consumes its rows: the grid keeps the caller's lists as its picture record, in which texts become none and
/// picture classes become pictures. `newData` shows texts only.
class UISpecialDataGrid : public UIFastDataGrid {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    using UIFastDataGrid::data;
    void data(const Value& rows) override;
    void headerAndData(const Value& rows) override;
    void clear() override;

    /// Moves the pictures of the first n columns into the destination, at the same x and y.
    void copyColumns(Sprite* destination, int n);
    void reclaimCells() override;

    void swapRows(int a, int b) override;
    void insertRow(int index, const Value& row) override;
    void deleteRow(int index) override;

protected:
    using Pictures = std::vector<Ref<DisplayObject>>;

    double initialHeight(int rowIndex) const override;
    void rejig() override;
    void shiftRows(int index, double deltaHeight) override;

    /// Where in a cell the pictures after its text start, given the room that they take with their margins.
    virtual double trailingPicturesX(const UICell& cell, double room) const;

    /// Takes the pictures of a row, or of all rows, in and answers the texts.
    Value extractSpecialRow(const Value& row);
    Value extractSpecialData(const Value& rows);

    void clearExtrasRow(const Value& row);
    void clearExtras();

    /// The picture record, with one row for each table entry; none after `newData` and `clear`.
    Value _dataAndExtras;

    double _imageMarginH = 0;
    double _imageMarginV = 0;

private:
    void fill(const Value& rows, bool includeHeader);
    Ref<DisplayObject> takePicture(const Value& list, int index);
    std::string extractPictureCell(const Value& elements);

    /// The pictures in the first cells of a table row. Entries for which the row has no cell are left out.
    Pictures picturesInRow(int index, int columns) const;
    Pictures picturesInColumns(int columns) const;

    void placePictures(const Value& entry, const UICell& cell) const;
};

}  // namespace extendedZorness
