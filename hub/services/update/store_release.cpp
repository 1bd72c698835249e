/*
 * Builds the request for a store's latest release and reads the answer into a StoreRelease. The
 * two stores nest their data differently, so ParseRelease walks to the version object by the
 * store's own path and leaves the rest to ReadRelease.
 */
#include "hub/services/update/store_release.h"

#include "hub/services/web/loose_json.h"

namespace hub {
namespace {

using namespace loose_json;

// Returns a view into the argument, so the text behind it must live as long as the result is used.
std::string_view WithoutOuterQuotes(std::string_view text) {
  while (text.starts_with('"')) text.remove_prefix(1);
  while (text.ends_with('"')) text.remove_suffix(1);
  return text;
}

std::optional<StoreRelease> ReadRelease(const Node& version, std::string_view codeKey, std::string_view nameKey) {
  // A step missing on the way to the version arrives here as null and ends as no release.
  if (!version.is_object()) return std::nullopt;
  // The copy into name is made while the temporary string behind the view still exists.
  std::string name(WithoutOuterQuotes(Text(Member(version, nameKey))));
  // "1.4.7" becomes "7", a name without a dot stays whole, and "1.4." leaves an empty ending.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
  // The code may be sent as 15 or as "15"; missing or unreadable, it becomes 0.
  return StoreRelease{WholeNumber(Text(Member(version, codeKey))).value_or(0), name};
}

}  // namespace

std::optional<platform::HttpRequest> ReleaseRequest(const platform::Settings& settings) {
  const platform::WebService& api = settings.CurrentStore().releases;
  if (api.host.empty() || api.token.empty()) return std::nullopt;

  switch (settings.store) {
    case platform::AppStores::myket:
      return platform::HttpRequest{
          .host = api.host,
          .path = "/api/partners/applications/" + platform::UrlEncode(settings.packageId) + "/release-bundle",
          .query = {{"status", "3"}, {"offset", "0"}, {"limit", "1"}},
          .secretHeaders = {{"X-Access-Token", api.token}}};
    case platform::AppStores::bazar:
      return platform::HttpRequest{.host = api.host,
                                   .path = "/v1/apps/releases/last-published",
                                   .secretHeaders = {{"CAFEBAZAAR-PISHKHAN-API-SECRET", api.token}}};
    case platform::AppStores::playstore: break;
  }
  return std::nullopt;
}

std::optional<StoreRelease> ParseRelease(platform::AppStores store, std::string_view answer) {
  const std::optional<Node> root = Parse(answer);
  if (!root) return std::nullopt;
  if (store == platform::AppStores::myket) {
    // Takes the first version of the first release; the request asks for one release only.
    return ReadRelease(First(Member(First(Member(*root, "releases")), "versions")), "versionCode", "versionNumber");
  }
  return ReadRelease(First(Member(Member(*root, "release"), "packages")), "version_code", "version_name");
}

}  // namespace hub
