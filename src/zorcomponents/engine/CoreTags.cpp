/*
 * Supplies the engine's defaults: the factories behind the form and model classes, and the
 * built-in table from layout tag to component class. UI's state copies the table when it is set
 * up, and `UI::containers` looks each element name up in it. Form tags such as "vertical" or
 * "rows" are absent, so that lookup comes back empty for them.
 */
#include "zorcomponents/engine/TagTable.h"

#include "base/ClassWide.h"
#include "zorcomponents/binding/Model.h"
#include "zorcomponents/controls/UIButtonX.h"
#include "zorcomponents/controls/UICircular.h"
#include "zorcomponents/controls/UIImageLoader.h"
#include "zorcomponents/controls/UIInputX.h"
#include "zorcomponents/controls/UILabelX.h"
#include "zorcomponents/controls/UIRenderer.h"
#include "zorcomponents/controls/UISearch.h"
#include "zorcomponents/controls/UISliderX.h"
#include "zorcomponents/controls/UISpacer.h"
#include "zorcomponents/controls/UISwitch.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIForm.h"
#include "zorcomponents/lists/UIDividedList.h"
#include "zorcomponents/lists/UILongList.h"
#include "zorcomponents/pages/UINavigationPages.h"
#include "zorcomponents/pages/UITabPages.h"
#include "zorcomponents/pages/UIViewFlipper.h"
#include "zorcomponents/pickers/UIPickerView.h"

namespace zorcomponents {

// A plain function pointer, so a replacement must match the signature of `formFactory`.
// `UI::createForm` calls through it, also for the wrapper around a root whose tag is not in the
// table.
FormFactory UI::FormClass = formFactory<UIForm>;
ModelFactory UI::ModelClass = modelFactory<Model>;

namespace {

/// The extended engine puts its own form class in.
[[maybe_unused]] const bool kept = keptForReset(UI::FormClass) && keptForReset(UI::SIMULATION_RESIZE);

}  // namespace

// Returns a new vector on each call, so what `UI::extend` appends to the engine's copy never
// reaches this list.
TagTable coreTags()
{
    // clang-format off
    return {
        {"scrollVertical", factory<UIScrollVertical>},
        {"viewFlipper", factory<UIViewFlipper>},
        {"list", factory<UIList>},
        {"groupedList", factory<UIGroupedList>},
        {"dividedList", factory<UIDividedList>},
        {"pages", factory<UIPages>},
        {"tabPages", factory<UITabPages>},
        {"navigation", factory<UINavigation>},
        {"navigationPages", factory<UINavigationPages>},
        {"longList", factory<UILongList>},
        {"imageLoader", factory<UIImageLoader>},
        {"image", factory<UIImage>},
        {"switch", factory<UISwitch>},
        {"search", factory<UISearch>},
        {"button", factory<UIButtonX>},
        {"label", factory<UILabelX>},
        {"slider", factory<UISliderX>},
        {"input", factory<UIInputX>},
        {"renderer", factory<UIRenderer>},
        {"circular", factory<UICircular>},
        {"gap", factory<UISpacer>},
        {"pickerView", factory<UIPickerView>},
    };
    // clang-format on
}

}  // namespace zorcomponents
