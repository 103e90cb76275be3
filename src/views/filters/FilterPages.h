#pragma once

#include "base/Colour.h"
#include "base/Value.h"
#include "base/Xml.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace views {

/// The page that shows a named collection of filter records: as request filters, as the options of a claim or drop, or
/// as a list to pick from.
///
/// A record has `label` (markup, or else plain text), `data` (the choices), `grouped`, `labelField`, `keyField`,
/// `parameter`, `exclude`, `$colour` and `$highlight`; the page writes the choice into its `key`, `value` (markup, or
/// else plain text) and `index`. One with neither `data` nor `value` is a plain row.
class FilterPages {
public:
    FilterPages() = delete;

    static constexpr std::string_view FILTER_MODE = "filterMode";
    static constexpr std::string_view CONFIRM_MODE = "confirmMode";
    static constexpr std::string_view LIST_MODE = "listMode";

    // Sent on the screen.
    static constexpr std::string_view FILTERS_CHANGED = "filtersChanged";
    static constexpr std::string_view PERFORM_DROP_CLAIM_MOVE = "performDropClaimMove";
    static constexpr std::string_view LIST_SELECTED = "listSelected";
    static constexpr std::string_view FILTER_SELECTED = "filterSelected";
    static constexpr std::string_view RESET_CLAIM_DROP = "resetClaimDrop";

    static Xml FILTER();
    static void construct(Sprite* screen);

    // The collections.

    /// `filters` is shared, not copied. The collection stays `changed` when the one it replaces was.
    static void define(std::string_view name, std::string_view mode, const Value& filters, bool grouped, int header,
                       bool search = false, bool canBid = false);
    static void clearFilter(std::string_view name);
    static bool changed(std::string_view name);

    /// Replaces the record at the index, whatever its parameter, and marks the collection as changed.
    static void assign(int index, std::string_view parameter, std::string_view name, const Value& value);

    /// The live record, its key and its value. None unless the collection shown last had it as a filter row.
    static Value filter(std::string_view parameter, std::string_view name);
    static Value key(std::string_view parameter, std::string_view name);
    static Value value(std::string_view parameter, std::string_view name);

    // The page.

    /// Does nothing without such a collection.
    static void display(std::string_view name);

    /// The collection shown last.
    static std::string name();

    /// The row tapped last, which in list mode is the caller's own record, and its group.
    static Value row();
    static int group();

    /// The background and the row colours of list mode.
    static void colours(const std::vector<Rgb>& value);
    static void applyButtonVisible(bool value);

    /// Returns from the choices to the filter list; false when that is showing already.
    static bool goBack();

    /// What the back arrow does, and so the back key: from the choices to the filter list, else off the page, giving a
    /// filter collection back the choices that it had when it was shown, or forgetting the claim, drop or move.
    static void back();

    /// Takes the page away when it shows that collection, back to the data screen, and sends nothing; a page still
    /// sliding in goes as soon as it rests, unless another collection is shown meanwhile.
    static void close(std::string_view name);

    /// Empties the search field.
    static void clear();

    // Request parameter text: JSON members without braces, and "" without such a collection.

    static std::string parameters(std::string_view name);

    /// Ends with the bid, when the collection takes one.
    static std::string parametersGrouped(std::string_view name);

    /// With live scoring's view type, period and date made to agree.
    static std::string parametersAdjusted(std::string_view name);

    /// The search text as one member followed by ", ", or "" when nothing is typed.
    static std::string searchParameter(std::string_view key);
};

}  // namespace views
