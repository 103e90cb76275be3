#pragma once

#include "base/Number.h"
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace zorcomponents {

/// The tag `circular`: places its components on a circle, clockwise from the top.
class UICircular : public UIContainerBaseClass {
public:
    void drawComponent() override;
    void destructor() override;

protected:
    void initialise(const Xml& xml, const Attributes& attributes) override;

    double _radius = INFINITE;
    double _maximumWidth = 0;
    double _maximumHeight = 0;
    double _startAngle = 0;
    double _finishAngle = 0;
};

}  // namespace zorcomponents
