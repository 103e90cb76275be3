#pragma once

#include "zorcomponents/lists/UIList.h"

namespace zorcomponents {

class UIForm;

/// The tag `longList`: a list that builds one screenful of rows, and the others as they scroll into view. All rows
/// take the pitch measured on its first data, so `autoLayout` has no effect; `length` counts only as far as rows have
/// been built. With `recycle` a row that has left the view is used again, and keeps what the new record does not name.
class UILongList : public UIList {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    using UIList::filteredData;
    void filteredData(const Value& value) override;

    void layout(const Attributes& attributes) override;

protected:
    void useOwnHeights(bool) override { _autoLayout = false; }
    void simpleRenderers(const Value& value, std::optional<double> position = {}) override;
    void customRenderers(const Value& value, std::optional<double> position = {}) override;
    Ref<UILabel> newLabel() override;
    Ref<DisplayObject> newRow(const Xml& rendererXML) override;
    void sliderMoved() override;

    /// Each builds the missing rows from `startIndex` up to `endIndex`.
    void lazySimpleRenderers(const Value& value, int startIndex, int endIndex);
    void lazyCustomRenderers(const Value& value, int startIndex, int endIndex);

    bool offScreen(const DisplayObject* cell) const;

    /// Collects the rows that are out of view, but for those from `startIndex` up to `endIndex`.
    void setRecycleList(int startIndex, int endIndex);

    bool _recycle = false;

    /// Off while the first screenful is being built.
    bool _lazy = false;

    /// The first row in view when rows were last added; -1 forces the next look.
    int _lastStartIndex = -1;

    std::vector<Ref<UIForm>> _recycleList;
    std::vector<Ref<UILabel>> _recycleLabel;

private:
    /// Builds the row of a record at that y.
    using RowBuilder = std::function<Ref<DisplayObject>(const Value& record, double y)>;

    void buildFirstScreen(const Value& value, double y, double gap, const RowBuilder& build);
    void buildMissing(const Value& value, int startIndex, int endIndex, double gap, const RowBuilder& build);
};

}  // namespace zorcomponents
