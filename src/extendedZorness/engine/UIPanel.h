#pragma once

#include "extendedZorness/Namespace.h"
#include "widgets/scrollbars/ScrollExtent.h"
#include "zorcomponents/forms/UIForm.h"

namespace extendedZorness {

/// The form of the extended engine. It also tells scroll bars its total size.
class UIPanel : public UIForm, public ScrollExtent {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes = {}, bool row = false,
                   bool inGroup = false);

    void setSize(double width, double height);
    double totalwidth() const override { return _totalWidth; }
    double totalheight() const override { return _totalHeight; }

protected:
    static constexpr double PADDING = 16;

    Ref<DisplayObject> parseBlock(const Xml& xml, Attributes& attributes, std::string_view mode, bool row) override;

    double _totalWidth = 0;
    double _totalHeight = 0;
};

}  // namespace extendedZorness
