#pragma once

#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/IComponentUI.h"

namespace zorcomponents {

/// The tag `label`.
class UILabelX : public UILabel, public virtual IComponentUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void layout(const Attributes& attributes) override;

    void clickable(bool value) override { _clickable = value; }
    bool clickable() const override { return _clickable; }
    void includeInLayout(bool value) override { _includeInLayout = value; }
    bool includeInLayout() const override { return _includeInLayout; }
    const Attributes& attributes() const override { return _attributes; }

    void touchCancel() {}
    void destructor() override {}

protected:
    bool _autoSize = false;
    Attributes _attributes;
    bool _clickable = true;
    bool _includeInLayout = true;
};

/// What an element says: its text, or the markup between its tags when it holds elements.
std::string contentOf(const Xml& xml);

}  // namespace zorcomponents
