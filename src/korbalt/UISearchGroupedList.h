#pragma once

#include "korbalt/Namespace.h"
#include "zorcomponents/lists/UIGroupedList.h"

namespace korbalt {

/// The tag `searchGroupedList`: a grouped list whose `search` child is a `UIKorbaltSearch`. It always matches anywhere
/// in a value.
class UISearchGroupedList : public UIGroupedList {
protected:
    void addASearch(const Xml& xml) override;
};

}  // namespace korbalt
