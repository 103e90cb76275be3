/*
 * Holds one `UIBlueText` and keeps its height to what the soft keyboard leaves free. `construct`
 * makes the field, fills it from the tag and listens for the keyboard. The keyboard events,
 * `layout` and `text` all end in `adjustTextField`, which works the height out afresh from
 * `_attributes`.
 */
#include "korbalt/UITextView.h"

#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "zorcomponents/engine/UI.h"

namespace korbalt {

void UITextView::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Comes first, because `createTextField` reads `_xml` and `_attributes`.
    UIContainerBaseClass::construct(screen, xml, attributes);
    createTextField();
}

void UITextView::createTextField()
{
    const std::string prompt = _xml.attribute("prompt");
    _textField = make<UIBlueText>(this, 0, 0, prompt, -1, std::nullopt, !prompt.empty(),
                                  colourAttribute(_xml, "promptColour", UIBlueText::GREY));
    showContent();
    _textField->fixwidth(_attributes.widthH());
    _textField->defaultColour(Colour::WHITE);
    _textField->highlightColour(Colour::WHITE);
    _textField->border(true);

    for (std::string_view type : {SoftKeyboardEvent::SHOWN, SoftKeyboardEvent::HIDDEN})
        _textField->addEventListener(type, this, &UITextView::adjustTextField);
    adjustTextField();
}

void UITextView::showContent()
{
    if (_xml.hasElements())
        _textField->htmlText(_xml.firstElement().markup());
    else
        _textField->text(_xml.text());
    if (_xml.children().empty())
        return;
    _textField->txtchange();
    _textField->focusout();
}

std::string UITextView::text() const
{
    return _textField->text();
}

void UITextView::text(std::string_view value)
{
    _textField->text(value);
    adjustTextField();
}

void UITextView::adjustTextField()
{
    const auto stage = Application::stage();
    double keyboard = stage->softKeyboardRect().height;
    // On a stage 800 high the limit is 200: a reported 150 counts as 300, while 250 stays. A
    // hidden keyboard of height 0 stays 0.
    if (keyboard < KEYBOARD_RATIO * stage->stageHeight())
        keyboard *= 2;
    _textField->multiline(true);
    _textField->wordWrap(true);
    // The keyboard is measured in stage units, the field in scaled ones: at scale 2, a keyboard of
    // 300 takes 150 off.
    _textField->fixheight(_attributes.heightV() - keyboard / UI::scale());
}

void UITextView::layout(const Attributes& attributes)
{
    // The base goes first, as `adjustTextField` reads the height from `_attributes` and not from
    // the parameter.
    UIContainerBaseClass::layout(attributes);
    _textField->fixwidth(attributes.widthH());
    adjustTextField();
}

void UITextView::destructor()
{
    UIContainerBaseClass::destructor();
    _textField->removeEventListeners(this);
}

}  // namespace korbalt
