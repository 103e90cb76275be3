#include "zorcomponents/core/Pictures.h"

#include "base/Error.h"

namespace zorcomponents {

Ref<PictureClass> pictureNamed(std::string_view name)
{
    auto picture = PictureClass::find(name);
    if (!picture)
        throw Error("There is no picture named \"" + std::string(name) + "\"");
    return picture;
}

}  // namespace zorcomponents
