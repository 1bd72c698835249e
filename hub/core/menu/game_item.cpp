/*
 * Fills in one menu card from its own fields and the registry: icon, colours and best result. It
 * also works the other way, writing the card's colours into the registry, from which the header
 * and the panels take them once the game is active. A tap passes the game's name to
 * MainMenuController.
 */
#include "hub/core/menu/game_item.h"

#include "hub/core/language/game_multi_lang.h"
#include "hub/core/menu/main_menu_controller.h"
#include "hub/core/registry/save_load_system.h"

namespace hub {
namespace {

constexpr char kPersianLevel[] = "مرحله";
constexpr char kPersianScore[] = "امتیاز";

}  // namespace

void GameItem::PlayGame() { MainMenuController::Instance->PlayGame(gameName); }

void GameItem::OnStart() {
  if (const auto icon = engine::Art::Find("Icons/" + gameName)) gameIconImage->art = icon;

  GameDataCard& registry = Registry();
  const GameData* entry = registry.DataKeeper.Find(gameName);
  bestScoreCounterText->SetTypeface(GameMultiLang::LoadFont());
  // A game with no entry yet shows 0.
  bestScoreCounterText->text = CounterText(entry ? entry->BestScore : 0);
  bestScoreCounterText->color = textGameColor;
  cardHeader->color = baseGameColor;

  const int index = registry.GetLocalGameIndex(gameName);
  registry.SetLocalBaseGameColor(baseGameColor, index);
  registry.SetLocalTextGameColor(textGameColor, index);
}

// With a best of 3 and a maxLevel of 50, a level game reads "LEVEL: 3 / 50" with the 3 in bold;
// other games show a score with no limit.
std::string GameItem::CounterText(int best) const {
  if (GameMultiLang::currentLanguage == Language::English) {
    return isLevelGame ? fmt::format("LEVEL: <b>{}</b> / {}", best, maxLevel) : fmt::format("SCORE: <b>{}</b>", best);
  }
  return isLevelGame ? fmt::format("{}: <b>{}</b> / {}", kPersianLevel, best, maxLevel)
                     : fmt::format("{}: <b>{}</b>", kPersianScore, best);
}

}  // namespace hub
