#include "drive/Driver.h"

namespace drive {

void openLayout(Stage&, std::string_view)
{
    throw Error("This build holds only the platform layer");
}

}  // namespace drive
