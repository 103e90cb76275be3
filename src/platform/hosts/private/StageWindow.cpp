/*
 * Joins a Qt widget to the stage: pictures come from the surface, while touches, mouse, keys and
 * input method text go to the input router or the focused field. The stage counts real pixels and
 * Qt counts density-independent units, so positions pass through toStage and areas through
 * toWindow. A repaint goes from repaintSoon by way of a zero timer to showChanges, which updates
 * the surface and marks the changed areas, and then to paintEvent, which copies them. The focused
 * field, looked up afresh by editor, decides whether Qt's input method is on and supplies the
 * answers to its queries.
 */
#include "platform/hosts/private/StageWindow.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/private/Surface.h"
#include "platform/input/InputRouter.h"
#include "platform/input/TextEditing.h"
#include "platform/system/Application.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>

namespace platform {

namespace {

constexpr QSize SMALLEST(240, 240);

/// Three lines to a notch of the wheel.
constexpr int WHEEL_UNITS_PER_LINE = 40;

KeyEvent::Code codeOf(const QKeyEvent& event)
{
    static constexpr std::pair<QKeySequence::StandardKey, KeyEvent::Code> SHORTCUTS[] = {
        {QKeySequence::SelectAll, KeyEvent::SELECT_ALL},
        {QKeySequence::Copy, KeyEvent::COPY},
        {QKeySequence::Cut, KeyEvent::CUT},
        {QKeySequence::Paste, KeyEvent::PASTE},
    };
    static constexpr std::pair<Qt::Key, KeyEvent::Code> KEYS[] = {
        {Qt::Key_Backspace, KeyEvent::BACKSPACE}, {Qt::Key_Tab, KeyEvent::TAB},
        {Qt::Key_Backtab, KeyEvent::TAB},         {Qt::Key_Return, KeyEvent::ENTER},
        {Qt::Key_Enter, KeyEvent::ENTER},         {Qt::Key_End, KeyEvent::END},
        {Qt::Key_Home, KeyEvent::HOME},           {Qt::Key_Left, KeyEvent::LEFT},
        {Qt::Key_Up, KeyEvent::ARROW_UP},         {Qt::Key_Right, KeyEvent::RIGHT},
        {Qt::Key_Down, KeyEvent::ARROW_DOWN},     {Qt::Key_Delete, KeyEvent::DELETE},
        {Qt::Key_Escape, KeyEvent::BACK},         {Qt::Key_Back, KeyEvent::BACK},
    };

    // Shortcuts go first because a key can fit both tables: where Shift+Delete stands for cutting,
    // the second table would make it a plain DELETE.
    for (const auto& [shortcut, code] : SHORTCUTS) {
        if (event.matches(shortcut))
            return code;
    }
    for (const auto& [key, code] : KEYS) {
        if (event.key() == key)
            return code;
    }
    return KeyEvent::OTHER;
}

bool isTyping(const QKeyEvent& event)
{
    // Control together with Alt still counts as typing, since some systems report AltGr that way
    // and it produces ordinary characters.
    const bool command =
        event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
    return !command && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

/// Input methods count in UTF-16 units, fields in characters.
int toUnits(const std::string& text, int characters)
{
    // A letter followed by one character outside the basic plane is 2 characters but 3 units, as
    // the second takes a surrogate pair.
    return static_cast<int>(QString::fromStdString(substring(text, 0, characters)).size());
}

int toCharacters(const std::string& text, int units)
{
    // QString::left returns the whole string for a negative count, so a position before the start
    // is raised to 0 first.
    return lengthOf(QString::fromStdString(text).left(std::max(units, 0)).toStdString());
}

Qt::InputMethodHints hintsFor(const TextEditing::State& state)
{
    // Secrecy is tested first, so a secret field gets the password hints even if it is multiline.
    if (state.secret)
        return Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    return state.multiline ? Qt::ImhMultiLine : Qt::ImhNoAutoUppercase;
}

}  // namespace

StageWindow::StageWindow(Stage& stage, InputRouter& input, Surface& surface)
    : _stage(stage)
    , _input(input)
    , _surface(surface)
{
    setWindowTitle("Korbalt");
    // Qt no longer clears the background before painting, which leaves covering the region to
    // paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and the stage would not see
    // the pointer hover.
    setMouseTracking(true);

    const QSize first = toWindow({0, 0, stage.stageWidth(), stage.stageHeight()}).size();
    // A stage smaller than the usual minimum lowers it, so that the window can still open at the
    // stage's own size.
    setMinimumSize(SMALLEST.boundedTo(first));
    resize(first);

    _repaint.setSingleShot(true);
    _repaint.callOnTimeout(this, &StageWindow::showChanges);

    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, [this] {
        const QInputMethod& method = *QGuiApplication::inputMethod();
        // The keyboard's height is turned into stage pixels; a hidden keyboard counts as 0.
        _input.softKeyboard(method.isVisible() ? method.keyboardRectangle().height() * devicePixelRatio() : 0);
    });

    // Merely losing the focus to another window leaves the program in view, so live scores go on.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // A minimized window counts as out of view even while the application itself is active.
        inForeground(state != Qt::ApplicationSuspended && state != Qt::ApplicationHidden && !isMinimized());
    });
}

Point StageWindow::toStage(QPointF inWindow) const
{
    return Point{inWindow.x(), inWindow.y()} * devicePixelRatio();
}

QRect StageWindow::toWindow(const Rect& onStage) const
{
    const double ratio = devicePixelRatio();
    // Rounds outwards, so no changed pixel is missed: at a ratio of 1.5, stage x from 10 to 20 is
    // 6.67 to 13.33 in the window and becomes 6 to 14.
    return QRectF(onStage.x / ratio, onStage.y / ratio, onStage.width / ratio, onStage.height / ratio).toAlignedRect();
}

void StageWindow::repaintSoon()
{
    // Requests made while the timer is pending merge into that one pass.
    if (!_repaint.isActive())
        _repaint.start(0);
}

void StageWindow::showChanges()
{
    for (const QRect& rect : _surface.update())
        update(toWindow({1.0 * rect.x(), 1.0 * rect.y(), 1.0 * rect.width(), 1.0 * rect.height()}));
}

void StageWindow::paintEvent(QPaintEvent* event)
{
    // Moving to a screen of another density changes the size in pixels without a resize event.
    fitStage();
    // A new stage size may not have reached the surface yet, so it is updated here rather than
    // copying an image of the wrong size.
    if (_surface.size() != size() * devicePixelRatio())
        _surface.update();

    // Undoing the window's magnification makes this a plain copy of pixels.
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // Source mode replaces the pixels, alpha included, instead of blending them with what was
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    for (const Surface::Part& part : _surface.parts())
        painter.drawImage(part.target, _surface.image(), part.source);
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    fitStage();
}

void StageWindow::fitStage()
{
    const QSize pixels = size() * devicePixelRatio();
    // The comparison lets paintEvent call this on every paint without resizing a stage that
    // already fits.
    if (pixels.width() != _stage.stageWidth() || pixels.height() != _stage.stageHeight())
        _stage.resize(pixels.width(), pixels.height());
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(*static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::Leave:
        _input.leave();
        break;
    case QEvent::WindowStateChange:
        inForeground(!isMinimized());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void StageWindow::inForeground(bool value)
{
    // Both the application's state and the window's own arrive here, and a report that changes
    // nothing dispatches no event.
    if (std::exchange(_inForeground, value) != value)
        Application::instance()->dispatchEvent(value ? Application::ACTIVATE : Application::DEACTIVATE);
}

/// The first finger is the pointer; others are ignored until it lifts.
void StageWindow::touch(QTouchEvent& event)
{
    // A finger on the web view is left to become mouse events for it.
    if (event.type() == QEvent::TouchBegin && childAt(event.points().front().position().toPoint()))
        return event.ignore();

    event.accept();
    // A cancelled touch has no place where it ended, so the press is released at a point outside
    // the stage.
    if (event.type() == QEvent::TouchCancel && std::exchange(_finger, std::nullopt))
        return _input.release({-1, -1});

    for (const QEventPoint& point : event.points()) {
        // If finger 2 lands while finger 1 is held, its points match neither the empty slot nor
        // the stored id. Once finger 1 lifts, finger 2 does not take over by moving, since only a
        // new press fills the slot.
        if (!_finger && point.state() == QEventPoint::Pressed) {
            _finger = point.id();
            _input.press(toStage(point.position()));
        } else if (_finger == point.id() && point.state() == QEventPoint::Updated) {
            _input.move(toStage(point.position()));
        } else if (_finger == point.id() && point.state() == QEventPoint::Released) {
            _finger.reset();
            _input.release(toStage(point.position()));
        }
    }
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _input.press(toStage(event->position()));
    else if (event->button() == Qt::BackButton)
        _input.keyDown(KeyEvent::BACK);
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    _input.move(toStage(event->position()));
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _input.release(toStage(event->position()));
    else if (event->button() == Qt::BackButton)
        _input.keyUp(KeyEvent::BACK);
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    // A usual notch of 120 gives 3 lines. Finer steps add up: 25 gives none, and another 25 makes
    // 50, so 1 line with 10 left over. Division truncates towards zero, so scrolling the other way
    // works alike, with a negative remainder.
    _wheelRemainder += event->angleDelta().y();
    const int lines = _wheelRemainder / WHEEL_UNITS_PER_LINE;
    _wheelRemainder %= WHEEL_UNITS_PER_LINE;
    if (lines != 0)
        _input.wheel(toStage(event->position()), lines);
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    // A held back key would otherwise step through every screen and out of the program.
    const KeyEvent::Code code = codeOf(*event);
    if (code == KeyEvent::BACK && event->isAutoRepeat())
        return;

    const bool allowed = _input.keyDown(code, event->modifiers().testFlag(Qt::ShiftModifier));
    // Only OTHER is typed, so keys such as Enter, which carry text of their own, are not entered a
    // second time as characters.
    if (allowed && code == KeyEvent::OTHER && isTyping(*event))
        _input.type(event->text().toStdString());
}

void StageWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat also produces releases while the key is down; skipping them leaves one keyUp for
    // the real release.
    if (!event->isAutoRepeat())
        _input.keyUp(codeOf(*event), event->modifiers().testFlag(Qt::ShiftModifier));
}

TextEditing* StageWindow::editor() const
{
    const Ref<InteractiveObject> focus = _stage.focus();
    return focus ? focus->textEditing() : nullptr;
}

void StageWindow::editingChanged()
{
    QInputMethod& method = *QGuiApplication::inputMethod();
    const bool editing = editor() != nullptr;
    // Moving from one field to another leaves the keyboard as it is; it is shown or hidden only
    // when editing starts or ends. The update below makes the input method ask for the new field's
    // state.
    if (editing != testAttribute(Qt::WA_InputMethodEnabled)) {
        setAttribute(Qt::WA_InputMethodEnabled, editing);
        method.setVisible(editing);
    }
    if (editing)
        method.update(Qt::ImQueryAll);
}

void StageWindow::inputMethodEvent(QInputMethodEvent* event)
{
    if (TextEditing* editing = editor(); editing && event->replacementLength() > 0) {
        const TextEditing::State state = editing->state();
        // The replacement is counted in units from the caret. With the caret at 10, a start of -4
        // and a length of 4 select 6 to 10, and the committed text is then typed with that range
        // selected.
        const int begin = toUnits(state.text, state.caretIndex) + event->replacementStart();
        editing->select(toCharacters(state.text, begin), toCharacters(state.text, begin + event->replacementLength()));
    }
    // A replacement with no committed text still reaches type, as an empty string.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0)
        _input.type(event->commitString().toStdString());
    // Looked up again, since the focus may have changed while the text was typed. An empty preedit
    // string is passed on too, so the field learns that composing has ended.
    if (TextEditing* editing = editor())
        editing->compose(event->preeditString().toStdString());
}

QVariant StageWindow::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const TextEditing* editing = editor();
    if (!editing)
        return QWidget::inputMethodQuery(query);

    const TextEditing::State state = editing->state();
    switch (query) {
    case Qt::ImCursorRectangle:
        // The caret is in the field's own coordinates, so both corners go through the stage's
        // before the result is scaled to the window.
        return toWindow(Rect::between(_stage.focus()->localToGlobal(state.caret.topLeft()),
                                      _stage.focus()->localToGlobal(state.caret.bottomRight())));
    case Qt::ImHints:
        return hintsFor(state).toInt();
    case Qt::ImSurroundingText:
        // The input method is given an empty string in place of a secret field's text.
        return state.secret ? QString() : QString::fromStdString(state.text);
    case Qt::ImCursorPosition:
        return toUnits(state.text, state.caretIndex);
    case Qt::ImAnchorPosition:
        return toUnits(state.text, state.anchorIndex);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

}  // namespace platform
