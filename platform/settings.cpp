/*
 * Loads the settings file into a Settings, refusing whatever it does not understand. LoadSettings
 * calls ReadSettings, which parses the text and walks it with one Section per JSON object; the
 * small Read functions name the keys of each object. A Section remembers which keys were asked
 * for, so RefuseUnread must come after all reads. Every complaint is thrown as a SettingsError, to
 * which LoadSettings adds the file's name. WithoutSecrets later masks the loaded tokens and key in
 * any text given to it.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/files.h"
#include "platform/http.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// JSON has no comments, so a key that starts with this mark is let through unread, whatever its
// value.
constexpr std::string_view kCommentMark = "//";
constexpr std::string_view kMask = "[secret]";

// One JSON object of the file. Keys that are absent keep their defaults; keys that nobody reads are refused.
class Section {
 public:
  // Keeps a reference to the object, so the parsed JSON must outlive the section. The prefix is
  // the path so far, empty at the root and "leaderboard." one level down, so that a complaint
  // names "leaderboard.host".
  Section(const Json& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

  [[noreturn]] void Refuse(std::string_view key, std::string_view complaint) const {
    throw SettingsError(fmt::format("\"{}{}\" {}", prefix_, key, complaint));
  }

  void Read(const std::string& key, bool& value) {
    const Json* node = Take(key);
    if (!node) return;
    if (!node->is_boolean()) Refuse(key, "must be true or false");
    value = node->get<bool>();
  }

  void Read(const std::string& key, int& value) {
    const Json* node = Take(key);
    if (!node) return;
    // The parser marks only whole numbers without a minus sign as unsigned, so -1 and 1.0 both
    // fail here. The upper bound is checked before the conversion to int, which would otherwise
    // mangle 2147483648.
    if (!node->is_number_unsigned() || *node < 1U || *node > unsigned{std::numeric_limits<int>::max()}) {
      Refuse(key, "must be a whole number above 0");
    }
    value = node->get<int>();
  }

  void Read(const std::string& key, std::string& value) {
    const Json* node = Take(key);
    if (!node) return;
    if (!node->is_string()) Refuse(key, "must be a text");
    value = node->get<std::string>();
    // Taking unsigned char keeps the bytes of UTF-8 text from reaching iscntrl as negative values.
    if (std::ranges::any_of(value, [](unsigned char c) { return std::iscntrl(c); })) {
      Refuse(key, "must hold no control characters");
    }
  }

  template <class Value>
  void Read(const std::string& key, Value& value, void (*read)(Section&, Value&)) {
    if (const Json* node = Take(key)) ReadObject(*node, key, value, read);
  }

  template <class Value>
  void ReadList(const std::string& key, std::vector<Value>& values, void (*read)(Section&, Value&)) {
    const Json* node = Take(key);
    if (!node) return;
    if (!node->is_array()) Refuse(key, "must be a list");
    for (const Json& element : *node) {
      // The index is the list's size before the new element is added, so in an empty list the
      // first one is called "moreGames[0]".
      const std::string name = fmt::format("{}[{}]", key, values.size());
      ReadObject(element, name, values.emplace_back(), read);
    }
  }

  void RefuseUnread() const {
    for (const auto& item : object_.items()) {
      if (!taken_.contains(item.key()) && !item.key().starts_with(kCommentMark)) Refuse(item.key(), "is not a setting");
    }
  }

 private:
  const Json* Take(const std::string& key) {
    // Noted even when the key is absent. A key whose value is null does count as present, so it
    // fails the caller's type check instead of keeping the default.
    taken_.insert(key);
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
  }

  template <class Value>
  void ReadObject(const Json& node, const std::string& name, Value& value, void (*read)(Section&, Value&)) const {
    if (!node.is_object()) Refuse(name, "must be an object");
    Section inner(node, prefix_ + name + ".");
    read(inner, value);
    // Each nested object is checked as soon as its own reader is done, so a misspelt key is
    // refused at any depth.
    inner.RefuseUnread();
  }

  const Json& object_;
  std::string prefix_;
  std::set<std::string> taken_;
};

// The colon allows a port, and the brackets an IPv6 address. A slash is not allowed, which is what
// rules out a scheme or a path.
bool IsHostCharacter(unsigned char c) {
  return std::isalnum(c) || std::string_view(".-:[]").find(c) != std::string::npos;
}

void ReadService(Section& section, WebService& service) {
  section.Read("host", service.host);
  section.Read("token", service.token);
  if (!std::ranges::all_of(service.host, IsHostCharacter)) {
    section.Refuse("host", "must be a name or name:port, with no scheme and no path");
  }
}

void ReadOtherApp(Section& section, OtherApp& app) {
  section.Read("icon", app.icon);
  section.Read("name", app.name);
  section.Read("url", app.url);
}

void ReadStore(Section& section, StoreSettings& store) {
  section.Read("pageUrl", store.pageUrl);
  section.Read("rateUrl", store.rateUrl);
  section.Read("moreAppsUrl", store.moreAppsUrl);
  section.ReadList("moreGames", store.moreGames, ReadOtherApp);
}

// Only myket and bazar are read this way, so "releases" under "playstore" is refused as an unknown
// setting.
void ReadStoreWithReleases(Section& section, StoreSettings& store) {
  ReadStore(section, store);
  section.Read("releases", store.releases, ReadService);
}

void ReadAdMob(Section& section, AdMobSettings& adMob) {
  section.Read("fill", adMob.fill);
  section.Read("interstitialUnit", adMob.interstitialUnit);
  section.Read("rewardedUnit", adMob.rewardedUnit);
  section.Read("bannerUnit", adMob.bannerUnit);
}

void ReadTapsell(Section& section, TapsellSettings& tapsell) {
  section.Read("fill", tapsell.fill);
  section.Read("appKey", tapsell.appKey);
  section.Read("rewardedZone", tapsell.rewardedZone);
  section.Read("interstitialZone", tapsell.interstitialZone);
  section.Read("interstitialVideoZone", tapsell.interstitialVideoZone);
  section.Read("bannerZone", tapsell.bannerZone);
}

AppStores ReadStoreName(Section& section) {
  // Stands when the key is absent. The match is exact, so "PlayStore" is refused.
  std::string name = "playstore";
  section.Read("store", name);
  if (name == "playstore") return AppStores::playstore;
  if (name == "myket") return AppStores::myket;
  if (name == "bazar") return AppStores::bazar;
  // Refuse never returns, which is why no value is needed after it.
  section.Refuse("store", "must be \"playstore\", \"myket\" or \"bazar\"");
}

std::filesystem::path ReadCaFile(Section& section, const std::filesystem::path& folder) {
  std::string name;
  section.Read("caFile", name);
  if (name.empty()) return {};
  std::error_code ignored;
  // The name is taken relative to the settings file's folder. With the error_code form a failed
  // lookup gives false and so a SettingsError, not a filesystem exception that LoadSettings would
  // not catch.
  if (!std::filesystem::is_regular_file(folder / name, ignored)) section.Refuse("caFile", "must name a file");
  return folder / name;
}

Json Parse(const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser's own message quotes the text, which may be a secret.
    throw SettingsError(fmt::format("it is not JSON (at byte {})", error.byte));
  } catch (const Json::exception&) {
    // Reached by a number such as 1e999. This handler must stay second, as parse_error derives
    // from Json::exception.
    throw SettingsError("it holds a number that is out of range");
  }
}

Settings ReadSettings(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadGivenFile(file);
  if (!text) throw SettingsError("it cannot be read");
  const Json root = Parse(*text);
  if (!root.is_object()) throw SettingsError("it must hold one JSON object");

  Settings settings;
  Section section(root, "");
  settings.store = ReadStoreName(section);
  settings.caFile = ReadCaFile(section, file.parent_path());
  section.Read("versionCode", settings.versionCode);
  section.Read("packageId", settings.packageId);
  section.Read("persianName", settings.persianName);
  section.Read("pushAppId", settings.pushAppId);
  section.Read("leaderboard", settings.leaderboard, ReadService);
  section.Read("runsBetweenInterstitials", settings.runsBetweenInterstitials);
  section.Read("adMob", settings.adMob, ReadAdMob);
  section.Read("tapsell", settings.tapsell, ReadTapsell);
  section.Read("playstore", settings.playstore, ReadStore);
  section.Read("myket", settings.myket, ReadStoreWithReleases);
  section.Read("bazar", settings.bazar, ReadStoreWithReleases);
  section.RefuseUnread();
  return settings;
}

void Mask(std::string& text, const std::string& secret) {
  // An empty text is found at every position, so an unset secret would otherwise fill the result
  // with masks.
  if (secret.empty()) return;
  // The search goes on behind the mask just written. Starting again at the same place would never
  // end for a secret such as "secret", which the mask itself contains.
  for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMask.size())) {
    text.replace(at, secret.size(), kMask);
  }
}

}  // namespace

const StoreSettings& Settings::CurrentStore() const {
  switch (store) {
    case AppStores::myket: return myket;
    case AppStores::bazar: return bazar;
    case AppStores::playstore: break;
  }
  return playstore;
}

std::string Settings::WithoutSecrets(std::string_view text) const {
  std::string masked(text);
  // The leaderboard token is looked for both as it is and as it appears in an address: "a+b" and
  // "a%2Bb".
  for (const std::string& secret :
       {leaderboard.token, UrlEncode(leaderboard.token), myket.releases.token, bazar.releases.token, tapsell.appKey}) {
    Mask(masked, secret);
  }
  return masked;
}

Settings LoadSettings(const std::filesystem::path& file) {
  try {
    return ReadSettings(file);
  } catch (const SettingsError& error) {
    throw SettingsError(fmt::format("Bad settings file {}: {}", file.string(), error.what()));
  }
}

}  // namespace platform
