/*
 * Turns the items of a data element into records or labels, falling back on the tag.
 */
#include "zorcomponents/core/Records.h"

namespace zorcomponents {

Value recordOfElement(const Xml& element)
{
    Value record = Value::record();
    for (const XmlAttribute& attribute : element.attributes())
        record.set(attribute.name, attribute.value);
    // An item Red with only an id gets no label here, though `labelsOf` still lists it as "Red".
    if (record.empty())
        record.set("label", element.name());
    return record;
}

std::vector<std::string> labelsOf(const Xml& data)
{
    std::vector<std::string> labels;
    for (const Xml& item : data.elements())
        labels.push_back(item.attribute("label", item.name()));
    return labels;
}

}  // namespace zorcomponents
