#include "extendedZorness/engine/UIPanel.h"

namespace extendedZorness {

void UIPanel::construct(Sprite* screen, const Xml& xml, const Attributes& attributes, bool row, bool inGroup)
{
    UIForm::construct(screen, xml, attributes, row, inGroup);
    setSize(width(), height() + PADDING);
}

void UIPanel::setSize(double width, double height)
{
    _totalWidth = width;
    _totalHeight = height;
}

}  // namespace extendedZorness
