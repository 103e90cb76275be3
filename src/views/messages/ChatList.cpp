/*
 * Keeps the chosen chat recipients and shows them as ticks in the message page's list, which is
 * borrowed while `isChatList` is set. Opening the page saves the choice; taps then change it,
 * `abort` brings the saved one back, and `apply` keeps the new one. Both end in `goBack`, which
 * returns to the text page and renews its tint and prompt. The ticks are derived from the choice,
 * so `restoreRows` has to follow a change of either the choice or the data.
 */
#include "views/messages/ChatList.h"

#include "base/ClassWide.h"
#include "base/Json.h"
#include "base/PlainText.h"
#include "base/Text.h"
#include "views/messages/ForumInput.h"
#include "views/messages/MessageList.h"
#include "views/scoring/LiveScoring.h"
#include "views/shell/BarButtons.h"
#include "views/shell/Pages.h"

#include <algorithm>
#include <utility>

namespace views {

namespace {

// The values are the positions of the two groups in `State::data`.
enum Group : int { EVERYBODY, MEMBERS };

struct Recipient {
    std::string id;
    std::string name;
};

// `chosen` empty stands for everybody, so there is no separate flag for the "ALL" row.
struct State {
    /// In the order of choosing: now, and when the page opened.
    std::vector<Recipient> chosen;
    std::vector<Recipient> initial;

    Value data;
    bool isChatList = false;

    /// Whether the choice was touched since the last message.
    bool custom = false;
};

State& state()
{
    return resettable<State>();
}

Ref<UIButton> applyButton()
{
    return MessageList::navigation()->navigationBar()->rightButton();
}

bool isChosen(std::string_view id)
{
    return std::ranges::count(state().chosen, id, &Recipient::id) > 0;
}

void toggle(const Value& row)
{
    // A second tap on a member takes the choice back. The name is stored as plain text because it
    // ends up in the message field's prompt.
    const std::string id = row["id"].text();
    if (isChosen(id))
        std::erase_if(state().chosen, [&](const Recipient& recipient) { return recipient.id == id; });
    else
        state().chosen.push_back({id, plainText(row["label"].text())});
}

void rowTapped()
{
    // The listener stays on the shared list for good, so taps made while the page shows something
    // else have to be let through untouched.
    State& s = state();
    if (!s.isChatList)
        return;
    const auto list = MessageList::list();
    s.custom = true;
    if (list->group() == EVERYBODY)
        s.chosen.clear();
    else
        toggle(list->row());
    ChatList::restoreRows();
    list->data(s.data);
}

void bindControls()
{
    MessageList::list()->addEventListener(UIList::CLICKED, rowTapped);
    MessageList::navigation()->navigationBar()->rightButtonText(APPLY_LABEL);
    MessageList::goBackButton()->addEventListener(PointerEvent::UP, ChatList::abort);
    applyButton()->addEventListener(PointerEvent::UP, ChatList::apply);
}

}  // namespace

void ChatList::construct(Sprite*)
{
    Pages::whenBuilt(Pages::MESSAGES, bindControls);
}

void ChatList::showChatToList()
{
    State& s = state();
    Pages::pages()->goToPage(Pages::MESSAGES, UIPages::SLIDE_LEFT);
    // This copy is what `abort` goes back to, so it has to be taken before a tap can change the
    // choice.
    s.initial = s.chosen;
    s.isChatList = true;

    MessageList::showLabels({}, s.data, true);
    MessageList::list()->clickRow(true);
    MessageList::navigation()->title("Private Message to...");
    LiveScoring::buttonsVisible(false);
    applyButton()->visible(true);
}

void ChatList::saveChatToListData(const Value& data)
{
    if (state().custom)
        return;
    state().data = data;
    restoreRows();
}

std::string ChatList::parameters()
{
    // Reading the ids is not free of effects: it lets `saveChatToListData` replace the members
    // again. To ask only whether anybody is chosen, use `isPrivateMessage`.
    state().custom = false;
    std::vector<std::string> ids;
    for (const Recipient& recipient : state().chosen)
        ids.push_back(toJson(recipient.id));
    return ids.empty() ? "" : "[" + join(ids, ", ") + "]";
}

std::string ChatList::toChatPrompt()
{
    std::vector<std::string> names;
    for (const Recipient& recipient : state().chosen)
        names.push_back(recipient.name);
    return "Send to: " + (names.empty() ? "ALL" : join(names, " ,"));
}

bool ChatList::isPrivateMessage()
{
    return !state().chosen.empty();
}

bool ChatList::isChatList()
{
    return state().isChatList;
}

void ChatList::abort()
{
    // Without this check the shared back button would bring an outdated choice back while the page
    // is used for something else.
    if (!isChatList())
        return;
    state().chosen = state().initial;
    restoreRows();
    goBack();
}

void ChatList::apply()
{
    goBack();
}

void ChatList::goBack()
{
    // The flag is cleared in the same step as it is tested, so a second call changes neither the
    // page nor the prompt.
    if (!std::exchange(state().isChatList, false))
        return;
    Pages::pages()->goToPage(Pages::TEXT_ENTRY, UIPages::SLIDE_RIGHT);
    ForumInput::privateMessage(isPrivateMessage());
    ForumInput::prompt(toChatPrompt());
    applyButton()->visible(false);
}

void ChatList::restoreRows()
{
    state().data[EVERYBODY][0].set("$tick", !isPrivateMessage());
    for (const Value& row : state().data[MEMBERS].items())
        row.set("$tick", isChosen(row["id"].text()));
}

void ChatList::clearRows()
{
    // The "ALL" row keeps the tick it had. Callers that go on using the rows call `restoreRows`
    // next, which ticks it because the choice is now empty.
    state().chosen.clear();
    for (const Value& row : state().data[MEMBERS].items())
        row.set("$tick", false);
}

void ChatList::forget()
{
    clearRows();
    state().data = {};
    state().custom = false;
}

}  // namespace views
