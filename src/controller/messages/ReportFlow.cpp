/*
 * Sends feedback and error reports as changes appended to the queue. Feedback is watched, so that
 * text the service did not confirm goes back to where it was typed. An error report goes
 * unwatched, and only when its trace yields a key not yet remembered; those keys outlast
 * forgetMember.
 */
#include "controller/messages/ReportFlow.h"

#include "base/Json.h"
#include "base/Text.h"
#include "controller/messages/UnconfirmedPosts.h"
#include "model/Breadcrumb.h"
#include "model/transport/ChangeRequest.h"
#include "model/transport/Changes.h"
#include "platform/system/Application.h"
#include "views/messages/ForumInput.h"

namespace controller {

namespace {

constexpr std::size_t REMEMBERED_ERRORS = 51;
constexpr int SHORT_KEY_LENGTH = 10;

std::string cleaned(std::string_view text)
{
    return replaceAll(ServerRequest::withoutSecrets(text), "\"", "'");
}

std::string onOneLine(std::string text)
{
    // The pair goes first: taken singly, its two characters would leave two blanks instead of one.
    for (const char* lineBreak : {"\r\n", "\r", "\n"})
        text = replaceAll(text, lineBreak, " ");
    return text;
}

}  // namespace

void ReportFlow::construct(Context* context)
{
    Flow::construct(context);
    _unconfirmed = make<UnconfirmedPosts>(context->queue);
}

void ReportFlow::forgetMember()
{
    _unconfirmed->forget();
    ForumInput::forgetDrafts();
}

void ReportFlow::bugReport()
{
    const std::string escaped = ForumInput::content();
    if (escaped.empty())
        return;

    const std::string& leagueId = _context->league.id;
    // The content is already escaped, so it goes in as ready JSON between its own quotes.
    const auto report = make<ChangeRequest>(_context->queue, changes::FEEDBACK,
                                            JsonMembers().addJson("content", "\"" + escaped + "| Android \"").str(),
                                            leagueId.empty() ? "" : ServerRequest::leagueQuery(leagueId));
    // The report travels alone, so it is both the request sent and the post, with no reload to
    // consult.
    _unconfirmed->watch(report, report, ForumInput::draft());
    _context->append(report);
}

void ReportFlow::uncaughtErrorHandler(const UncaughtErrorEvent& event)
{
    const std::string trace = onOneLine(cleaned(event.report()));
    if (!isNew(trace))
        return;

    const std::string body = trace + " Android " + Breadcrumb::text() + "|" + cleaned(ServerRequest::lastRequest()) +
                             "-------------->" + cleaned(ServerRequest::lastResponse());
    _context->append(_context->change(changes::ERROR_REPORT,
                                      JsonMembers().add("subject", "Korbalt Mobile Error").add("body", body).str()));
}

bool ReportFlow::isNew(const std::string& trace)
{
    const std::size_t call = trace.find("()");
    // The key is the text before the first "()": "Error at list/fill() 12" gives "Error at
    // list/fill". Without a call, "TypeError: null" gives its first ten characters, "TypeError:".
    const std::string key = call == std::string::npos ? substring(trace, 0, SHORT_KEY_LENGTH) : trace.substr(0, call);
    if (_errors.contains(key))
        return false;

    // The 52nd distinct key empties the set and is then stored alone, which bounds its size;
    // earlier errors count as new again.
    if (_errors.size() == REMEMBERED_ERRORS)
        _errors.clear();
    _errors.insert(key);
    return true;
}

}  // namespace controller
