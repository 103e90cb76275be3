#include "Tour.h"
#include "base/Markup.h"

#include <set>

namespace model {
namespace {

class Service : public testing::Test, protected Tour {};

/// Damages each kind of place in turn, and mends it again. Places whose paths differ only in numbers are of one kind.
void damage(const Value& holder, const std::string& path, std::set<std::string>& seen,
            const std::function<void()>& check)
{
    const auto visit = [&](const auto& key, std::string step) {
        const Value sound = holder[key];
        // Keys '12' and '34' both give the step '/', so whichever comes first stands for the
        // other.
        std::erase_if(step, [](char character) { return character >= '0' && character <= '9'; });
        if (seen.insert(path + step).second) {
            for (const Value& wrong :
                 {Value(), Value(-1e300), Value("<&~_"), sound.isList() ? parsed("{'a':[]}") : parsed("[[]]")}) {
                holder.set(key, wrong);
                check();
            }
            holder.remove(key);
            check();
            // Removal moves later list items down, so the item has to be inserted again; setting
            // it would overwrite its neighbour.
            if constexpr (std::is_same_v<decltype(key), const int&>)
                holder.insert(key, sound);
            else
                holder.set(key, sound);
        }
        // This runs even for a kind already seen, since a later item may have members that the
        // first lacked.
        damage(sound, path + step, seen, check);
    };
    for (const auto& [key, member] : holder.members())
        visit(key, "/" + key);
    for (int index = 0; holder.isList() && index < holder.size(); ++index)
        visit(index, "[]");
}

void expectSoundMarkup(const Value& value)
{
    const std::string text = value.text();
    if (text.starts_with("<font") || text.starts_with("<textFormat") || text.starts_with("<p>")) {
        EXPECT_TRUE(isMarkup(text)) << text;
    }
    for (const Value& item : value)
        expectSoundMarkup(item);
    for (const auto& [key, member] : value.members())
        expectSoundMarkup(member);
}

TEST_F(Service, EveryRequestIsUnderstoodAndEveryAdapterHasSomethingToShow)
{
    tour(standin::BASEBALL_LEAGUE);
    tour(standin::FOOTBALL_LEAGUE);
}

TEST_F(Service, NoDamagedReplyUpsetsAnAdapter)
{
    tour(standin::BASEBALL_LEAGUE);
    tour(standin::FOOTBALL_LEAGUE);

    std::set<std::string> seen;
    for (const Exchange& exchange : exchanges) {
        const Value reply = parseJson(exchange.reply).value();
        shorten(reply);
        damage(reply, exchange.request->method(), seen, [&] {
            // Live scoring keeps what a new reply leaves out, so without this step earlier sound
            // values would hide the damage.
            exchange.request->forgetReply();
            exchange.request->dataString(toJson(reply));
            expectSoundMarkup(exchange.read());
        });
    }
    // Guards against a tour that records too little to test.
    EXPECT_GT(seen.size(), 300u);
}

}  // namespace
}  // namespace model
