#pragma once

#include "zorcomponents/core/IContainerUI.h"
#include "zorcomponents/core/ZorSprite.h"

namespace zorcomponents {

/// The simple container: a subclass makes its children in `initialise` and places them in `drawComponent`.
class UIContainerBaseClass : public ZorSprite, public IContainerUI {
public:
    /// Calls both hooks, so a subclass sets the fields that they need first.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Stores the attributes and draws.
    void layout(const Attributes& attributes) override;
    void drawComponent() override {}

    Xml xml() const override { return _xml; }

    /// Looks at the direct children only.
    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    /// Clears the own drawing; the children stay.
    void clear() override;

    std::vector<Ref<Sprite>> pages() override { return {}; }

protected:
    virtual void initialise(const Xml&, const Attributes&) {}

    Xml _xml;
};

}  // namespace zorcomponents
