/*
 * Finds pictures by name and splits the lists that name them.
 */
#include "zorcomponents/core/Pictures.h"

#include "base/Error.h"
#include "base/Text.h"

namespace zorcomponents {

Ref<PictureClass> pictureNamed(std::string_view name)
{
    auto picture = PictureClass::find(name);
    if (!picture)
        throw Error("There is no picture named \"" + std::string(name) + "\"");
    return picture;
}

std::vector<std::string> pictureEntries(std::string_view text)
{
    std::string compact(text);
    // White space inside an entry goes too: "a b, c" gives "ab" and "c".
    std::erase_if(compact, isWhiteSpace);
    return split(compact, ",");
}

}  // namespace zorcomponents
