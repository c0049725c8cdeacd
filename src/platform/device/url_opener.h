#pragma once

#include <string_view>

namespace platform {

/// Shows the pages of the maker's site.
class UrlOpener {
public:
    static UrlOpener& Get();
    virtual ~UrlOpener() = default;

    /// Opens the setting `siteUrl` + `page` ("policy.html") in the system's browser, over HTTPS only. While no site is
    /// set, the packaged page of that name shows on a sheet.
    virtual void OpenSitePage(std::string_view page) = 0;
};

}  // namespace platform
