/*
 * Extends the basic form so that scroll bars can ask for its total size and each component it
 * parses is offered to the skin blink.
 */
#include "extendedZorness/engine/UIPanel.h"

#include "extendedZorness/engine/UIe.h"

namespace extendedZorness {

void UIPanel::construct(Sprite* screen, const Xml& xml, const Attributes& attributes, bool row, bool inGroup)
{
    UIForm::construct(screen, xml, attributes, row, inGroup);
    // Runs after the base has built the children, since the height is known only then.
    setSize(width(), height() + PADDING);
}

Ref<DisplayObject> UIPanel::parseBlock(const Xml& xml, Attributes& attributes, std::string_view mode, bool row)
{
    auto last = UIForm::parseBlock(xml, attributes, mode, row);
    UIe::listListener(last);
    return last;
}

void UIPanel::setSize(double width, double height)
{
    _totalWidth = width;
    _totalHeight = height;
}

}  // namespace extendedZorness
