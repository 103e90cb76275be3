#pragma once

#include "zorcomponents/core/UIContainerBaseClass.h"

namespace zorcomponents {

/// The tag `renderer`, a list row: an optional icon, the other components stacked beside it, and right-aligned ones
/// that take their room from the right edge.
class UIRenderer : public UIContainerBaseClass {
public:
    void drawComponent() override;
    void destructor() override;

protected:
    struct Child {
        Ref<DisplayObject> component;
        Attributes attributes;
        bool alignRight = false;
    };

    void initialise(const Xml& xml, const Attributes& attributes) override;

    std::vector<Child> _children;
};

}  // namespace zorcomponents
