/*
 * Runs one page of text controls for several uses, told apart by `action`, which `open` sets
 * before it prepares the controls. The page's button leads to `post`, which goes by the action to
 * send an event, hand the text over directly or open the recipient list; in the chat it is Enter
 * that sends. Listeners read the texts through the parameter methods or `draft`. Drafts handed to
 * `restore` queue in the state until `takeBackUnconfirmed` puts them into the field. `construct`
 * has to come first, since it stores the screen and arranges for the controls to be bound.
 */
#include "views/messages/ForumInput.h"

#include "base/ClassWide.h"
#include "base/Json.h"
#include "base/Markup.h"
#include "base/Text.h"
#include "korbalt/UITextView.h"
#include "model/transport/PollingRequest.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "theme/Styles.h"
#include "views/entry/LeagueMenu.h"
#include "views/messages/ChatList.h"
#include "views/messages/Thread.h"
#include "views/roster/ProposeTrade.h"
#include "views/shell/BarButtons.h"
#include "views/shell/Pages.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>
#include <vector>

namespace views {

namespace {

// The uses that send no event of their own name.
constexpr std::string_view ADD_COMMENT = "addComment";
constexpr std::string_view CHAT = "chat";

constexpr Rgb PRIVATE_COLOUR = 0xFFCCCC;
constexpr double MARGIN = 8;
constexpr double BOTTOM_GAP = 5;

// The chat log's share of the screen's height.
constexpr double PORTRAIT_LOG = 0.3;
constexpr double LANDSCAPE_LOG = 0.15;

/// The height of a label that follows its text.
constexpr double AUTOMATIC = -1;

/// How the page looks for one use.
struct Use {
    std::string_view action;
    std::string_view title = "Post To Forum";
    std::string_view button = "Post";
    std::string instruction{};
    std::string_view text{};
    std::string prompt = "Message";
};

// The controls are held weakly and are empty until bindControls has run, which is why `message`
// and `topic` test theirs first.
struct State {
    Weak<Sprite> screen;
    Weak<UINavigation> navigation;
    Weak<UIForm> verticalForm;
    Weak<UILabel> threadPrompt;
    Weak<UIInput> threadTitle;
    Weak<UITextView> textView;

    // A view and not a copy, so it may only be set from constants that outlive it. `draft` turns
    // it into a string of its own.
    std::string_view action;
    std::string threadId;
    // Stays set after its reply is done, so `replyParameters` looks at the action before adding
    // it.
    std::string quoteId;
    /// Texts whose posts were not confirmed, each waiting for the page to open again for its use and thread.
    std::vector<ForumInput::Draft> unconfirmed;
    /// What was put back into the field so far, at its start.
    std::string putBack;
};

State& state()
{
    return resettable<State>();
}

Ref<UIBlueText> textField()
{
    // The page is asked for first, because `textView` is not set before the page is built.
    Pages::built(Pages::TEXT_ENTRY);
    return state().textView->textField();
}

std::string message()
{
    return state().textView ? state().textView->text() : "";
}

std::string topic()
{
    return state().threadTitle ? state().threadTitle->text() : "";
}

bool isBlank(std::string_view text)
{
    // A bar counts as blank like white space, so "| |" is refused as a message. Empty text is
    // blank too, as there is no character to fail the test.
    return std::ranges::all_of(text, [](char character) { return isWhiteSpace(character) || character == '|'; });
}

bool inChat()
{
    // Stays true after the chat is left, until the page opens for another use. That is why
    // `restore` asks for the page number as well.
    return state().action == CHAT;
}

std::string lineWithoutEnter()
{
    // Enter leaves its break before the caret, unless the text is at its limit.
    const std::string text = message();
    // With empty text the field is not touched, so this also works before the page is built.
    const int caret = text.empty() ? 0 : textField()->caretIndex();
    if (caret == 0 || substring(text, caret - 1, 1) != "\r")
        return text;
    // Only the break right before the caret goes; others stay. For "ab\rcd" with the caret at 3,
    // the character at 2 is the break, and the result is "abcd".
    return substring(text, 0, caret - 1) + substring(text, caret);
}

/// The thread that a text typed for the use belongs to, "" where it belongs to none.
std::string threadOf(std::string_view action)
{
    return action == ForumInput::REPLY_NO_QUOTE || action == ForumInput::REPLY_WITH_QUOTE ? state().threadId : "";
}

/// Lines of the chat come back behind what the member is typing, who goes on typing where the caret stands: a line
/// that comes back never lands in front of new typing. Into an empty field it comes with the caret at its end.
template <typename Join>
void takeBackChatLines(const std::string& typed, const Join& joined)
{
    State& s = state();
    std::string text = typed;
    for (const ForumInput::Draft& draft : s.unconfirmed) {
        if (draft.action == s.action)
            text = joined(text, draft.text);
    }
    std::erase_if(s.unconfirmed, [&](const ForumInput::Draft& draft) { return draft.action == s.action; });

    const auto field = textField();
    // The selection is read before the text is replaced and set again afterwards. The indices
    // still fit because text is only added behind them: with "hel" typed, the caret at 3 and "hi
    // all" coming back, the field holds "hel hi all" and the caret stays at 3.
    const int begin = field->selectionBeginIndex();
    const int end = field->selectionEndIndex();
    s.textView->text(text);
    if (!typed.empty())
        field->setSelection(begin, end);
}

void takeBackUnconfirmed()
{
    State& s = state();
    const auto belongsHere = [&](const ForumInput::Draft& draft) {
        return draft.action == s.action && draft.threadId == threadOf(s.action);
    };
    // With nothing to put back, the field is not written at all, which leaves its text and caret
    // as they are.
    if (std::ranges::none_of(s.unconfirmed, belongsHere))
        return;

    const auto joined = [](const std::string& first, const std::string& second) {
        // A space goes between two texts only when neither is empty, so a single text comes back
        // exactly as it was.
        return first.empty() || second.empty() ? first + second : first + " " + second;
    };
    const std::string typed = message();
    if (inChat())
        return takeBackChatLines(typed, joined);

    // Texts put back go before what has been typed since, in the order in which they were typed.
    const std::size_t earlier = !s.putBack.empty() && typed.starts_with(s.putBack) ? s.putBack.size() : 0;
    // Keeps the part put back earlier only if the field still begins with it; otherwise the whole
    // field counts as typed since. With "one" put back before, "one new" in the field and the
    // draft "two", `putBack` grows to "one two" and the field becomes "one two new".
    s.putBack = typed.substr(0, earlier);
    for (const ForumInput::Draft& draft : s.unconfirmed) {
        if (!belongsHere(draft))
            continue;
        s.putBack = joined(s.putBack, draft.text);
        // Only an empty title is filled, so of several drafts the first one with a topic decides,
        // and a title already there is not overwritten.
        if (s.threadTitle->text().empty())
            s.threadTitle->text(draft.topic);
    }
    std::erase_if(s.unconfirmed, belongsHere);
    // Trimming drops the space that an earlier join left in front of the newer text, which would
    // otherwise be doubled.
    s.textView->text(joined(s.putBack, std::string(trimmed(typed.substr(earlier)))));
}

void send(std::string_view type)
{
    state().screen->dispatchEvent(type);
}

void layOut()
{
    const State& s = state();
    const auto stage = Application::stage();
    // A stage wider than high, or square, gets the smaller share. At an interface height of 800
    // the log is 240 high in portrait and 120 in landscape.
    const double share = stage->stageWidth() < stage->stageHeight() ? PORTRAIT_LOG : LANDSCAPE_LOG;
    // Only the chat has a fixed height here, so that a long log scrolls; the instruction of
    // another use takes the height of its text. The action must therefore be set before this runs.
    s.threadPrompt->fixheight(inChat() ? share * UI::attributes().height : AUTOMATIC);
    s.threadPrompt->background(inChat());
    s.verticalForm->doLayout();
}

void showLastLine()
{
    // The last scroll position depends on the text and the height of the label, so this has to
    // follow each change of either.
    state().threadPrompt->scrollV(state().threadPrompt->maxScrollV());
}

void resized()
{
    // Only the chat's log has a height worked out from the screen's, which must be computed again
    // when that changes.
    if (!inChat())
        return;
    layOut();
    showLastLine();
}

void open(const Use& use)
{
    State& s = state();
    // Comes before everything else, because layOut and takeBackUnconfirmed both go by the action.
    s.action = use.action;
    // The field is shared, so a limit set for the chat must not carry over into a forum post or a
    // report.
    textField()->maxChars(0);
    Pages::pages()->goToPage(Pages::TEXT_ENTRY,
                             use.action == ForumInput::REPORT_BUG ? UIPages::SLIDE_UP : UIPages::SLIDE_LEFT);

    s.navigation->title(use.title);
    labelActionButton(s.navigation->navigationBar(), use.button);
    s.threadTitle->visible(use.action == ForumInput::NEW_THREAD);
    // Emptied for every use, even where the title is hidden, since `topic` reads the field whether
    // or not it shows.
    s.threadTitle->text("");
    s.threadPrompt->defaultTextFormat({.size = 12, .bold = false});
    s.threadPrompt->xmlText(use.instruction);
    s.textView->text(use.text);

    layOut();
    // The field takes its height from the text view, so this has to wait for layOut.
    textField()->height(s.textView->attributes().height - BOTTOM_GAP);
    ForumInput::privateMessage(false);
    ForumInput::prompt(use.prompt);
    // Has to be last: the texts set above would overwrite a draft that was put back sooner.
    takeBackUnconfirmed();
}

void openReply(std::string_view action)
{
    open({.action = action, .instruction = Markup().raw(Styles::WHITE).bold("Reply to: ").text(Thread::title()).str()});
}

void postToForum()
{
    const std::string_view action = state().action;
    // The title matters only for a new thread. On an error the page stays open with its texts, so
    // the member can complete them.
    if (isBlank(message()) || (action == ForumInput::NEW_THREAD && isBlank(topic()))) {
        send(ForumInput::NO_TITLE_ERROR);
        return;
    }
    // Leaving the page empties none of its fields and keeps the action, so listeners can still
    // read the post after the slide has begun. The next `open` is what clears them.
    ForumInput::goBackUp();
    send(action);
}

void post()
{
    // In the chat the button chooses the recipients and sends nothing; keyReleased does the
    // sending.
    if (inChat()) {
        ChatList::showChatToList();
    } else if (state().action == ForumInput::REPORT_BUG) {
        send(ForumInput::REPORT_BUG);
        ForumInput::goBackUp();
    } else if (state().action == ADD_COMMENT) {
        // The comment is handed over before the page is left, because goBackUp shows the trade's
        // summary list again.
        ProposeTrade::comment(message());
        ForumInput::goBackUp();
    } else {
        postToForum();
    }
}

void leaveChat()
{
    LeagueMenu::leaguesListClear();
    PollingRequest::stopPolling();
    SlideOutNavigation::standingsMode();
    Pages::goToDataGrid(UIPages::SLIDE_RIGHT);
    send(SlideOutNavigation::REFRESH_GRID);
    ChatList::clearRows();
    ChatList::restoreRows();
}

void keyReleased(const KeyEvent& event)
{
    // The key's release is used, not its press, so the break that Enter types is already in the
    // text and lineWithoutEnter can take it out.
    if (event.keyCode() != KeyEvent::ENTER || !inChat())
        return;
    // An empty line is nobody's message: Enter then only takes its own break away.
    if (!trimmed(lineWithoutEnter()).empty())
        send(ForumInput::CHAT_ENTER);
    // Cleared after the event, so that its listeners still find the line in the field.
    textField()->clear();
}

void bindControls()
{
    State& s = state();
    const auto navigation = Pages::page(Pages::TEXT_ENTRY)->findViewById<UINavigation>("forumNavigation");
    s.navigation = navigation;
    s.verticalForm = navigation->findViewById<UIForm>("verticalForm");
    s.threadPrompt = navigation->findViewById<UILabel>("threadPrompt");
    s.threadTitle = navigation->findViewById<UIInput>("threadTitle");
    s.textView = navigation->findViewById<UITextView>("threadText");

    s.threadPrompt->mouseEnabled(true);
    s.threadPrompt->backgroundColour(Colour::WHITE);

    const TextFormat margins{.leftMargin = MARGIN, .rightMargin = MARGIN};
    // textField goes through `textView`, so this cannot move above the lookups.
    textField()->setTextFormat(margins);
    textField()->defaultTextFormat(margins);
    textField()->addEventListener(KeyEvent::UP, keyReleased);

    showActionButton(navigation->navigationBar(), true);
    onActionButton(navigation->navigationBar(), post);
    addGoBack(navigation, ForumInput::goBackUp);
    s.screen->addEventListener(UI::RESIZED, resized);
}

}  // namespace

Xml ForumInput::FORUM_INPUT()
{
    // The ids must match those that bindControls looks up. The title, the button and the message
    // prompt given here are only a start, as `open` sets them for each use; the prompt of the
    // thread title stays.
    return Xml::literal(R"(
        <navigation id="forumNavigation" border="false" background="#001133" title="Post To Forum" colour="#001133"
                    gapV="4" rightButton="Post">
            <vertical id="verticalForm" gapV="4" border="false">
                <frame border="false">
                    <label id="threadPrompt" alignH="fill"><font face="Arial" size="12"/></label>
                    <input id="threadTitle" alignH="fill" prompt="Thread Title"/>
                </frame>
                <textView id="threadText" alignH="fill" alignV="fill" background="#FFFFFF" prompt="Message" mask="true"/>
            </vertical>
        </navigation>)");
}

void ForumInput::construct(Sprite* screen)
{
    // Stored first, because bindControls adds its resize listener to the screen.
    state().screen = screen;
    Pages::whenBuilt(Pages::TEXT_ENTRY, bindControls);
}

void ForumInput::startNewThread()
{
    open({.action = NEW_THREAD});
}

void ForumInput::replyNoQuote()
{
    openReply(REPLY_NO_QUOTE);
}

void ForumInput::replyWithQuote(std::string_view quoteId)
{
    state().quoteId = quoteId;
    openReply(REPLY_WITH_QUOTE);
}

void ForumInput::addComment(std::string_view comment)
{
    // The field starts out with the given comment, so an existing one can be edited. A draft
    // waiting for this use is put in front of it.
    open({.action = ADD_COMMENT, .title = "Add Comment", .text = comment});
}

void ForumInput::reportBug()
{
    open({.action = REPORT_BUG,
          .title = "Report Bug",
          .button = "Send",
          .instruction = Markup().raw(Styles::WHITE).bold(" Describe the bug. And steps to reproduce it...").str()});
}

void ForumInput::chat()
{
    // The last chat may have ended with its session, and a new one starts addressed to everybody.
    ChatList::clearRows();
    ChatList::restoreRows();
    // The choice was emptied above, so the prompt reads "Send to: ALL". That order matters, as the
    // prompt is built from the choice.
    open({.action = CHAT, .title = "Chat", .button = "Send to...", .prompt = ChatList::toChatPrompt()});
}

void ForumInput::goBackUp()
{
    // The back key leaves the focus, and with it the soft keyboard, where it was.
    Application::stage()->focus(nullptr);

    // The action is read but not reset: `draft`, `replyParameters` and the events sent after this
    // call still depend on it.
    const std::string_view action = state().action;
    if (action == CHAT) {
        leaveChat();
    } else if (action == REPORT_BUG) {
        Pages::pages()->goToPage(Pages::TEXT_ENTRY, UIPages::SLIDE_DOWN);
    } else if (action == REPLY_NO_QUOTE || action == REPLY_WITH_QUOTE) {
        Pages::pages()->goToPage(Pages::MESSAGES, UIPages::SLIDE_RIGHT);
    } else {
        // A new thread ends here too and goes straight to the tabs; only a comment has the summary
        // list to bring back.
        if (action == ADD_COMMENT)
            ProposeTrade::showSummaryList();
        Pages::pages()->goToPage(Pages::TABS, UIPages::SLIDE_RIGHT);
    }
}

std::string ForumInput::threadId()
{
    return state().threadId;
}

void ForumInput::threadId(std::string_view value)
{
    state().threadId = value;
}

std::string ForumInput::postTopicParameters()
{
    return JsonMembers().add("content", message()).add("topic", topic()).str();
}

std::string ForumInput::replyParameters()
{
    JsonMembers members;
    members.add("content", message()).add("threadId", state().threadId);
    if (state().action == REPLY_WITH_QUOTE)
        members.add("quoteMsgId", state().quoteId);
    return members.str();
}

std::string ForumInput::content()
{
    return escapeJson(message());
}

std::string ForumInput::contentLine()
{
    return escapeJson(lineWithoutEnter());
}

ForumInput::Draft ForumInput::draft()
{
    const std::string_view action = state().action;
    // Reads the live fields and the current thread, so it has to be called before the page opens
    // for another use or the thread changes.
    return {std::string(action), threadOf(action), topic(), inChat() ? lineWithoutEnter() : message()};
}

void ForumInput::restore(Draft draft)
{
    state().unconfirmed.push_back(std::move(draft));
    // Only the chat stays open after a send; a report slides down, yet leaves the page's number where it was.
    if (inChat() && Pages::pages()->pageNumber() == Pages::TEXT_ENTRY)
        takeBackUnconfirmed();
}

void ForumInput::withdraw(const Draft& draft)
{
    auto& waiting = state().unconfirmed;
    // Removes at most one draft, compared by all its fields, so of two equal chat lines one goes
    // on waiting. A draft already put into the field has left the queue and is not found here.
    if (const auto found = std::ranges::find(waiting, draft); found != waiting.end())
        waiting.erase(found);
}

void ForumInput::forgetLeagueDrafts()
{
    std::erase_if(state().unconfirmed, [](const Draft& draft) { return draft.action != REPORT_BUG; });
}

void ForumInput::forgetDrafts()
{
    state().unconfirmed.clear();
}

void ForumInput::chatHTML(std::string_view html)
{
    if (!inChat())
        return;
    state().threadPrompt->htmlText(html);
    showLastLine();
}

void ForumInput::maxChars(int value)
{
    // Each `open` lifts the limit, so one meant for the chat has to be set after the chat has
    // opened.
    if (inChat())
        textField()->maxChars(value);
}

void ForumInput::privateMessage(bool value)
{
    // `open` calls this with false, and ChatList calls it after the recipient list closes, so the
    // tint follows whether anybody is chosen.
    const Rgb colour = value ? PRIVATE_COLOUR : Colour::WHITE;
    textField()->defaultColour(colour);
    textField()->highlightColour(colour);
}

void ForumInput::prompt(std::string_view value)
{
    textField()->defaultext(value);
}

}  // namespace views
