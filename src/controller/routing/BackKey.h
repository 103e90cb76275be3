#pragma once

#include "base/Ref.h"
#include "controller/Namespace.h"

namespace platform {
class KeyEvent;
}

namespace controller {

class LeaguesFlow;
class ModeRouter;

/// The hardware back key, which takes exactly one step back from whatever is showing.
class BackKey : public Object {
public:
    void construct(ModeRouter* router, LeaguesFlow* leagues);

    void keyDown(const KeyEvent& event);

private:
    void goBack();
    void backFromTabs();
    void backFromLeagueList();
    void backFromDataScreen();
    void goHome();

    Ref<ModeRouter> _router;
    Ref<LeaguesFlow> _leagues;
};

}  // namespace controller
