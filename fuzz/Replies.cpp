// Replies of the service through every adapter. The first byte of an input chooses the request.

#include "base/Guard.h"
#include "fuzz/Target.h"
#include "tests/model/Tour.h"

namespace fuzz {

using namespace model;

namespace {

struct Requests : Tour {
    Requests()
    {
        // Set before the tours, so that an error in them ends the process too.
        onUncaughtError([](const std::string&) { require(false, "A reply reached the uncaught-error handler"); });
        tour(standin::BASEBALL_LEAGUE);
        tour(standin::FOOTBALL_LEAGUE);
    }
};

}  // namespace

std::vector<std::string> seeds()
{
    std::vector<std::string> inputs;
    for (const Tour::Exchange& exchange : classWide<Requests>().exchanges) {
        const Value reply = parseJson(exchange.reply).value();
        shorten(reply);
        // The prefix is the number of seeds so far, which is also the index of the exchange, so
        // run sends each seed to the request it was recorded from.
        inputs.push_back(static_cast<char>(inputs.size()) + toJson(reply));
    }
    return inputs;
}

void run(std::string_view input)
{
    if (input.empty())
        return;
    const auto& exchanges = classWide<Requests>().exchanges;
    // The cast keeps bytes above 127 from becoming negative, and the remainder maps any byte to an
    // exchange: with 100 exchanges, byte 255 picks number 55.
    const Tour::Exchange& exchange = exchanges[static_cast<unsigned char>(input.front()) % exchanges.size()];
    exchange.request->forgetReply();
    exchange.request->dataString(input.substr(1));
    exchange.read();
}

}  // namespace fuzz
