#pragma once

#include "zorcomponents/core/Attributes.h"

#include <string_view>
#include <vector>

namespace zorcomponents {

/// Leaves a margin on every side of a page's rectangle and marks it as bordered.
void insetPage(Attributes& attributes, double margin);

/// Whether an element of that tag fills its page, and so gets no margin.
bool fillsItsPage(std::string_view localName);

/// The first page of that name or view inside a page, in page order.
Ref<DisplayObject> findAmongPages(const std::vector<Ref<Sprite>>& pages, std::string_view id, int row, int group);

}  // namespace zorcomponents
