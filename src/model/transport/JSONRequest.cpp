/*
 * Wraps one message in the service's JSON envelope and judges the reply. Aiming the request
 * composes its body at once from the method and parameters, while the league travels apart from it
 * in the query string. A finished transfer or a reply handed to `dataString` goes through `take`,
 * which stores the text, parses it and lets `jsonOk` decide. A generation counter, noted at each
 * start, tells whether the request has since disowned that send.
 */
#include "model/transport/JSONRequest.h"

#include "base/Json.h"
#include "model/Replies.h"
#include "model/transport/Changes.h"

namespace model {

namespace {

std::string firstErrorText(const Value& holder)
{
    return holder["errors"][0]["text"].text();
}

bool refusesVersion(const Value& reply)
{
    return reply["data"]["oldVersion"].text() == "disabled";
}

std::string versionMessage(const Value& reply)
{
    return reply["data"]["oldVersionMsg"].text();
}

}  // namespace

void JSONRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view method,
                            std::string_view parameters, std::string_view queryString)
{
    ServerRequest::construct(serverRequestQueue, queryString);
    _method = method;
    aim(parameters);
}

void JSONRequest::newRequest(std::string_view method, std::string_view parameters, std::string_view leagueId,
                             std::string_view id)
{
    // The fields are set before `body`, because `requestString` reads them. The generation stays
    // as it is, so a reply already on its way is still accepted.
    _method = method;
    _parameters = parameters;
    _queryString = leagueQuery(leagueId);
    body(requestString(id));
}

void JSONRequest::aim(std::string_view parameters)
{
    _parameters = parameters;
    body(requestString(DEFAULT_ID));
}

void JSONRequest::aim(std::string_view parameters, std::string_view leagueId)
{
    _queryString = leagueQuery(leagueId);
    aim(parameters);
}

std::string JSONRequest::envelope(std::string_view messages)
{
    return JsonMembers()
        .add("version", VERSION)
        .add("device", "Android")
        .addJson("msgs", "[" + std::string(messages) + "]")
        .object();
}

std::string JSONRequest::messageObject(std::string_view method, std::string_view id, std::string_view parameters)
{
    return JsonMembers()
        .add("method", method)
        .add("msgId", id)
        .addJson("data", JsonMembers().spliceJson(parameters).object())
        .object();
}

std::string JSONRequest::requestString(std::string_view id) const
{
    // With method "m" and parameters `"a":1`, the only entry of `msgs` holds method "m", the given
    // id as `msgId` and the data `{"a":1}`.
    return envelope(messageObject(method(), id, _parameters));
}

bool JSONRequest::extractParameter(std::string_view parameters, std::string_view key)
{
    // The parameter text lacks its braces and would not parse alone, so it is made an object
    // first. Text that still does not parse has no members.
    const auto members = parseJson(JsonMembers().spliceJson(parameters).object());
    return members && members->has(key);
}

bool JSONRequest::quotable() const
{
    // An error report is not recorded as the session's last request, so the record keeps the
    // request before it.
    return method() != changes::ERROR_REPORT;
}

void JSONRequest::onStart()
{
    _sentGeneration = _generation;
}

void JSONRequest::onComplete(const HttpResponse& response)
{
    // If a send began at generation 2 and `forgetReply` has raised it to 3, the reply is dropped,
    // yet the start must still be ended for the queue.
    if (_sentGeneration != _generation)
        return complete();
    if (!take(response.body, response.succeeded()))
        return fail(_error);

    // Ending comes before announcing: a listener may start this request again, and `complete`
    // would then cancel the new transfer.
    complete();
    announce();
}

void JSONRequest::dataString(std::string_view value)
{
    // No transfer belongs to this reply, so the error is reported without ending a start.
    if (take(value, true))
        announce();
    else
        throwError(_error);
}

bool JSONRequest::take(std::string_view reply, bool statusOk)
{
    _ok = false;
    // Overrides of `updateData` call `valid`, which reads `_statusOk`, so the status has to be
    // stored before the reply.
    _statusOk = statusOk;
    updateData(reply);
    _ok = jsonOk(_jsonResponse, statusOk);
    return _ok;
}

void JSONRequest::updateData(std::string_view value)
{
    ServerRequest::updateData(value);
    // Text that does not parse still replaces the previous reply, so old data is not taken for the
    // new answer.
    _jsonResponse = parseJson(_dataResponse).value_or(Value());
}

// The first matching case decides. A read without a first response passes if the reply itself
// carries error text; `errorMessage` then returns that text, and `Requests` checks for this case
// itself.
bool JSONRequest::jsonOk(const Value& result, bool statusOk)
{
    const Value response = result["responses"][0];
    if (!statusOk || !result.isRecord()) {
        const std::string reason = errorTextOf(result);
        // The service's own reason comes first. Without one, an unreadable reply leaves open
        // whether a change was made, while a read merely failed.
        _error = !reason.empty() ? reason : sendingChange() ? NOT_CONFIRMED : PARSE_ERROR;
    } else if (sendingChange() && !response.isRecord()) {
        _error = NOT_CONFIRMED;
    } else if (response["errors"].isList() && !response["errors"].empty()) {
        _error = firstErrorText(response);
    } else if (refusesVersion(result) && !versionMessage(result).empty()) {
        _error = versionMessage(result);
    } else if (!response.isRecord() && firstErrorText(result).empty()) {
        // A reply without the part of a read answers nothing: it is no empty list.
        _error = NO_ANSWER;
    } else {
        return true;
    }
    return false;
}

void JSONRequest::announce()
{
    dispatchEvent(DATA_UPDATED);
}

void JSONRequest::forgetReply()
{
    // Clearing alone would not do, since a reply still under way would fill the fields again.
    disownEarlierSends();
    _dataResponse.clear();
    _jsonResponse = {};
    _ok = false;
}

bool JSONRequest::valid() const
{
    const Value response = _jsonResponse["responses"][0];
    // This is stricter than `isOk`: a first response with an empty `errors` list can pass
    // `jsonOk`, but it is not valid here.
    return _statusOk && response.isRecord() && response["errors"].isNone();
}

std::string JSONRequest::errorTextOf(const Value& reply)
{
    const std::string own = firstErrorText(reply);
    return own.empty() ? firstErrorText(reply["responses"][0]) : own;
}

std::string JSONRequest::errorMessage() const
{
    return errorTextOf(_jsonResponse);
}

Value JSONRequest::response0Data() const
{
    const Value payload = _jsonResponse["responses"][0]["data"];
    return payload.isRecord() ? payload : Value::record();
}

Value JSONRequest::data(std::string_view member) const
{
    return response0Data()[member];
}

std::string JSONRequest::msgId() const
{
    return _jsonResponse["responses"][0]["msgId"].text();
}

bool JSONRequest::disabled() const
{
    return refusesVersion(_jsonResponse);
}

std::string JSONRequest::oldVersionMsg() const
{
    return versionMessage(_jsonResponse);
}

bool JSONRequest::hasStaffRole(const Value& roles)
{
    return listsId(roles, "01") || listsId(roles, "05") || listsId(roles, "15");
}

bool JSONRequest::isAdmin() const
{
    return hasStaffRole(data("roles"));
}

}  // namespace model
