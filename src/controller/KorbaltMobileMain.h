#pragma once

#include "controller/routing/Flows.h"
#include "platform/display/Sprite.h"

namespace controller {

class BackKey;
class Context;
class ModeRouter;

/// The root of the client's display tree. It builds the interface, the screens and the flows, and hands each event that
/// a screen sends on it to the flow that answers it. There is only ever one.
class KorbaltMobileMain : public Sprite {
public:
    void construct(Sprite* screen = nullptr);

private:
    void buildInterface();
    void makeFlows();
    void wireSession();
    void wireDataScreen();
    void wireTransactions();
    void wireLeagueScreens();

    template <class Receiver, class Method>
    void on(std::string_view type, const Ref<Receiver>& receiver, Method method)
    {
        addEventListener(type, receiver.get(), method);
    }

    Ref<Context> _context;
    Flows _flows;
    Ref<ModeRouter> _router;
    Ref<BackKey> _backKey;
};

}  // namespace controller
