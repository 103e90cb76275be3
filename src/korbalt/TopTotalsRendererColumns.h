#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace korbalt {

/// The tag `topTotalsRendererColumns`: a list row with the totals of two teams side by side. A list fills its children
/// by name.
class TopTotalsRendererColumns : public UIContainerBaseClass {
public:
    void drawComponent() override;

protected:
    void initialise(const Xml& xml, const Attributes& attributes) override;

    Ref<DisplayObject> _team;
    Ref<DisplayObject> _match;
    Ref<DisplayObject> _icon;
    Ref<DisplayObject> _iconR;
    Ref<DisplayObject> _detail;
    Ref<DisplayObject> _labels;
    Ref<DisplayObject> _detailR;
    Ref<DisplayObject> _total;
    Ref<DisplayObject> _totalR;

private:
    Ref<DisplayObject> addLabel(std::string_view id);
    Ref<DisplayObject> addIcon(std::string_view id, const Attributes& attributes);
};

}  // namespace korbalt
