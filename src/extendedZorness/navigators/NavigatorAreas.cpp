/*
 * Parses the XML into separate attributes just for its background colours, and puts those on a
 * copy with the new rectangle.
 */
#include "extendedZorness/navigators/NavigatorAreas.h"

namespace extendedZorness {

Attributes declaredArea(const Attributes& attributes, const Xml& xml, const Rect& area)
{
    Attributes declared;
    declared.parse(xml);

    Attributes result = attributes.copy();
    static_cast<Rect&>(result) = area;
    result.backgroundColours(declared.backgroundColours());
    return result;
}

}  // namespace extendedZorness
