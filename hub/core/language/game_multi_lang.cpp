/*
 * Keeps the interface language and its texts in static members, filled from one text resource per
 * language. LoadLanguage turns the stored code into a language, rereads the table and then raises
 * the change event. ChangeLanguage stores a new code, goes through the same path and reloads scene
 * 0. Until the first LoadLanguage the table is empty, so a lookup finds nothing.
 */
#include "hub/core/language/game_multi_lang.h"

#include <sstream>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"

namespace hub {
namespace {

// Turns a backslash followed by n into a real line break, which a one-line table entry can't
// contain. A backslash before another letter stays as it is.
std::string WithLineBreaks(std::string_view value) {
  constexpr std::string_view kEscape = "\\n";
  std::string text;
  while (!value.empty()) {
    const bool breaks = value.starts_with(kEscape);
    text += breaks ? '\n' : value.front();
    value.remove_prefix(breaks ? kEscape.size() : 1);
  }
  return text;
}

}  // namespace

void GameMultiLang::OnWake() {
  KeepFirstCopy(Instance);
  LoadLanguage();
}

std::string GameMultiLang::GetTraduction(std::string_view key) {
  if (const auto found = Fields.find(key); found != Fields.end()) return found->second;
  engine::log::Error("There is no key with name: [{}] in your text files", key);
  return {};
}

engine::Font GameMultiLang::LoadFont() {
  return engine::Font::Load(currentLanguage == Language::English ? "Font/RockoUltraFLF" : "Font/SARBAZ");
}

void GameMultiLang::LoadLanguage() {
  const Language before = currentLanguage;
  currentLanguage = GetCurrentLanguage(engine::prefs::GetString(kLanguageKey));
  const std::string path = fmt::format("Languages/{}.txt", GetStringLanguageByEnum(currentLanguage));
  // A resource that can't be read leaves an empty table, and each lookup then logs an error.
  Fields = ParseTable(engine::resources::Read(path).value_or(""));
  // Raised after Fields is replaced, so that listeners find their texts in the new table.
  if (currentLanguage != before) OnLanguageChanged();
}

void GameMultiLang::ChangeLanguage(std::string_view lang) {
  // Stored first, because LoadLanguage reads the code back from the preferences.
  engine::prefs::SetString(kLanguageKey, lang);
  engine::prefs::Remove(kIndexKey);  // The dropdown then finds the language's entry by itself.
  LoadLanguage();
  engine::scenes::Load(0);
}

Language GameMultiLang::GetCurrentLanguage(std::string_view language) {
  if (language == "Fa") return Language::Farsi;
  if (language == "En") return Language::English;
  // Other codes, an empty one included, end here: English for playstore, Farsi for the rest.
  return currentAppStore == AppStores::playstore ? Language::English : Language::Farsi;
}

std::string GameMultiLang::GetStringLanguageByEnum(Language language) {
  switch (language) {
    case Language::Farsi: return "Fa";
    case Language::English: return "En";
  }
  return {};
}

GameMultiLang::Table GameMultiLang::ParseTable(std::string_view text) {
  Table table;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // The first equals sign splits the line, so "A=b=c" gives the key "A" and the text "b=c".
    // Spaces around it are kept.
    const size_t equals = line.find('=');
    if (equals == line.npos || line.starts_with('#')) continue;

    const std::string key = line.substr(0, equals);
    // The first text of a repeated key stays, and the lines after the repeat are not read.
    if (!table.emplace(key, WithLineBreaks(line.substr(equals + 1))).second) {
      engine::log::Error("The key [{}] is repeated in your text files", key);
      break;
    }
  }
  return table;
}

}  // namespace hub
