#pragma once

#include "base/Value.h"
#include "base/Xml.h"
#include "korbalt/ColumnDividedList.h"
#include "korbalt/GoBack.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"
#include "zorcomponents/pages/UINavigation.h"

namespace views {

/// The message page, and the list of roster errors on it. The league history, the live detail, forum threads and the
/// chat's recipients borrow the page: each hears its list and its back button, and acts only in its own state.
class MessageList {
public:
    MessageList() = delete;

    static Xml MESSAGE_LIST();

    /// Precedes the construction of the page's other users.
    static void construct(Sprite* screen);

    static void setHeading();

    /// Grouped rows with a `label`.
    static void messageListData(const Value& data);
    static void clear();

    /// Gives the list one label to a row and no half-row highlight, shows it and scrolls to the top. Rows take no taps
    /// until the next press, at which the thread view turns them on for every user of the page.
    static void showLabels(const Xml& renderer, const Value& data, bool highlightPressed);

    /// The row layout of the errors and of the league history.
    static Xml MESSAGE_RENDERER();

    // The shared controls. Asking for one builds the page.
    static Ref<ColumnDividedList> list();
    static Ref<UINavigation> navigation();
    static Ref<GoBack> goBackButton();
};

}  // namespace views
