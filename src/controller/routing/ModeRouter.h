#pragma once

#include "controller/routing/Flows.h"
#include "controller/shared/Context.h"

namespace controller {

/// The events whose meaning depends on the mode: each goes to the flow that the data screen is showing.
class ModeRouter : public Object {
public:
    /// `flows` are the controller's own, which outlive the router.
    void construct(Context* context, const Flows& flows);

    /// Requests what the mode shows.
    void refreshGrid();
    void cancelAndRefreshGrid();

    /// Forgets what belongs to the tab that is being left.
    void clearEverything();

    // The selected row. These do nothing while the grids hold another mode's or another league's rows.
    void showPopUp();
    void showProfile();
    void showMoreInfo();
    void hideMoreInfo();

    // The filter page.
    void showFilter();
    void tidyFilters();
    void filtersChanged();

    // Messages.
    void notYet();
    void serverRequestError();
    void okButtonPressed();

private:
    void rowsOutdated();
    void withdrawRows();
    void leagueHomeRowTapped();
    void playerRowTapped();
    void rosterRowTapped();
    void takeRosterChoices();

    Ref<Context> _context;
    const Flows* _flows = nullptr;
    bool _showingMoreInfo = false;
};

}  // namespace controller
