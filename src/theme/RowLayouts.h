#pragma once

#include "base/Xml.h"
#include "theme/Namespace.h"

namespace theme {

/// The layouts of list rows that requests name under the row key `$renderer` and screens show. A row's other keys fill
/// the components with the same ids.
///
/// Each is parsed once and shared by all the rows that name it: `copy` one before changing it.
class RowLayouts {
public:
    RowLayouts() = delete;

    /// A line of a player's overview: `label`.
    static Xml PROFILE_RENDERER();

    /// A news item: `label`.
    static Xml NEWS_RENDERER();

    /// A player's picture beside the key facts: `icon`, `detail`.
    static Xml PROFILE_HEADER();

    /// A line of a two-column table: `key`, `value`.
    static Xml PROFILE_COLUMNS();

    /// The heading of one team's live detail: `team`, `icon`, `labels`, `detail`, `total`.
    static Xml TOP_TOTALS_RENDERER();

    /// The heading of a matchup's live detail: the same for the left team, and `match`, `iconR`, `detailR` and `totalR`
    /// for the right.
    static Xml TOP_TOTALS_RENDERER_COLUMNS();
};

}  // namespace theme
