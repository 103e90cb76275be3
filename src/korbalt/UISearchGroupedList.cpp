/*
 * Builds the list's search child on the slider, then takes its height, as a whole number, for
 * `_top`.
 */
#include "korbalt/UISearchGroupedList.h"

#include "base/Number.h"
#include "korbalt/UIKorbaltSearch.h"

namespace korbalt {

void UISearchGroupedList::addASearch(const Xml& xml)
{
    adoptSearch(make<UIKorbaltSearch>(_slider, xml, searchAttributes(xml)), xml);
    _top = toInt32(_search->height());
}

}  // namespace korbalt
