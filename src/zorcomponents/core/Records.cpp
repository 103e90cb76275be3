#include "zorcomponents/core/Records.h"

namespace zorcomponents {

Value recordOfElement(const Xml& element)
{
    const Value record = Value::record();
    for (const XmlAttribute& attribute : element.attributes())
        record.set(attribute.name, attribute.value);
    if (record.empty())
        record.set("label", element.name());
    return record;
}

}  // namespace zorcomponents
