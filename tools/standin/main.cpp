/*
 * Runs the service from the command line until a signal ends it. main parses the options, blocks
 * the ending signals, starts the service and prints its settings as NAME=value lines, then hands
 * over to serve, which waits for SIGINT, SIGTERM or SIGHUP. The exit status is 2 for a bad command
 * line and 1 for an exception.
 */
#include "standin/Service.h"

#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

/// How often `--log` looks for new messages.
constexpr long LOG_INTERVAL_NANOSECONDS = 100'000'000;

constexpr int LARGEST_PORT = 65535;

/// Waits for one of the endings; with `log`, writes the method of each message received meanwhile, a line each.
int serve(const standin::Service& service, const sigset_t& endings, bool log)
{
    if (!log) {
        int heard = 0;
        // sigwait gives 0 once one of the signals has arrived, and that becomes the exit status.
        return sigwait(&endings, &heard);
    }
    const timespec interval{0, LOG_INTERVAL_NANOSECONDS};
    size_t written = 0;
    // A timeout gives -1, so the body runs about every 100 ms; a signal gives its positive number
    // and ends the loop.
    while (sigtimedwait(&endings, nullptr, &interval) < 0) {
        const auto messages = service.messages();
        // The count carries over between rounds, so printing resumes at the first message not yet
        // written.
        for (; written < messages.size(); ++written)
            std::cout << "received " << messages[written].method << std::endl;
    }
    return 0;
}

struct Options {
    bool log = false;
    int port = 0;
};

/// None when the command line is not understood.
std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view word = argv[index];
        if (word == "--log") {
            options.log = true;
        } else if (word == "--port" && index + 1 < argc) {
            // Takes the next word as the value. When "--port" is the last word there is none, and
            // the branch below refuses it.
            const std::string_view number = argv[++index];
            const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), options.port);
            // The end check refuses trailing characters, as in "80x". An explicit 0 is refused
            // too; port stays 0 only when the option is absent.
            if (failure != std::errc() || end != number.data() + number.size() || options.port < 1 ||
                options.port > LARGEST_PORT)
                return {};
        } else {
            return {};
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto options = parse(argc, argv);
    if (!options) {
        std::cerr << "usage: standin [--log] [--port N]\n";
        return 2;
    }

    // Blocked before the server's threads exist, so that only sigwait hears them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    // Left unblocked, these signals would by default end the process at once, without running the
    // destructor of the service.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const standin::Service service(options->port);
        // The closing std::endl flushes, so a program reading through a pipe gets these lines
        // before the wait begins.
        std::cout << "KORBALT_SERVICE_HOST=" << service.host() << '\n'
                  << "KORBALT_CA_FILE=" << service.caFile() << '\n'
                  << "DEMO_USER=" << standin::account::DEMO << '\n'
                  << "DEMO_PASSWORD=" << standin::account::passwordOf(standin::account::DEMO) << std::endl;
        return serve(service, endings, options->log);
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
        return 1;
    }
}
