// Reply packets through the decoder of remote calls.

#include "base/Json.h"
#include "fuzz/Target.h"
#include "zorcomponents/binding/Amf0.h"

namespace fuzz {

using namespace zorcomponents;

std::vector<std::string> seeds()
{
    // A call whose target is a result has the form of a reply.
    const Value arguments = *parseJson(R"([{"team": {"name": "Otters"}, "live": true, "none": null}, [1.5, "x"]])");
    return {Amf0::encodeCall("/1/onResult", arguments), Amf0::encodeCall("/1/onStatus", Value::list())};
}

void run(std::string_view input)
{
    if (const auto result = Amf0::decodeResult(input))
        require(parseJson(toJson(*result)).has_value(), "A decoded result cannot be written as JSON");
}

}  // namespace fuzz
