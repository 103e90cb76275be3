/*
 * Fetches one reference map of the service, chosen by type and optionally by sport, and turns ids
 * into labelled choices with it.
 */
#include "model/league/MapRequest.h"

#include "base/Json.h"
#include "model/Replies.h"

namespace model {

void MapRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view type, std::string_view sportId,
                           std::string_view queryString)
{
    JsonMembers members;
    // The added space stands after the closing quote, outside the JSON string, so the type itself
    // is unchanged.
    members.addJson("type", toJson(type) + " ");
    if (!sportId.empty())
        members.add("sportId", sportId);
    members.add("lastModified", LAST_MODIFIED);
    JSONRequest::construct(serverRequestQueue, "getRefObject", members.str(), queryString);
}

Value MapRequest::map() const
{
    const Value records = data("allObjs");
    return records.isRecord() ? records : Value();
}

Value MapRequest::categories(const Value& ids) const
{
    Value choices = Value::list();
    // Before a reply there are no choices at all, instead of one with an empty label for each id.
    if (_jsonResponse.isNone())
        return choices;

    for (const std::string& id : textsOf(ids))
        choices.append(option(map()[id]["name"].text(), id));
    return choices;
}

}  // namespace model
