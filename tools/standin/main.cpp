#include "standin/Service.h"

#include <csignal>
#include <iostream>

int main()
{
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
        int heard = 0;
        return sigwait(&endings, &heard);
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
        return 1;
    }
}
