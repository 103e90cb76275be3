#include "drive/Driver.h"

namespace drive {

void openClient(Stage&)
{
    throw Error("This build holds only the platform layer");
}

}  // namespace drive
