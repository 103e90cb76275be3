#pragma once

#include "base/Value.h"
#include "zorcomponents/pages/UIPages.h"

namespace zorcomponents {

class UITabButton;

/// A page stack with a bar of tab buttons along its foot, one for each page.
class UITabPages : public UIPages {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// One item for each tab: a text, or a record with `label` and the names of its pictures.
    virtual void data(const Value& items);
    virtual void xmlData(const Xml& element);
    virtual void setTab(int index, std::string_view label, PictureClass* imageClass = nullptr);

    /// Leaves the selected look of the tabs alone, which writing `pageNumber` does not.
    void goToPage(int page, std::string_view transition = "") override;
    using UIPages::pageNumber;
    void pageNumber(int value) override;

    void layout(const Attributes& attributes) override;

    /// The whole rectangle, with the bar.
    const Attributes& attributes() const override { return _fullPageAttributes; }

    /// For each page, whether it covers the whole component and hides the bar.
    const std::vector<bool>& fullPage() const { return _fullPage; }
    void fullPage(std::vector<bool> value) { _fullPage = std::move(value); }

    Ref<Sprite> buttonBar() const { return _buttonBar; }

    void destructor() override;

protected:
    /// How far the page area reaches into the bar, in the alternative and the normal style.
    static constexpr double PADDING = 1;
    static constexpr double TWEAK = 6;

    virtual void extractData(const Xml& xml);

    /// The item's picture for this screen's density, or none. A density's own picture turns pixel snapping on.
    virtual Ref<PictureClass> imageAttributeClass(const Value& item);
    virtual Value attributesToObject(const Xml& child);

    /// Makes `_buttonBar` and sets `_pagesAttributes`. It runs before the page stack is built.
    virtual void initialiseButtonBar(const Xml& xml, const Attributes& attributes);
    virtual void makeTabButtons(const Attributes& attributes, int numberOfPages, bool alt);
    virtual void drawTabButtonBackground();

    virtual void mouseDown(const Event& event);
    virtual void mouseUp(const Event& event);

    /// The page stack's own layout. During a slide it is put off, and `layout` then runs with `_fullPageAttributes`.
    virtual void superLayout(const Attributes& attributes);
    Attributes childAttributes(int index) override;
    double pageTop(int index) const override;

    Ref<Sprite> _buttonBar;
    Weak<UITabButton> _mouseDownTarget;
    Rgb _colour = Colour::BLACK;
    bool _alt = false;
    Attributes _fullPageAttributes;
    Attributes _pagesAttributes;
    bool _pixelSnapping = false;
    double _iconOffset = 0;
    std::vector<Ref<UITabButton>> _buttons;
    std::vector<bool> _fullPage;

private:
    void makeRoomForBar(const Attributes& attributes);
    void raiseFullPage();
};

}  // namespace zorcomponents
