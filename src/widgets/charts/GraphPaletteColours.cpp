/*
 * Picks the fill colour of each data shape and handles the settings events that change a chart's
 * look. One index chooses a base colour, custom if there is one, and the other a grey whose low
 * bits shade it. Each handler stores its setting before it redraws the shapes.
 */
#include "widgets/charts/GraphPalette.h"

#include "widgets/overlay/MyEvent.h"

#include <optional>

namespace widgets {

namespace {

constexpr int PALETTE_SIZE = 12;
constexpr int GREY_BASE = 40;
constexpr int GREY_STEP = 40;
constexpr int GREY_SPAN = 215;
constexpr int FINE_BITS = 6;
constexpr int COARSE_BITS = 4;

/// The place of n in a cycle of that length, also for a negative n.
int wrapped(int n, int length)
{
    // The remainder of a negative number is negative or 0 in C++, so -1 in a cycle of 12 becomes
    // -1 + 12 = 11.
    return (n % length + length) % length;
}

Rgb grey(int k)
{
    // Levels stay within 40 and 254: k = 5 gives 240, and k = 6 wraps to 40 + 25 = 65.
    const int level = GREY_BASE + wrapped(GREY_STEP * k, GREY_SPAN);
    return Colour::fromChannels(level, level, level);
}

Rgb invertedGrey(int k)
{
    // No channel of the grey exceeds 254, so the subtraction never borrows from the next channel.
    return 0xFFFFFF - grey(k);
}

}  // namespace

Rgb GraphPalette::tint(std::uint32_t c, Rgb t, int s)
{
    // For s = 6 the mask is 63: a channel of 255 mixed with 40 gives 192 + 40 = 232. The two parts
    // share no bits, so the sum fits a channel.
    const int mask = (1 << s) - 1;
    const auto mix = [&](int own, int other) { return (own & (255 - mask)) + (other & mask); };
    return Colour::fromChannels(mix(Colour::red(c), Colour::red(t)), mix(Colour::green(c), Colour::green(t)),
                                mix(Colour::blue(c), Colour::blue(t)));
}

Rgb GraphPalette::colour(int i, int j) const
{
    // In a single row the column takes over as first index; otherwise all its shapes would share
    // one base colour in the modes that go by row.
    if (datai == 1) {
        i = j;
        j = 0;
    }
    const auto custom = [&](int k) -> std::optional<Rgb> {
        const int place = wrapped(k, PALETTE_SIZE);
        return hasIndex(colours, place) ? std::optional(colours[place]) : std::nullopt;
    };
    const auto a = custom(i);
    const auto b = datai == 1 || dataj == 1 ? a : custom(j);
    const auto palette = [&](int k) { return kcolours[wrapped(k + stcol, PALETTE_SIZE)]; };

    if (colourmode == GraphSettings::RAINBOW)
        return tint(a.value_or(palette(i)), grey(j), FINE_BITS);
    if (colourmode == GraphSettings::GREYSCALE0)
        return tint(a.value_or(grey(i)), grey(j), COARSE_BITS);
    if (colourmode == GraphSettings::SUBTLE)
        return tint(b.value_or(palette(j)), grey(i), FINE_BITS);
    return tint(b.value_or(invertedGrey(j)), grey(i), COARSE_BITS);
}

void GraphPalette::selected(const MyEvent& event)
{
    const std::string flag = event.parameters()[0].text();
    if (flag == GraphSettings::THREED)
        threed = !threed;
    else if (flag == GraphSettings::STACK)
        stack = !stack;
    else if (flag == GraphSettings::SWAP)
        swap = !swap;
    drawaxis();
    bgredraw();
    gridbehind();
}

void GraphPalette::newmode(const MyEvent& event)
{
    colourmode = event.parameters()[0].text();
    bgredraw();
}

void GraphPalette::start(const MyEvent& event)
{
    stcol = toInt32(event.parameters()[0].number());
    colours.clear();
    bgredraw();
}

}  // namespace widgets
