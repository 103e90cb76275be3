#include "standin/Service.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <iostream>

namespace {

/// How often `--log` looks for new messages.
constexpr long LOG_INTERVAL_NANOSECONDS = 100'000'000;

/// Waits for one of the endings; with `log`, writes the method of each message received meanwhile, a line each.
int serve(const standin::Service& service, const sigset_t& endings, bool log)
{
    if (!log) {
        int heard = 0;
        return sigwait(&endings, &heard);
    }
    const timespec interval{0, LOG_INTERVAL_NANOSECONDS};
    size_t written = 0;
    while (sigtimedwait(&endings, nullptr, &interval) < 0) {
        const auto messages = service.messages();
        for (; written < messages.size(); ++written)
            std::cout << "received " << messages[written].method << std::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool log = argc == 2 && std::strcmp(argv[1], "--log") == 0;
    if (argc > 1 && !log) {
        std::cerr << "usage: standin [--log]\n";
        return 2;
    }

    // Blocked before the server's threads exist, so that only sigwait hears them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const standin::Service service;
        std::cout << "KORBALT_SERVICE_HOST=" << service.host() << '\n'
                  << "KORBALT_CA_FILE=" << service.caFile() << '\n'
                  << "DEMO_USER=" << standin::account::DEMO << '\n'
                  << "DEMO_PASSWORD=" << standin::account::passwordOf(standin::account::DEMO) << std::endl;
        return serve(service, endings, log);
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
        return 1;
    }
}
