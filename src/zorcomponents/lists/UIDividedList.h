#pragma once

#include "zorcomponents/lists/UIGroupedList.h"

namespace zorcomponents {

/// The tag `dividedList`: a grouped list drawn as full-width rows under a coloured band for each heading.
class UIDividedList : public UIGroupedList {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Applies from the next drawing on.
    void headingColour(Rgb value) { _headingColour = value; }

    void drawComponent() override;

protected:
    int defaultGroupSpacing() const override;
    void headingChrome() override;
    void drawCell(double position, int count, const Value& record) override;
    void drawHighlight() override;
    void calculateMaximumSlide() override { superCalculateMaximumSlide(); }

    /// The bands of visible groups, and of the others.
    Rgb _headingColour = Attributes::COLOUR;
    Rgb _headingOffColour = Attributes::COLOUR;

private:
    Rect headingBand() const;
    void fillBand(const Rect& band, Rgb colour);
};

}  // namespace zorcomponents
