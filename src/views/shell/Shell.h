#pragma once

#include "base/ClassWide.h"
#include "base/Ref.h"
#include "platform/system/WebView.h"
#include "views/shell/Header.h"
#include "views/shell/PeriodArrows.h"
#include "views/shell/SlideOutNavigation.h"
#include "views/shell/TabBar.h"

#include <string>
#include <string_view>

namespace views {

/// What the source files of `SlideOutNavigation` share.
struct Shell {
    /// What a signing-out forgets.
    struct Member {
        std::string mode;
        std::string lastMode;
        std::string signpost;

        /// The player for whom an exchange is being chosen.
        std::string playerName;
        std::string leagueName;
        std::string teamName;

        /// The tab that is selected, or was until the press that is being handled, and the one before the last press.
        int tabIndex = SlideOutNavigation::NO_TAB;
        int lastTabIndex = SlideOutNavigation::NO_TAB;
        bool tabPressed = false;

        bool errorVisible = false;
        bool administrator = false;
    };

    void send(std::string_view type) const { screen->dispatchEvent(type); }
    void setMode(std::string_view mode);
    void openHelp();

    /// Disposes of the help view; false when none was open.
    bool closeHelp();

    /// Gives the tab bar back the tab of the screen that the help view covered.
    static void uncoverTab();

    static void tabPressed();
    static void applyPressed();
    static void cancelPressed();
    static void playersCancelPressed();

    Weak<Sprite> screen;
    Member member;

    /// These three exist from the first showing of the tab pages.
    Ref<Header> header;
    Ref<TabBar> tabBar;
    Ref<PeriodArrows> arrows;

    Ref<WebView> helpView;
};

inline Shell& shell()
{
    return resettable<Shell>();
}

}  // namespace views
