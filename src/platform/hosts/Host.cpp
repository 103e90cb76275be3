/*
 * Keeps the one live host in class-wide state, set by the constructor once the stage, input and
 * surface exist and cleared again by the destructor.
 */
#include "platform/hosts/Host.h"

#include "base/Error.h"
#include "platform/display/Stage.h"
#include "platform/display/private/Surface.h"
#include "platform/input/InputRouter.h"

namespace platform {

namespace {

struct State {
    Host* current = nullptr;
};

}  // namespace

Host::Host(const Device& device, int stageWidth, int stageHeight) : _device(device)
{
    // Throwing here skips the destructor, so a refused second host leaves the first one
    // registered.
    if (exists())
        throw Error("There is a host already");

    _stage = make<Stage>(stageWidth, stageHeight);
    _input = std::make_unique<InputRouter>(*_stage);
    _surface = std::make_unique<Surface>(*_stage);
    classWide<State>().current = this;
}

Host::~Host()
{
    classWide<State>().current = nullptr;
}

Host& Host::current()
{
    if (!exists())
        throw Error("There is no host");
    return *classWide<State>().current;
}

bool Host::exists()
{
    return classWide<State>().current != nullptr;
}

}  // namespace platform
