/*
 * Shows a page of the site in one of two ways, chosen by whether the site's address is set. With
 * an address, the page opens in the system's browser; without one, the packaged HTML is reduced to
 * its headings and paragraphs and shown on a sheet.
 */
#include "platform/device/url_opener.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "engine/files/settings.h"
#include "engine/window/desktop.h"
#include "platform/sandbox/sheet.h"
#include "platform/site_address.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kSiteSetting[] = "siteUrl";

class BrowserOpener final : public UrlOpener {
public:
    void OpenSitePage(std::string_view page) override {
        const std::string url = AsFolderAddress(Setting(kSiteSetting)).append(page);
        // Lower case serves the comparison only; the address is opened as it was written.
        if (!ToLower(url).starts_with("https://")) {
            LogError("The setting siteUrl is not an https address");
        } else if (!Desktop::OpenUrl(url)) {
            LogError("No browser would open " + url);
        }
    }
};

/// The texts of the elements `tag`, as paragraphs. The packaged pages use no markup inside them.
std::string TextsOf(std::string_view html, std::string_view tag) {
    const std::string open = fmt::format("<{}>", tag);
    std::vector<std::string> texts;
    // Each pass cuts the view just behind the tag found, so the next search starts there. The text
    // runs to the next "<", and joining its words with single spaces removes line breaks and
    // indentation.
    for (std::size_t at = html.find(open); at != html.npos; at = html.find(open)) {
        html.remove_prefix(at + open.size());
        texts.push_back(fmt::format("{}", fmt::join(Words(html.substr(0, html.find('<'))), " ")));
    }
    return fmt::format("{}", fmt::join(texts, "\n\n"));
}

class SandboxOpener final : public UrlOpener {
public:
    void OpenSitePage(std::string_view page) override {
        const std::string file = fmt::format("Sandbox/{}", page);
        const auto html = ReadAsset(file);
        if (!html) return ReportMissingAsset(file);
        OpenTextSheet(TextsOf(*html, "h1"), TextsOf(*html, "p"));
    }
};

}  // namespace

UrlOpener& UrlOpener::Get() {
    // Decided anew at each call.
    if (Setting(kSiteSetting).empty()) return Global<SandboxOpener>();
    return Global<BrowserOpener>();
}

}  // namespace platform
