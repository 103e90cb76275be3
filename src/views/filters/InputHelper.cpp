#include "views/filters/InputHelper.h"

#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>

namespace views {

namespace {

/// In stage pixels: where an input stops that would otherwise leave the top of the stage.
constexpr double TOP_GAP = 16;

void keyboardHidden()
{
    UI::uiLayer()->y(0);
}

void keyboardShown(const UIInput& input)
{
    keyboardHidden();  // The input is measured in its normal place.
    const Rect box = input.stageRect();
    double shift = Application::stage()->softKeyboardRect().y - box.bottom();
    if (box.y + shift < 0)
        shift = TOP_GAP - box.y;
    UI::uiLayer()->y(std::min(shift, 0.0));
}

}  // namespace

void InputHelper::setSoftKeyboardListeners(UIInput* input)
{
    input->inputField()->addEventListener(SoftKeyboardEvent::SHOWN, input, [input] { keyboardShown(*input); });
    input->inputField()->addEventListener(SoftKeyboardEvent::HIDDEN, keyboardHidden);
}

}  // namespace views
