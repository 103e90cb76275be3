/*
 * Turns the command line's words into an Options, or throws an Error at the first word it cannot
 * use. One pass goes from left to right, and an option that takes a value hands the next word to a
 * reader that checks it. Whether the options fit together is judged after the pass, so their order
 * does not matter.
 */
#include "drive/Options.h"

#include "base/Error.h"
#include "base/Number.h"
#include "base/Text.h"

#include <fmt/core.h>

namespace drive {

using namespace platform;

namespace {

constexpr double HIGHEST_DPI = 2000;

// The comparison with toInt32 refuses fractions: 360.5 is within the range but differs from its
// whole number. A NaN fails the range test.
bool isSide(const std::string& text)
{
    const double side = toNumber(text);
    return side >= 1 && side <= Options::LARGEST_SIDE && side == toInt32(side);
}

void readSize(const std::string& text, Device& device)
{
    const std::vector<std::string> sides = split(text, "x");
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1]))
        throw Error(fmt::format("--size takes a size such as 360x640, not \"{}\"", text));
    device.screenWidth = toInt32(toNumber(sides[0]));
    device.screenHeight = toInt32(toNumber(sides[1]));
}

void readDensity(const std::string& text, Device& device)
{
    device.dpi = toNumber(text);
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(device.dpi >= 1 && device.dpi <= HIGHEST_DPI))
        throw Error(fmt::format("--dpi takes a density such as 160, not \"{}\"", text));
}

void readFolder(const std::string& text, std::string& folder)
{
    // A leading dash means that the value was left out: in "--stores --client" the second word
    // would otherwise become the folder.
    if (text.empty() || text.starts_with('-'))
        throw Error(fmt::format("--stores takes a folder, not \"{}\"", text));
    folder = text;
}

}  // namespace

Options Options::parse(const std::vector<std::string>& words)
{
    Options options;
    for (int index = 0; index < countOf(words); ++index) {
        const std::string& word = words[index];
        if (word == "--size")
            readSize(elementOr(words, ++index), options.device);
        else if (word == "--dpi")
            readDensity(elementOr(words, ++index), options.device);
        else if (word == "--stores")
            readFolder(elementOr(words, ++index), options.storeFolder);
        else if (word == "--client")
            options.client = true;
        else if (word == "--window")
            options.window = true;
        else if (word == "--help")
            options.help = true;
        else if (word.starts_with('-') || !options.layoutFile.empty())
            throw Error(fmt::format("\"{}\" is not understood; {}", word, USAGE));
        else
            options.layoutFile = word;
    }
    // The two sides are equal when exactly one source is given: both true for --client alone, both
    // false for a layout alone. Neither or both make them differ and throw.
    if (!options.help && options.client != options.layoutFile.empty())
        throw Error(fmt::format("give either a layout or --client; {}", USAGE));
    return options;
}

}  // namespace drive
