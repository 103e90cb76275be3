#pragma once

#include "zorcomponents/pages/UINavigation.h"

namespace zorcomponents {

/// A navigation whose first page is a menu: row i opens page i + 1, and a step back always returns to the menu.
/// As a page of another one it has no bar of its own.
class UINavigationPages : public UINavigation {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Returns to the menu of the innermost navigation that is not at its menu; false when there is none.
    virtual bool backChain();

protected:
    void goForward(const Event& event) override;
    void goBack() override;

private:
    Ref<UINavigationPages> inner() const;
    bool chainIsSliding() const;
};

}  // namespace zorcomponents
