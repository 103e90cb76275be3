#pragma once

#include "base/EventDispatcher.h"
#include "controller/Namespace.h"
#include "model/transport/ServerRequestQueue.h"
#include "platform/text/TextFormat.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class InteractiveObject;
class Timer;
}  // namespace platform

namespace zorcomponents {
class UILabel;
class UIScrollVertical;
class UIWindow;
}  // namespace zorcomponents

namespace controller {

/// The one window for every message and toast. A message dims the interface until it is closed; a toast does not, goes
/// by itself and always gives way to a message. Texts are rich texts.
///
/// A tap on a button of the window takes the keyboard focus from the field beneath, such as the chat line that the
/// message is about; closing gives it back, while that field is still on show and nothing else has taken the focus.
///
/// The outcome of a change stays in front of the member while the read sent with it or after it is on its way, and
/// for as long as the message that tells it stays open: a message shown meanwhile, such as the failure of that read or
/// of a later one, goes beside the outcome and not in its place.
///
/// What is told belongs to the member signed in. Once the member has walked out to the sign-in page, whoever holds the
/// phone may be another: the outcomes of the member's changes are kept for the member's return, and nothing else of
/// theirs is shown.
class MessageWindow : public EventDispatcher {
public:
    /// Sent after a button has closed the window.
    static constexpr std::string_view OK_PRESSED = "okPressed";
    static constexpr std::string_view CANCEL_PRESSED = "cancelPressed";

    enum class Buttons { NONE, OK, OK_AND_CANCEL };

    void construct(ServerRequestQueue* queue);

    /// Also hides the activity indicator. A message without buttons stays until `hide`.
    void popUpMessage(std::string_view message, Buttons buttons = Buttons::OK);

    /// How the outcome of a change is told: as a message with these buttons, as a toast, or only beside a failure.
    enum class Telling { MESSAGE, QUESTION, TOAST, BESIDE_A_FAILURE };

    /// Tells the outcome, which stands until the request `awaited` has ended, or else until the window is closed. A
    /// later call gives the outcome a read to await. A message that is still on show, such as the outcome of another
    /// change, stays, and this one goes beside it.
    void tellOutcome(std::string_view outcome, Telling telling, ServerRequest* awaited = nullptr);
    void outcomeAwaits(ServerRequest* awaited);

    /// Shows the reason of a failure, or says that there is none.
    void popUpError(std::string_view reason);

    void showToast(std::string_view message);
    void hide();

    /// While a message shows, the back key acts on it alone, and this answers true: a message with one button closes as
    /// that button would, while a question of two buttons, or a message without any, stays. A toast takes no key.
    bool takeBackKey();

    /// The member has gone to the sign-in page without signing out. Until a sign-in is sent from there (`signingIn`),
    /// nothing is shown; until one is through (`signedIn`), the outcomes of changes are kept, and a question that one
    /// asks is dropped.
    void handOver();
    void signingIn();
    /// Someone has signed in: the member who left, who is told the outcomes kept meanwhile, since another's sign-in
    /// forgets them first.
    void signedIn();
    /// Forgets what stands or was kept for the member signed in last, who has signed out or given way to another.
    void forgetMember();

private:
    struct Outcome {
        std::string text;
        Buttons buttons = Buttons::OK;
        Weak<ServerRequest> awaited;
        bool awaits = false;
        bool onShow = false;  ///< In the message window, which the member has not closed since.
    };

    bool messageOnShow() const;
    bool outcomeOnShow() const;
    void fill(std::string_view message, Buttons buttons);
    void hideToast();
    void okButtonPressed();
    void cancelButtonPressed();
    void giveBackFocus();
    void requestEnded();

    Ref<UIWindow> _messagePopUp;
    Ref<UILabel> _message;
    Ref<UIScrollVertical> _messageScroll;
    Ref<Timer> _toastTimer;
    TextFormat _format;
    Buttons _buttons = Buttons::NONE;
    std::string _shown;
    Weak<InteractiveObject> _focusBeneath;
    Weak<ServerRequestQueue> _queue;
    std::optional<Outcome> _outcome;

    bool _handedOver = false;
    bool _keeping = false;
    std::vector<std::string> _kept;
};

}  // namespace controller
