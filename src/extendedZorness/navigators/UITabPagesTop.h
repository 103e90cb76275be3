#pragma once

#include "extendedZorness/Namespace.h"
#include "extendedZorness/navigators/UITabButtonRow.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/pages/UITabPages.h"

#include <vector>

namespace extendedZorness {

/// Tab pages whose tabs stand on top as a row of folder tabs. The pages lie below the row, full pages over the whole
/// component with the row hidden. A label or icon takes the colour opposite to its tab's, so that it stands out.
class UITabPagesTop : public UITabPages {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// A change that the stack refuses, during a slide or to a page that does not exist, leaves the row as it is.
    void goToPage(int page, std::string_view transition = "") override;

    /// Moves the highlight, switches without a transition and recolours the old and the new tab.
    using UITabPages::pageNumber;
    void pageNumber(int value) override;

    /// A tab that names no page is left out.
    void setTab(int index, std::string_view label, PictureClass* imageClass = nullptr) override;

    void layout(const Attributes& attributes) override;

    /// Also stops waiting for the release of a press on the row.
    void destructor() override;

    Ref<UITabButtonRow> row() const { return _row; }

    /// By tab; empty where there is none.
    const std::vector<Ref<UILabel>>& labels() const { return _labels; }
    const std::vector<Ref<Sprite>>& icons() const { return _icons; }

protected:
    static constexpr double LABEL_SIZE = 14;
    static constexpr double LABEL_Y = 40;
    static constexpr double ICON_Y = 8;

    void initialiseButtonBar(const Xml& xml, const Attributes& attributes) override;
    void mouseDown(const Event& event) override;
    void mouseUp(const Event& event) override;

    /// Gives the old tab's label and icon the plain look and the new one's the current look; -1 names no tab.
    void recolour(int oldIndex, int newIndex);
    void showAsCurrent(int index, bool current);

    /// The pages' rectangle: all of it below the row.
    static Attributes belowRow(const Attributes& attributes);
    void placePages();
    void centreTabs();

    Ref<UITabButtonRow> _row;
    TextFormat _onFormat;
    TextFormat _offFormat;
    std::vector<Ref<UILabel>> _labels;
    std::vector<Ref<Sprite>> _icons;
};

}  // namespace extendedZorness
