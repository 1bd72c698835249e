/*
 * Shows the current language in a dropdown and stores the player's choice as both entry and code
 * before it reloads scene 0. It leaves the loaded table alone; the new code takes effect at the
 * next LoadLanguage.
 */
#include "hub/core/language/lang_drop_down.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "hub/core/language/game_multi_lang.h"

namespace hub {

void LangDropDown::OnWake() {
  drp = Get<engine::Dropdown>();
  index = engine::prefs::GetIntWithin(GameMultiLang::kIndexKey, 0, std::ssize(myLangs) - 1, EntryOfCurrentLanguage());
  // Set without a notice and before Choose is subscribed, since Choose would store the entry and
  // reload the scene.
  drp->SetValue(index, engine::Notify::No);
  Subscribe(drp->changed, &LangDropDown::Choose);
}

int LangDropDown::EntryOfCurrentLanguage() const {
  const auto found = std::ranges::find(myLangs, GameMultiLang::GetStringLanguageByEnum(GameMultiLang::currentLanguage));
  // A language that myLangs lacks selects entry 0.
  return found == myLangs.end() ? 0 : static_cast<int>(found - myLangs.begin());
}

void LangDropDown::Choose(int entry) {
  index = entry;
  engine::prefs::SetInt(GameMultiLang::kIndexKey, index);
  engine::prefs::SetString(GameMultiLang::kLanguageKey, myLangs[index]);
  engine::log::Info("language changed to {}", myLangs[index]);
  engine::scenes::Load(0);
}

}  // namespace hub
