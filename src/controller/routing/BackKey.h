#pragma once

#include "base/Ref.h"
#include "controller/Namespace.h"

namespace platform {
class KeyEvent;
}

namespace controller {

class LeaguesFlow;
class MessageWindow;
class ModeRouter;

/// The hardware back key, which takes exactly one step back from whatever is showing. While a window shows over the
/// pages, the key is the window's alone.
class BackKey : public Object {
public:
    void construct(ModeRouter* router, LeaguesFlow* leagues, MessageWindow* messages);

    void keyDown(const KeyEvent& event);

private:
    void goBack();
    bool closeWindow();
    void backFromTabs();
    void backFromLeagueList();
    void backFromDataScreen();
    void goHome();
    void handOver();

    Weak<ModeRouter> _router;
    Weak<LeaguesFlow> _leagues;
    Weak<MessageWindow> _messages;
};

}  // namespace controller
