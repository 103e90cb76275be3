/*
 * Finds the functions of two libraries at run time and hands them out as tables of pointers. Each
 * library() does the work on its first call and keeps the outcome, a failure too, so a later call
 * does not try again. A table is given out only when it is complete, so callers test the pointer
 * to the table and not the single functions.
 */
#include "platform/net/private/Libraries.h"

#include "platform/system/private/Library.h"

#include <optional>

namespace platform {

const Curl* Curl::library()
{
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        // The function pointers outlive this local object, so its end must not unload the library.
        Library library("curl", 4);
        Curl curl;
        // The chain stops at the first function that is not found: without curl_share_init, say,
        // the whole table counts as missing. A member added to Curl needs a line here, or it stays
        // null in a table that passes as complete.
        const bool complete = library.resolve(curl.globalInit, "curl_global_init") &&
                              library.resolve(curl.multiInit, "curl_multi_init") &&
                              library.resolve(curl.multiSetopt, "curl_multi_setopt") &&
                              library.resolve(curl.multiAddHandle, "curl_multi_add_handle") &&
                              library.resolve(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
                              library.resolve(curl.multiSocketAction, "curl_multi_socket_action") &&
                              library.resolve(curl.multiInfoRead, "curl_multi_info_read") &&
                              library.resolve(curl.shareInit, "curl_share_init") &&
                              library.resolve(curl.shareSetopt, "curl_share_setopt") &&
                              library.resolve(curl.easyInit, "curl_easy_init") &&
                              library.resolve(curl.easySetopt, "curl_easy_setopt") &&
                              library.resolve(curl.easyGetinfo, "curl_easy_getinfo") &&
                              library.resolve(curl.easyCleanup, "curl_easy_cleanup") &&
                              library.resolve(curl.slistAppend, "curl_slist_append") &&
                              library.resolve(curl.slistFreeAll, "curl_slist_free_all");
        return complete ? std::optional(curl) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

const SuffixLibrary* SuffixLibrary::library()
{
    static const std::optional<SuffixLibrary> loaded = []() -> std::optional<SuffixLibrary> {
        Library library("psl", 5);
        SuffixLibrary psl;
        const bool complete = library.resolve(psl.latest, "psl_latest") && library.resolve(psl.free, "psl_free") &&
                              library.resolve(psl.registrableDomain, "psl_registrable_domain");
        return complete ? std::optional(psl) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace platform
