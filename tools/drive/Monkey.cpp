#include "drive/Monkey.h"

#include "base/Number.h"
#include "platform/text/TextField.h"

#include <array>

namespace drive {

void Monkey::act()
{
    const int share = below(100);
    if (share < 80)
        touch();
    else if (share < 92)
        useKeys();
    else
        disturb();
    _driver.frames(std::array{0, 1, 3, 12, 30}[below(5)]);
}

Point Monkey::anywhere()
{
    const auto stage = _driver.stage();
    return {1.0 * below(toInt32(stage->stageWidth())), 1.0 * below(toInt32(stage->stageHeight()))};
}

Point Monkey::target()
{
    if (below(3) == 0)
        return anywhere();

    const Rect screen{0, 0, _driver.stage()->stageWidth(), _driver.stage()->stageHeight()};
    auto fields = _driver.all<TextField>();
    std::erase_if(fields,
                  [&](const auto& field) { return !field->isShown() || !screen.contains(Driver::centreOf(field)); });
    return fields.empty() ? anywhere() : Driver::centreOf(fields[below(countOf(fields))]);
}

void Monkey::touch()
{
    const Point from = target();
    const Point to = anywhere();
    switch (below(10)) {
    case 0:
    case 1:
        return _driver.drag(from, to, 1 + below(12));
    case 2:
        // The next gesture finds the finger still down.
        return _driver.dragWithoutRelease(from, to, 1 + below(4));
    case 3:
        _driver.down(from.x, from.y);
        _driver.frames(std::array{9, 21, 70}[below(3)]);
        return _driver.up(from.x, from.y);
    case 4:
        _driver.move(from.x, from.y);
        return _driver.wheel(from.x, from.y, below(7) - 3);
    default:
        return _driver.tap(from.x, from.y);
    }
}

void Monkey::useKeys()
{
    static constexpr std::array TEXTS{"a", "12.5", "<b>&\"'\\", "é😀 שלום",
                                      "a rather long text with several words in it"};
    static constexpr std::array KEYS{KeyEvent::ENTER, KeyEvent::BACKSPACE, KeyEvent::BACK};

    if (_driver.stage()->focus() && below(3) > 0)
        _driver.type(TEXTS[below(countOf(TEXTS))]);
    else
        _driver.key(KEYS[below(countOf(KEYS))]);
}

void Monkey::disturb()
{
    static constexpr std::array<std::pair<int, int>, 5> SIZES{
        {{360, 640}, {640, 360}, {360, 640}, {800, 900}, {24, 16}}};

    switch (below(4)) {
    case 0: {
        const auto [width, height] = SIZES[below(countOf(SIZES))];
        return _driver.resize(width, height);
    }
    case 1:
        return _driver.keyboard(below(2) * _driver.stage()->stageHeight() / 2);
    case 2:
        _inBackground = !_inBackground;
        return _inBackground ? _driver.background() : _driver.foreground();
    default:
        return _driver.wait(below(4000));
    }
}

}  // namespace drive
