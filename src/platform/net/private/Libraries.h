#pragma once

#include <curl/curl.h>
#include <libpsl.h>

namespace platform {

// The network libraries are loaded on their first use, not at start: the HTTP library and the two dozen that it brings
// (TLS, Kerberos, directory and file-transfer clients) take longer to load and bind than the sign-in page takes to
// paint, and that page sends nothing until the member signs in.

/// The HTTP library's functions that the program calls.
struct Curl {
    /// Loads the library once; null when it cannot be loaded, and then every transfer fails to connect.
    static const Curl* library();

    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_setopt) multiSetopt = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_socket_action) multiSocketAction = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_share_init) shareInit = nullptr;
    decltype(&::curl_share_setopt) shareSetopt = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
};

/// The public-suffix library's functions, which only a redirect needs.
struct SuffixLibrary {
    /// Null when it cannot be loaded, and then each name is its own registrable domain.
    static const SuffixLibrary* library();

    decltype(&::psl_latest) latest = nullptr;
    decltype(&::psl_free) free = nullptr;
    decltype(&::psl_registrable_domain) registrableDomain = nullptr;
};

}  // namespace platform
