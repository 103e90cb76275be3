#include "controller/shared/MessageWindow.h"

#include "base/Text.h"
#include "model/RichText.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/time/Timer.h"
#include "theme/Styles.h"
#include "views/shell/SlideOutNavigation.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/engine/UI.h"
#include "zorcomponents/forms/UIWindow.h"
#include "zorcomponents/pages/UIBackButton.h"
#include "zorcomponents/scrolling/UIScrollVertical.h"

#include <fmt/format.h>

namespace controller {

namespace {

constexpr double WIDTH = 220;
constexpr double HEIGHT = 155;
constexpr double TOAST_MILLISECONDS = 600;

Xml MESSAGE_POPUP()
{
    return Xml::literal(fmt::format(R"(
        <rows background="#022C53" heights="100%,40" autoLayout="true" style7="true" rightButton="ok"
              leftButton="cancel">
            <scrollVertical id="scroll" mask="true" scrollBarColour="#FFFFFF" alwaysScrollBar="true" scrollY="auto">
                <label id="message" alignH="fill">{}</label>
            </scrollVertical>
            <button id="ok" alignV="bottom" visible="false" colour="#996633">Ok</button>
        </rows>)",
                                    Styles::WHITE));
}

}  // namespace

void MessageWindow::construct(ServerRequestQueue* queue)
{
    _queue = queue;
    queue->addEventListener(ServerRequest::REQUEST_COMPLETE, this, &MessageWindow::requestEnded);
    queue->addEventListener(ServerRequest::REQUEST_ERROR, this, &MessageWindow::requestEnded);

    _messagePopUp = UI::createPopUp(MESSAGE_POPUP(), WIDTH, HEIGHT);
    UI::hidePopUp(_messagePopUp);
    _message = _messagePopUp->findViewById<UILabel>("message");
    _messageScroll = _messagePopUp->findViewById<UIScrollVertical>("scroll");
    _format = _message->getTextFormat();
    _messagePopUp->leftButton()->addEventListener(PointerEvent::UP, this, &MessageWindow::cancelButtonPressed);
    _messagePopUp->rightButton()->addEventListener(PointerEvent::UP, this, &MessageWindow::okButtonPressed);

    _toastTimer = make<Timer>(TOAST_MILLISECONDS, 1);
    _toastTimer->addEventListener(Timer::COMPLETE, this, &MessageWindow::hideToast);
}

void MessageWindow::popUpMessage(std::string_view message, Buttons buttons)
{
    if (_handedOver)
        return;
    // The help view lies above the whole stage, and would cover the message.
    SlideOutNavigation::clearWebView();
    const std::optional<Outcome> outcome = _outcome;
    if (_toastTimer->running())
        hideToast();
    _outcome = outcome;

    if (!_messagePopUp->visible())
        _focusBeneath = Application::stage()->focus();
    UI::showPopUp(_messagePopUp);
    if (_outcome && buttons != Buttons::NONE) {
        const bool asks = _outcome->buttons == Buttons::OK_AND_CANCEL;
        fill(_outcome->text + "<br/><br/>" + std::string(message), asks ? Buttons::OK_AND_CANCEL : buttons);
    } else {
        fill(message, buttons);
    }
    // The indicator is the screen's on show, which may still wait for its own reply: it goes when that reply ends.
}

void MessageWindow::tellOutcome(std::string_view outcome, Telling telling, ServerRequest* awaited)
{
    // Kept for the member who walked out; not a question, for what it asks about was not done and cannot wait.
    if (_keeping) {
        _outcome.reset();
        if (telling != Telling::QUESTION)
            _kept.emplace_back(outcome);
        return;
    }
    std::string text(outcome);
    Buttons buttons = telling == Telling::QUESTION ? Buttons::OK_AND_CANCEL : Buttons::OK;
    bool shows = telling == Telling::MESSAGE || telling == Telling::QUESTION;
    // A message that the member has not closed yet, such as the outcome or the refusal of an earlier change, stays,
    // and this outcome goes beside it, in the message and not as a toast that the message would hide. One told only
    // beside a failure waits for that failure.
    const bool beside = messageOnShow();
    if (beside) {
        text = _shown + "<br/><br/>" + text;
        buttons = _buttons == Buttons::OK_AND_CANCEL ? Buttons::OK_AND_CANCEL : buttons;
        shows = telling != Telling::BESIDE_A_FAILURE;
    }

    _outcome.reset();
    if (telling == Telling::TOAST && !beside)
        showToast(text);
    else if (shows)
        popUpMessage(text, buttons);
    _outcome = Outcome{text, buttons, awaited, awaited != nullptr, shows || beside};
}

/// The member has not yet closed the message on show, which has buttons to close it.
bool MessageWindow::messageOnShow() const
{
    return _messagePopUp->visible() && !_toastTimer->running() && _buttons != Buttons::NONE;
}

/// The member has not yet closed the message that tells the outcome.
bool MessageWindow::outcomeOnShow() const
{
    return _outcome && _outcome->onShow && messageOnShow();
}

void MessageWindow::outcomeAwaits(ServerRequest* awaited)
{
    if (_outcome && awaited) {
        _outcome->awaited = awaited;
        _outcome->awaits = true;
    }
}

/// An outcome that awaited a read has had its say once that read has ended, whether or not it failed.
void MessageWindow::requestEnded()
{
    const auto queue = _queue.lock();
    if (!_outcome || !_outcome->awaits || !queue)
        return;
    // The member has not read it yet.
    if (outcomeOnShow())
        return;
    if (const auto awaited = _outcome->awaited.lock(); !awaited || !queue->holds(awaited))
        _outcome.reset();
}

void MessageWindow::popUpError(std::string_view reason)
{
    popUpMessage(reason.empty() ? "unknown error" : serviceMarkup(reason));
}

void MessageWindow::showToast(std::string_view message)
{
    if (_handedOver || (_messagePopUp->visible() && !_toastTimer->running()))
        return;

    _messagePopUp->visible(true);
    fill(message, Buttons::NONE);
    _toastTimer->restart();
}

void MessageWindow::hide()
{
    if (_toastTimer->running())
        return hideToast();
    UI::hidePopUp(_messagePopUp);
    if (_outcome)
        _outcome->onShow = false;
    requestEnded();
}

bool MessageWindow::takeBackKey()
{
    if (!_messagePopUp->visible() || _toastTimer->running())
        return false;
    if (_buttons == Buttons::OK)
        okButtonPressed();
    return true;
}

void MessageWindow::handOver()
{
    // The message of an outcome has been closed by then, and a toast of one has been seen.
    _outcome.reset();
    if (_toastTimer->running())
        hideToast();
    _handedOver = _keeping = true;
}

void MessageWindow::signingIn()
{
    _handedOver = false;
}

void MessageWindow::signedIn()
{
    _keeping = false;
    if (!_kept.empty())
        popUpMessage(join(std::exchange(_kept, {}), "<br/><br/>"));
}

void MessageWindow::forgetMember()
{
    _handedOver = _keeping = false;
    _kept.clear();
    _outcome.reset();
    hide();
}

void MessageWindow::fill(std::string_view message, Buttons buttons)
{
    _buttons = buttons;
    _shown = message;
    // A label would otherwise keep the format of the text that it showed last.
    _message->defaultTextFormat(_format);
    _message->htmlText(message);
    _messagePopUp->leftButtonText(buttons == Buttons::OK_AND_CANCEL ? "cancel" : "");
    _messagePopUp->rightButtonText(buttons == Buttons::NONE ? "" : "ok");
    _messagePopUp->doLayout();
    _messageScroll->scrollPositionY(0);
}

void MessageWindow::hideToast()
{
    _toastTimer->reset();
    _messagePopUp->visible(false);
    if (_outcome && !_outcome->awaits)
        _outcome.reset();
}

void MessageWindow::okButtonPressed()
{
    _outcome.reset();
    hide();
    dispatchEvent(OK_PRESSED);
    giveBackFocus();
}

void MessageWindow::cancelButtonPressed()
{
    _outcome.reset();
    hide();
    dispatchEvent(CANCEL_PRESSED);
    giveBackFocus();
}

void MessageWindow::giveBackFocus()
{
    const auto field = std::exchange(_focusBeneath, nullptr).lock();
    const auto stage = Application::stage();
    if (field && field->isShown() && !stage->focus() && !_messagePopUp->visible())
        stage->focus(field.get());
}

}  // namespace controller
