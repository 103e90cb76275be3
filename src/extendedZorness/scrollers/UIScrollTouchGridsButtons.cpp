/*
 * Builds, places and runs the two page buttons and the edit button. The page buttons are passive
 * here: the press handlers of the class draw them pressed and send their events. The edit button
 * handles its own press, from a down on the button through moves and release on the stage, and
 * ends it as a click, a long click or a drag to another row. Its slide changes x alone, so
 * `setHighlightRow` has to set its height beforehand.
 */
#include "extendedZorness/scrollers/UIScrollTouchGrids.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

#include <cmath>

namespace extendedZorness {

void UIScrollTouchGrids::PageButton::draw(bool pressed) const
{
    // Needs an existing button. `createPageButtons` has just made it, and a press target is set
    // only when `holds` matched a real object.
    PageButtonLook::pageButton(*button, direction, pressed);
}

void UIScrollTouchGrids::PageButton::show(bool visible) const
{
    if (!button)
        return;
    button->visible(visible);
    arrow->visible(visible);
}

void UIScrollTouchGrids::PageButton::moveTo(double x, double y) const
{
    if (!button)
        return;
    button->moveTo(x, y);
    arrow->moveTo(x, y);
}

void UIScrollTouchGrids::createPageButtons()
{
    // Two loops put both arrows below both discs; in a single loop the second arrow would be added
    // above the first disc.
    for (PageButton* page : {&_up, &_down}) {
        page->arrow = addNew<Sprite>();
        PageButtonLook::drawArrow(*page->arrow, page->direction);
    }
    for (PageButton* page : {&_up, &_down}) {
        page->button = addNew<Sprite>();
        page->draw(false);
    }
    positionPageButtons();
}

void UIScrollTouchGrids::positionPageButtons()
{
    const Point middle{_attributes.width / 2, _attributes.height / 2};
    // The two end up two radii apart around the middle: in a view 400 high, a radius of 50 would
    // give 150 and 250.
    _up.moveTo(middle.x, middle.y - PageButtonLook::PAGE_BUTTON_SENSOR_RADIUS);
    _down.moveTo(middle.x, middle.y + PageButtonLook::PAGE_BUTTON_SENSOR_RADIUS);
}

void UIScrollTouchGrids::resetPageButtons()
{
    // Redraws the button as released and sends nothing, so this serves a cancelled press as well
    // as a finished one.
    if (_pageButtonTarget)
        _pageButtonTarget->draw(false);
    _pageButtonTarget = nullptr;
}

void UIScrollTouchGrids::editButton(bool value)
{
    if (value && !_editButton) {
        createEditButton();
    } else if (!value && _editButton) {
        _editButton->removeEventListeners(this);
        _editButton->removeFromParent();
        _editButton = nullptr;
    }
}

void UIScrollTouchGrids::createEditButton()
{
    _editButton = _editButtonLayer->addNew<Sprite>();
    EditButtonLook::makeEditButton(*_editButton, _editButtonColour);
    _editButton->handPointer(true);
    _editButton->visible(false);
    _editButton->addEventListener(PointerEvent::DOWN, this, &UIScrollTouchGrids::editButtonMouseDown);
}

void UIScrollTouchGrids::setHighlightRow(bool slidein)
{
    const auto grid = _highlightedDataGrid.lock();
    const int row = _highlightedRowIndex;
    // Leaving early changes nothing, so a button that is already visible stays where it is. A
    // header row gets no button.
    if (!_editButton || !grid || row < 0 || row >= grid->numberOfRows() || headerRowSelected())
        return;

    // A grid at 100 with the row at 80 and 40 high has its middle at 200; a button 60 high would
    // then start at 170.
    const double rowMiddle = grid->y() + grid->rowPosition(row) + grid->rowHeight(row) / 2;
    _editButton->moveTo(_attributes.width - (slidein ? EditButtonLook::BUTTON_WIDTH : 0),
                        rowMiddle - EditButtonLook::HEIGHT / 2);
    _editButton->visible(true);
}

void UIScrollTouchGrids::bringInEditButton()
{
    // Places the button just beyond the edge at the row's height before the slide starts.
    setHighlightRow(false);
    slideEditButton(true);
}

void UIScrollTouchGrids::slideEditButton(bool direction)
{
    if (!_editButton)
        return;
    const double out = _attributes.width;
    const double in = out - EditButtonLook::BUTTON_WIDTH;
    // A slide in that starts during another goes on from the present x, so the button does not
    // jump. This has to be read before the timer is stopped below.
    const double from = _slideTimer->running() ? _editButton->x() : out;
    if (!_slideTimer->running())
        _editButton->x(direction ? out : in);

    // From rest, with a view 320 wide and a button 80 wide, sliding in covers 320 to 240, so each
    // tick adds -80 / `STEPS`.
    _deltaEditButtonX = (direction ? in - from : from - in) / STEPS;
    _slideTimer->stop();
    _slideTimer->restart();
}

void UIScrollTouchGrids::slideMovement()
{
    // The button may have been removed by `editButton(false)` while the timer runs.
    if (_editButton)
        _editButton->x(_editButton->x() + _deltaEditButtonX);
}

void UIScrollTouchGrids::editButtonMouseDown()
{
    // Listening on the stage keeps the press going when the finger leaves the button.
    stage()->addEventListener(PointerEvent::UP, this, &UIScrollTouchGrids::editButtonMouseUp);
    stage()->addEventListener(PointerEvent::MOVE, this, &UIScrollTouchGrids::editButtonMouseMove);
    _editButtonMouseDown = true;
    _editButtonMoved = _longClickDispatched = false;
    _lastMousePoint.y = mouseY();
    _mouseDistanceY = 0;
    dispatchEvent(EDIT_BUTTON_MOUSE_DOWN);
    _timer->restart();
}

void UIScrollTouchGrids::editButtonMouseMove()
{
    if (_longClickDispatched)
        return;
    // Travel adds up in both directions: 12 up and 12 back make 24 and pass the threshold of 20.
    // From then on, reaching another row moves the button there.
    _mouseDistanceY += std::abs(mouseY() - _lastMousePoint.y);
    _lastMousePoint.y = mouseY();
    if (_mouseDistanceY <= BUTTON_MOVE_THRESHOLD || !rowSelectHandler())
        return;
    setHighlightRow(true);
    _editButtonMoved = true;
    dispatchRowSelected();
}

void UIScrollTouchGrids::longClick()
{
    // This is set only when the drag reached another row, so a finger wandering within its row can
    // still make a long click.
    if (_editButtonMoved)
        return;
    _longClickDispatched = true;
    dispatchEvent(EDIT_BUTTON_LONG_CLICK);
}

void UIScrollTouchGrids::editButtonMouseUp(const Event& event)
{
    // Stopped first, so that no long click can follow the release.
    _timer->stop();
    event.currentTarget()->removeEventListener(PointerEvent::UP, this, &UIScrollTouchGrids::editButtonMouseUp);
    event.currentTarget()->removeEventListener(PointerEvent::MOVE, this, &UIScrollTouchGrids::editButtonMouseMove);
    _editButtonMouseDown = false;

    if (_longClickDispatched)
        dispatchEvent(EDIT_BUTTON_LONG_CLICK_END);
    else
        dispatchEvent(_editButtonMoved ? ROW_SELECTED : EDIT_BUTTON_MOUSE_UP);
}

}  // namespace extendedZorness
