/*
 * Sends the messages of several requests in one envelope and hands the reply's parts back to them.
 * A member's position in the batch is its `msgId`, which ties composing and handing out together.
 * Each member's generation is noted when the batch is composed, so one that has since forgotten
 * its replies is passed over. Listeners run while parts are handed out, so the code checks after
 * each one whether the session has ended.
 */
#include "model/transport/Requests.h"

#include "base/Guard.h"
#include "base/Json.h"
#include "base/Number.h"
#include "base/Text.h"
#include "model/transport/ServerRequestQueue.h"
#include "model/transport/Session.h"

namespace model {

namespace {

Value firstRolesIn(const Value& value)
{
    for (const auto& [name, member] : value.members()) {
        // The search goes to the bottom of one member before it looks at the next. A `roles` that
        // is no list is itself searched.
        if (Value roles = name == "roles" && member.isList() ? member : firstRolesIn(member); roles.isList())
            return roles;
    }
    for (const Value& item : value) {
        if (Value roles = firstRolesIn(item); roles.isList())
            return roles;
    }
    return {};
}

}  // namespace

void Requests::construct(const Members& requests, std::string_view leagueId)
{
    newRequests(requests.empty() ? nullptr : requests.front()->serverRequestQueue().get(), requests, leagueId);
}

void Requests::newRequests(ServerRequestQueue* serverRequestQueue, const Members& requests, std::string_view leagueId)
{
    _serverRequestQueue = serverRequestQueue;
    _requests.clear();
    _changesService = false;
    for (const auto& request : requests) {
        _requests.push_back({request, request->_generation});
        _changesService = _changesService || request->changesService();
    }
    // Aiming composes the body from `_requests`, so it has to follow the loop. The batch has no
    // parameters of its own.
    aim("", leagueId);
}

std::string Requests::requestString(std::string_view) const
{
    if (_requests.empty())
        return "";

    std::vector<std::string> messages;
    messages.reserve(_requests.size());
    for (const Member& member : _requests)
        messages.push_back(
            messageObject(member.request->method(), numberText(countOf(messages)), member.request->parameters()));
    return envelope(join(messages, ","));
}

void Requests::onStart()
{
    // The copy belongs to this start: a listener may call `newRequests` during the handing out
    // without disturbing the parts still awaited.
    _awaitingParts = _requests;
}

void Requests::onComplete(const HttpResponse& response)
{
    // Only the text is stored here, not `_jsonResponse`, which is why `extractRoles` parses
    // `_dataResponse` again.
    ServerRequest::updateData(response.body);
    const Value reply = parseJson(_dataResponse).value_or(Value());
    if (!requestsJsonOk(reply, response.succeeded()))
        return fail(_error);

    // A member's listener may sign out, after which the rest of the reply is not wanted.
    const auto session = Session::current();
    for (const Value& part : reply["responses"]) {
        guarded([&] { handOut(part); });
        // Returning without `complete` is enough: `onReply` finds the transfer still in place and
        // ends the start through `fail`, which reports nothing for an ended session.
        if (session->ended())
            return;
    }
    failMembersWithoutPart();
    if (session->ended())
        return;

    complete();
    announce();
}

/// A member whose part the reply lacks was not answered: a change was sent, and may have been made, and a read got
/// nothing to show.
void Requests::failMembersWithoutPart()
{
    const auto session = Session::current();
    // The list is taken out of the field first, since `throwError` runs listeners that may start
    // the batch again and fill it anew.
    for (const Member& member : std::exchange(_awaitingParts, {})) {
        if (!member.request || member.request->_generation != member.generation)
            continue;
        member.request->_ok = false;
        const std::string_view error = member.request->changesService() ? NOT_CONFIRMED : NO_ANSWER;
        guarded([&] { member.request->throwError(error); });
        if (session->ended())
            return;
    }
}

bool Requests::requestsJsonOk(const Value& reply, bool statusOk)
{
    if (!jsonOk(reply, statusOk))
        return false;

    // `jsonOk` lets a read pass when the reply has error text but no responses. For a batch that
    // means no member was answered, so it fails as a whole.
    const bool refused = reply["errors"].isList() && !reply["errors"].empty() && reply["responses"][0].isNone();
    if (refused)
        _error = errorTextOf(reply);
    return !refused;
}

void Requests::handOut(const Value& response)
{
    const std::string id = response["msgId"].text();
    for (int index = 0; index < countOf(_awaitingParts); ++index) {
        if (id != numberText(index))
            continue;

        // Emptying the slot marks the member as answered, and a second part with the same id then
        // finds no request.
        const Member member = std::exchange(_awaitingParts[index], {});
        if (member.request && member.request->_generation == member.generation)
            member.request->dataString(toJson(Value::record({{"responses", Value::list().append(response)}})));
    }
}

Value Requests::extractRoles() const
{
    return firstRolesIn(parseJson(_dataResponse).value_or(Value()));
}

bool Requests::isAdmin() const
{
    return hasStaffRole(extractRoles());
}

}  // namespace model
