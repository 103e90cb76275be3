#pragma once

#include "extendedZorness/panels/UIScrollBarVertical.h"

namespace extendedZorness {

/// A form of components scrolled by a vertical and a horizontal bar. With both a `width` and a `height` the content
/// has that fixed size and is framed in the middle of the component ("panel mode"). A relayout makes new bars and
/// shows the content from its start, but leaves the content's own layout as it was.
class UIScrollBarPanel : public UIScrollBarVertical {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void layout(const Attributes& attributes) override;
    void destructor() override;

    bool panelMode() const { return _panelMode; }
    const Ref<ScrollBar>& scrollBarHorizontal() const { return _scrollBarHorizontal; }

protected:
    void drawBackground(const Colours& colours) override;
    Attributes sliderAttributes(const Attributes& attributes) override;

    /// Places the inner form in the middle of the room that the bars leave, frames it, and fixes its total size.
    void framePanel(const Colours& colours);

    Ref<ScrollBar> _scrollBarHorizontal;
    bool _panelMode = false;
    double _panelWidth = 0;
    double _panelHeight = 0;
};

}  // namespace extendedZorness
