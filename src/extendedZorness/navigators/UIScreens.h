#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/pages/UIPages.h"

namespace extendedZorness {

/// The tag `screens`: alternative versions of one piece of layout. It shows the last whose `size` suits the screen's
/// density or the layout's shape, or else the first.
class UIScreens : public UIPages {
public:
    /// Sent when a relayout switches to another alternative.
    static constexpr std::string_view SCREEN_CHANGED = "screenChanged";

    /// Looks into the alternative on show only.
    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    void touchCancel() override;
    void layout(const Attributes& attributes) override;

protected:
    /// A size is a highest density ("240DPI"), or an orientation, a least size or both ("L", "480", "P320x480").
    static bool useThisOne(std::string_view size);
    int whichScreenIndex() const;
    void setInitialPage() override;

private:
    void show(int index);
};

}  // namespace extendedZorness
