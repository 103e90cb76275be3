#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/UIContainerBaseClass.h"
#include "zorcomponents/forms/UIForm.h"

namespace extendedZorness {

/// The tag `touch`: an area that shows its first child element at rest and its second while a finger is down on it.
/// It sends no event of its own; controls inside its looks take their own presses. Without a second child the
/// pressed look repeats the first. `findViewById` does not look inside the looks.
///
/// Its `width` and `height` hold for both looks, and its `background` lies beneath either; without them it is as large
/// as the larger look, unless it fills its cell.
class UITouch : public UIContainerBaseClass {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Shows the look at rest again, and passes the cancel on to what the pressed look holds.
    void touchCancel() override;

    /// Lays both looks out again at the origin.
    void layout(const Attributes& attributes) override;
    void drawComponent() override;
    void destructor() override;

    Ref<UIForm> upForm() const { return _up; }
    Ref<UIForm> downForm() const { return _down; }

protected:
    void initialise(const Xml& xml, const Attributes& attributes) override;

private:
    /// The cell of both looks: the component's own, re-read with its element, at its own origin.
    Attributes looksCell(const Attributes& attributes) const;
    Rect area() const;
    void mouseDown();
    void showUp();

    Ref<UIForm> _up;
    Ref<UIForm> _down;
    PressTracker _press;
};

}  // namespace extendedZorness
