/*
 * Turns lines of text into calls on a `Driver` and gives one line of JSON for each.
 * `serveCommands` cuts standard input into lines and `reply` passes each to `answer`. There
 * `readCommand` takes the words from an `Arguments` and binds them into an `Action`, which runs
 * only after the whole line has been read. A line that cannot be read therefore leaves the driver
 * untouched, and an error while reading or running becomes the answer.
 */
#include "drive/Commands.h"

#include "base/Json.h"
#include "base/Number.h"
#include "base/Text.h"
#include "drive/Options.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace drive {

namespace {

// Small enough that a floored number within these bounds fits an `int`.
constexpr double FARTHEST = 1e6;
// In milliseconds, about eleven and a half days.
constexpr double LONGEST_WAIT = 1e9;

/// The words of a line after its command.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    std::string_view word()
    {
        // With nothing but blanks left the search gives `npos`, and `remove_prefix` must not go
        // past the end, hence the `min`.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t"), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
        if (word.empty())
            throw Error("a word is missing");
        // The blank after the word stays in `_rest`, because `rest` counts on finding it there.
        _rest.remove_prefix(word.size());
        return word;
    }

    double number(double lowest = -FARTHEST, double highest = FARTHEST)
    {
        const std::string_view text = word();
        const double number = toNumber(text);
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(number >= lowest && number <= highest))
            throw Error(
                fmt::format("\"{}\" is no number from {} to {}", text, numberText(lowest), numberText(highest)));
        return number;
    }

    // The range is checked before rounding down, so 1.7 gives 1 and -0.5 gives -1.
    int whole(double lowest = -FARTHEST, double highest = FARTHEST)
    {
        return toInt32(std::floor(number(lowest, highest)));
    }

    /// All that follows the one blank after the last word.
    std::string_view rest()
    {
        // Emptying `_rest` lets `expectEnd` pass afterwards. Only one blank is dropped: "type",
        // two blanks and "hi" types a blank and "hi", while "type" alone gives an empty text.
        const std::string_view rest = std::exchange(_rest, {});
        return rest.substr(rest.empty() ? 0 : 1);
    }

    void expectEnd() const
    {
        if (!trimmed(_rest).empty())
            throw Error(fmt::format("\"{}\" is too much", trimmed(_rest)));
    }

private:
    std::string_view _rest;
};

KeyEvent::Code keyNamed(std::string_view name)
{
    if (name == "enter")
        return KeyEvent::ENTER;
    if (name == "backspace")
        return KeyEvent::BACKSPACE;
    if (name == "back")
        return KeyEvent::BACK;
    throw Error(fmt::format("there is no key \"{}\"", name));
}

// Asking takes the events out of the driver, so the next answer holds only those heard since.
Value eventsAnswer(Driver& driver)
{
    const Value events = Value::list();
    for (const auto& [name, type] : driver.events())
        events.append(Value::list({name, type}));
    return Value::record({{"events", events}});
}

Value outsideAnswer(Driver& driver)
{
    const HeadlessHost::Outside& outside = driver.outside();
    return Value::record({
        {"exited", outside.exited},
        {"urls", Value::listOf(outside.urls)},
        {"sounds", Value::listOf(outside.sounds)},
        {"webView", outside.webView ? Value(*outside.webView) : Value()},
        {"uncaught", Value::listOf(outside.uncaught)},
    });
}

Value pixelAnswer(Driver& driver, int x, int y)
{
    return Value::record({{"rgb", driver.pixel(x, y)}});
}

/// A command whose arguments have been read.
using Action = std::function<Value(Driver&)>;

// Binds an operation to arguments that are already read. An operation without a result answers
// with an empty record. A `string_view` is copied as a view, not as text, so the action must run
// while its line still exists, as it does in `answer`.
template <class Operation, class... Values>
Action action(Operation operation, Values... values)
{
    return [=](Driver& driver) {
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, Driver&, Values...>>) {
            std::invoke(operation, driver, values...);
            return Value::record();
        } else {
            return std::invoke(operation, driver, values...);
        }
    };
}

Action readPointerCommand(std::string_view name, Arguments& in)
{
    // Read in statements of their own, since C++ leaves the order in which a call's arguments are
    // evaluated open.
    const double x = in.number();
    const double y = in.number();
    if (name == "wheel")
        return action(&Driver::wheel, x, y, in.whole());
    // Rounding down keeps -0.5 outside the stage as -1, where `Driver::pixel` refuses it; cutting
    // off the fraction would make it 0.
    if (name == "pixel")
        return action(pixelAnswer, toInt32(std::floor(x)), toInt32(std::floor(y)));
    // Any name but "down" and "move" counts as "up" here, so a new pointer command in
    // `readCommand` needs its own case above.
    return action(name == "down" ? &Driver::down : name == "move" ? &Driver::move : &Driver::up, x, y);
}

Action readCommand(Arguments& in)
{
    const std::string_view name = in.word();
    if (name == "down" || name == "move" || name == "up" || name == "wheel" || name == "pixel")
        return readPointerCommand(name, in);
    if (name == "type")
        return action(&Driver::type, in.rest());
    if (name == "key")
        return action(&Driver::key, keyNamed(in.word()));
    if (name == "frames")
        return action(&Driver::frames, in.whole(0));
    if (name == "wait")
        return action(&Driver::wait, in.number(0, LONGEST_WAIT));
    if (name == "settle")
        return action(&Driver::settle);
    if (name == "resize") {
        // The width needs its own statement so that it is surely read before the height.
        const int width = in.whole(1, Options::LARGEST_SIDE);
        return action(&Driver::resize, width, in.whole(1, Options::LARGEST_SIDE));
    }
    if (name == "keyboard")
        return action(&Driver::keyboard, in.number(0));
    if (name == "background")
        return action(&Driver::background);
    if (name == "foreground")
        return action(&Driver::foreground);
    if (name == "listen") {
        const std::string_view object = in.word();
        return action(&Driver::listen, object, in.word());
    }
    if (name == "events")
        return action(eventsAnswer);
    if (name == "tree")
        return action(&Driver::tree);
    // The rest of the line is the path, so it may contain blanks.
    if (name == "png")
        return action(&Driver::png, std::string(trimmed(in.rest())));
    if (name == "outside")
        return action(outsideAnswer);
    throw Error(fmt::format("there is no command \"{}\"", name));
}

void reply(Driver& driver, std::string_view line)
{
    // Lines that end in CR LF still carry the CR, which would otherwise stick to the last word.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    std::puts(answer(driver, line).c_str());
    // Output to a pipe is buffered in blocks, so without this a program that waits for the answer
    // could wait for good.
    std::fflush(stdout);
}

}  // namespace

std::string answer(Driver& driver, std::string_view line)
{
    try {
        Arguments arguments(line);
        const Action command = readCommand(arguments);
        // Comes before the command runs, so "down 5 5 5" is refused without a press.
        arguments.expectEnd();
        return toJson(command(driver));
    } catch (const std::exception& error) {
        return toJson(Value::record({{"error", error.what()}}));
    }
}

void serveCommands(Driver& driver)
{
    std::string unfinished;
    for (std::array<char, 4096> bytes{};;) {
        driver.host().waitForInput(STDIN_FILENO);
        const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
        // An interrupted read, or one that finds nothing yet, is no end of the input.
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0)
            break;

        // The last piece is what follows the last line end: "tree\nfra" gives the line "tree" and
        // keeps "fra" until more bytes come. An empty line is answered as well, with an error, so
        // answers stay in step with lines.
        std::vector<std::string> lines = split(unfinished.append(bytes.data(), count), "\n");
        unfinished = lines.back();
        lines.pop_back();
        for (const std::string& line : lines)
            reply(driver, line);
    }
    // A last line without a line end is still answered.
    if (!unfinished.empty())
        reply(driver, unfinished);
}

}  // namespace drive
