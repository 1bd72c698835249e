#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/text/text_style.h"
#include "hub/core/language/app_stores.h"
#include "hub/core/persistent.h"

namespace hub {

enum class Language { Farsi, English };

// The interface language, its table of texts and its font. All copies share them.
class GameMultiLang : public Persistent {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  static constexpr char kLanguageKey[] = "_language";
  static constexpr char kIndexKey[] = "_language_index";

  static inline engine::Handle<GameMultiLang> Instance;
  static inline Table Fields;
  static inline Language currentLanguage = Language::English;
  static inline AppStores currentAppStore = AppStores::playstore;
  // For texts that outlive the scene in which the language was changed.
  static inline engine::Event<> OnLanguageChanged;

  // A missing key logs an error and gives no text.
  static std::string GetTraduction(std::string_view key);
  static engine::Font LoadFont();

  static void LoadLanguage();
  // Stores the code ("En" or "Fa") and reloads the first scene in that language.
  static void ChangeLanguage(std::string_view lang);

  // An unknown code means the store's own language.
  static Language GetCurrentLanguage(std::string_view language);
  static std::string GetStringLanguageByEnum(Language language);

  // Lines of "key=value". A repeated key ends the reading.
  static Table ParseTable(std::string_view text);

 private:
  void OnWake() override;
};

}  // namespace hub
