/*
 * Puts the client on a stage by making its main object there.
 */
#include "drive/Driver.h"

#include "controller/KorbaltMobileMain.h"

namespace drive {

void openClient(Stage& stage)
{
    make<controller::KorbaltMobileMain>(&stage);
}

}  // namespace drive
