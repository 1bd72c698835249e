#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AppStores { playstore, myket, bazar };

// A web service. The host is "name" or "name:port", always reached over HTTPS; the token is a secret.
struct WebService {
  std::string host;
  std::string token;
};

// One entry of the more-games popup.
struct OtherApp {
  std::string icon;  // The path of a picture among the resources, such as "Icons/OrbMeld".
  std::string name;
  std::string url;
};

struct StoreSettings {
  std::string pageUrl;
  std::string rateUrl;
  std::string moreAppsUrl;
  WebService releases;  // The developer API that names the latest release; the playstore has none.
  std::vector<OtherApp> moreGames;
};

struct AdMobSettings {
  bool fill = true;
  std::string interstitialUnit = "house-interstitial";
  std::string rewardedUnit = "house-rewarded";
  std::string bannerUnit = "house-banner";
};

struct TapsellSettings {
  bool fill = true;
  std::string appKey;  // A secret.
  std::string rewardedZone = "house-rewarded";
  std::string interstitialZone = "house-interstitial";
  std::string interstitialVideoZone = "house-interstitial-video";
  std::string bannerZone = "house-banner";
};

// The settings of the build, as `settings.example.json` documents them. The defaults send nothing anywhere.
struct Settings {
  AppStores store = AppStores::playstore;
  int versionCode = 1;
  std::string packageId = "com.zentrova.brainplaycrate";
  std::string persianName = "لودومکس";
  std::string pushAppId;
  std::filesystem::path caFile;  // Trusted in place of the system's certificates, if given.
  WebService leaderboard;

  int runsBetweenInterstitials = 4;
  AdMobSettings adMob;
  TapsellSettings tapsell;

  StoreSettings playstore;
  StoreSettings myket;
  StoreSettings bazar;

  const StoreSettings& CurrentStore() const;

  // The text with every secret masked. A server may quote a request, so its words pass here on their way to the log.
  std::string WithoutSecrets(std::string_view text) const;
};

// Its message names the file and the key at fault, and never holds a value.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws SettingsError.
Settings LoadSettings(const std::filesystem::path& file);

}  // namespace platform
