/*
 * Extends the plain dialog into the end-of-run card, with its lines stacked from the top and its
 * buttons along the bottom. The height is added up first, from the same line heights that the
 * stacking then uses, so a new line has to go into both. The record badge is built with the card
 * but stays off until Show() or the game switches it on.
 */
#include "kits/controls/game_over_card.h"

#include "engine/ui/press_guard.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/confetti.h"

namespace kits {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr float kLineWidth = kDialogWidth - 2 * kDialogPadding;
constexpr float kTopRoom = 130;
constexpr float kCaptionHeight = 64;
constexpr float kScoreHeight = 250;
constexpr float kScoreText = 240;
constexpr float kWordedScoreText = 136;
constexpr float kBestHeight = 76;
constexpr float kBestText = 60;
constexpr float kButtonRoom = 340;

// The title's ribbon again, in gold.
Object& NewBestBadge(const Dialog& dialog) {
  // The title's parent is the ribbon, and the badge takes over its place. This needs a dialog
  // built with a title, as the handle is empty otherwise.
  const Place place = *dialog.title->Owner().Parent()->Get<Box>();
  Object& badge = NewBox(*dialog.card, "NewBest", place);
  // Switched off before the confetti goes in, so the burst waits for the badge to be switched on.
  badge.SetActive(false);
  Confetti(badge, Place::Centered({0, 0}));
  Ribbon(badge, "Ribbon", Place::Fill(), Tr("NEW_BEST"));
  return badge;
}

}  // namespace

void GameOverCard::Show(int runScore, int bestScore, bool isNewBest) const {
  score->text = std::to_string(runScore);
  best->text = Tr("BEST_N", bestScore);
  newBest->SetActive(isNewBest);
}

GameOverCard NewGameOverCard(Object& screen, const Theme& theme, const GameOverOptions& options) {
  const float captionHeight = options.scoreCaption ? kCaptionHeight : 0;
  // By default 130 + 64 + 250 + 76 + 0 + 340 = 860, and 796 without the caption.
  const float height = kTopRoom + captionHeight + kScoreHeight + kBestHeight + options.extraHeight + kButtonRoom;
  GameOverCard over{NewDialog(screen, "GameOverCard", Tr("GAME_OVER"), height, theme)};
  Object& card = *over.card;
  over.root->Add<PressGuard>();  // against the taps of the play that has just ended
  over.newBest = NewBestBadge(over);

  float top = kTopRoom;
  // Returns the place at the current top and moves the top down by the line's height. With a
  // caption the lines start at 130, 194, 444 and 520. The calls must therefore stay in the order
  // in which the lines appear.
  const auto nextLine = [&top](float lineHeight) {
    return Place::Against(anchor::kTop, {0, -std::exchange(top, top + lineHeight)}, {kLineWidth, lineHeight});
  };
  // Without a caption no line is taken, so the score moves up to 130, in step with the height
  // above.
  if (options.scoreCaption) Label(card, "Caption", nextLine(captionHeight), Tr("SCORE"), theme.muted);
  const float scoreText = options.scoreCaption ? kScoreText : kWordedScoreText;
  over.score = Title(card, "Score", nextLine(kScoreHeight), "0", theme.card.text, scoreText);
  over.best = Label(card, "Best", nextLine(kBestHeight), Tr("BEST_N", 0), theme.muted, kBestText);
  over.extra = NewBox(card, "Extra", nextLine(options.extraHeight));

  std::vector<NamedFace> others;
  if (options.home) others.push_back({"Home", {.icon = icon::kHome}});
  const ButtonRow row = NewButtonRow(card, {"PlayAgain", {Tr("PLAY_AGAIN")}}, others, theme);
  over.playAgain = row.main;
  if (options.home) over.home = row.others.front();
  return over;
}

}  // namespace kits
