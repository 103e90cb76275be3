/*
 * Builds a layout given as XML text under a new sprite on the stage. Text that does not parse
 * throws an Error with the parser's problem before the stage is touched.
 */
#include "drive/Driver.h"

#include "extendedZorness/engine/UIe.h"
#include "korbalt/ClientTags.h"
#include "theme/Pictures.h"

namespace drive {

void openLayout(Stage& stage, std::string_view layout)
{
    std::string problem;
    const Xml root = Xml::parse(layout, &problem);
    if (!root)
        throw Error("The layout is not well-formed: " + problem);

    theme::Pictures::defineAll();
    korbalt::registerClientTags();
    extendedZorness::UIe::create(stage.addNew<Sprite>(), root);
}

}  // namespace drive
