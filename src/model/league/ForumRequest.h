#pragma once

#include "model/transport/JSONRequest.h"

namespace model {

/// One page of a forum thread.
class ForumRequest : public JSONRequest {
public:
    bool changesService() const override { return false; }

    void construct(ServerRequestQueue* serverRequestQueue);

    void newThread(std::string_view threadId, std::string_view leagueId, int pageNumber = 0);
    void goToPage(int pageNumber);

    /// Aims at the thread's first page.
    void reloadThread();

    /// One group of rows {`label`, `id`, `quoteId`}.
    Value threadList() const;

    /// The thread asked for last, and its posts on the page as {`id`, `text`}, each text as it reads.
    const std::string& threadId() const { return _threadId; }
    Value posts() const;

protected:
    /// Undoes the escapes that the service leaves in a post, and gives it as markup.
    static std::string stripSlashes(std::string_view text);

private:
    static std::string postMarkup(const Value& post);

    std::string _threadId;
};

}  // namespace model
