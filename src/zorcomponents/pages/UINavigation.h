#pragma once

#include "base/Value.h"
#include "platform/input/InputEvents.h"
#include "zorcomponents/pages/UINavigationBar.h"
#include "zorcomponents/pages/UIPages.h"

#include <map>

namespace zorcomponents {

class UIList;

/// A page stack under a navigation bar. A click on a row of any list inside it steps forward; the bar's back button and
/// the back key step back.
class UINavigation : public UIPages {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes, bool hasNavBar = true);

    /// The whole rectangle, with the bar.
    const Attributes& attributes() const override { return _fullPageAttributes; }

    /// While it is hidden in this way, the navigation hears neither clicks nor the back key.
    using UIPages::isVisible;
    void isVisible(bool value) override;

    void layout(const Attributes& attributes) override;

    /// Stores the current page's title and shows it.
    virtual void title(std::string_view value);
    virtual Ref<UINavigationBar> navigationBar() const { return _navigationBar; }

    /// The row that was last clicked, or that was chosen in the list on the page last left.
    virtual int index() const { return _pressedCell; }
    virtual Value row() const { return _row; }
    virtual std::string label() const;

    void goToPage(int page, std::string_view transition = "") override;
    void nextPage(std::string_view transition = "") override;
    void previousPage(std::string_view transition = "") override;

    void destructor() override;

protected:
    Attributes childAttributes(int index) override;
    double pageTop(int index) const override;
    void doTransition(std::string_view transition) override;

    virtual void goForward(const Event& event);
    virtual void goBack();
    virtual void updateTitle();
    virtual void updateNavigationBar();
    virtual void keyHandler(const KeyEvent& event);

    /// Notes the chosen row of a list; false when there is no list.
    bool takeRow(const Ref<UIList>& list);

    /// Stores the row's `autoTitle` value as a page's title; false when the row has none.
    bool storeRowTitle(int page);
    void showStoredTitle(int page);

    Ref<UINavigationBar> _navigationBar;
    int _pressedCell = -1;
    bool _autoForward = true;
    bool _autoBack = true;
    std::string _autoTitle;
    bool _autoFill = false;
    Value _row;
    bool _backToExit = false;
    bool _alt = false;
    bool _backKey = true;
    Attributes _fullPageAttributes;
    bool _hasNavBar = true;
    std::map<int, std::string> _titles;
    std::vector<bool> _fullPage;

private:
    double areaTop() const;
    Attributes makeRoomForBar(Attributes area);
    void colourButtons(const Xml& xml);
    void listen(bool on);
    void fillPage();
    bool hasBackText() const;
};

}  // namespace zorcomponents
