/*
 * Runs a level from its layout to the win. OnWake loads the chosen level and spawns its tubes, and
 * OnFrame turns a press into a click on a tube, which lifts it, puts it down or starts a pour. A
 * finished pour is pushed for undo and then checked for the win. isTransfer_ blocks clicks and
 * undo until the pouring tube is home again, and state_ stops input after the win.
 */
#include "games/flaskpour/play/level_manager.h"

#include <set>

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/screen.h"
#include "games/flaskpour/levels/resource_manager.h"
#include "games/flaskpour/menus/game_manager.h"
#include "games/flaskpour/menus/shared_panels.h"
#include "hub/services/ads/ad_manager.h"

namespace flaskpour {

using namespace engine;

namespace {

constexpr int kMostInOneRow = 6;
constexpr int kLeastColumns = 4;
constexpr float kRowDrop = 1;
constexpr float kRowShareOfHeight = 1.f / 6;

float HeightForWidth(float width) { return width * screen::Size().y / screen::Size().x; }

}  // namespace

void LevelManager::OnWake() {
  Instance = this;
  played_ = GameManager::LoadGameData();
  // Reads the level from played_, so the game data has to be loaded first.
  LoadLevel();
  state_ = State::Playing;
}

void LevelManager::OnStart() { hub::AdManager::instance->ShowBanner(); }

void LevelManager::LoadLevel() {
  const auto columns = Level().LiquidDataMap();
  float expectWidth = 0;
  const std::vector<Vec2> positions = PositionsForHolders(static_cast<int>(columns.size()), expectWidth);
  // Fits the width to the screen: a width of 4 on a screen twice as high as wide gives a view 8
  // high, so half is 4.
  _camera->halfHeight = HeightForWidth(expectWidth) / 2;

  for (std::size_t i = 0; i < columns.size(); ++i) {
    Holder& holder = Spawn(_holderPrefab, {.position = Vec3(positions[i], 0)});
    holder.Init(columns[i]);
    _holders.emplace_back(holder);
  }
}

std::vector<Vec2> LevelManager::PositionsForHolders(int count, float& expectWidth) const {
  const float spacing = _minXDistanceBetweenHolders;
  std::vector<Vec2> positions;
  const auto addRow = [&](int tubes, float height) {
    for (int i = 0; i < tubes; ++i) {
      // Centres the row on this object: three tubes get -1, 0 and 1, four get -1.5 to 1.5.
      const float column = static_cast<float>(i) - static_cast<float>(tubes - 1) / 2;
      positions.push_back(Owner().Position2D() + Vec2(column * spacing, height - kRowDrop));
    }
  };

  if (count <= kMostInOneRow) {
    expectWidth = spacing * static_cast<float>(std::max(kLeastColumns, count));
    addRow(count, 0);
    return positions;
  }
  // The upper row takes the odd tube: seven become 4 and 3, in a view 5 spacings wide.
  const int top = (count + 1) / 2;
  expectWidth = spacing * static_cast<float>(std::max(kLeastColumns, top + 1));
  const float rise = HeightForWidth(expectWidth) * kRowShareOfHeight;
  addRow(top, rise);
  addRow(count - top, -rise);
  return positions;
}

void LevelManager::OnFrame() {
  if (state_ != State::Playing || !input::Pressed() || SharedUIManager::CoversScene()) return;
  for (const Handle<Collider>& collider : physics2d::OverlapPoint(_camera->ScreenToWorld(input::Position()))) {
    if (const Handle<Holder> holder = collider->Get<Holder>()) return OnClickHolder(*holder);
  }
}

Handle<Holder> LevelManager::LiftedHolder() const {
  const auto lifted = std::ranges::find_if(_holders, [](const Handle<Holder>& holder) { return holder->IsPending(); });
  return lifted == _holders.end() ? nullptr : *lifted;
}

void LevelManager::OnClickHolder(Holder& holder) {
  if (isTransfer_) return;
  if (holder.IsPending()) return holder.ClearPending();

  if (const Handle<Holder> lifted = LiftedHolder()) {
    if (lifted->CanPourInto(holder)) return Pour(*lifted, holder);
    // No pour is possible, so the lifted tube goes down and the clicked one is lifted in its
    // place, unless it is empty.
    lifted->ClearPending();
  }
  if (holder.TopLiquid()) holder.StartPending();
}

void LevelManager::Pour(Holder& from, Holder& to) {
  isTransfer_ = true;
  // Recorded before the pour starts, because the amounts it is worked out from change during the
  // flow.
  const MoveData move{from, to, from.PortionFor(to)};
  Routine pour = from.MoveAndTransferLiquid(to, [this, move] {
    _undoStack.push(move);
    CheckAndGameOver();
  });
  // Released at the end of the whole routine, later than the push above, which comes while the
  // tube is still tilted.
  StartRoutine(SimpleCoroutine::CoroutineEnumerator(std::move(pour), [this] { isTransfer_ = false; }));
}

void LevelManager::OnClickUndo() {
  if (state_ != State::Playing || isTransfer_ || !HaveUndo()) return;
  if (const Handle<Holder> lifted = LiftedHolder()) lifted->ClearPending();

  const MoveData move = _undoStack.top();
  _undoStack.pop();
  // Goes through HandOver because the way back may land on another colour, which CanPourInto would
  // refuse.
  move.ToHolder->HandOver(*move.FromHolder, move.Liquid.value);
}

void LevelManager::CheckAndGameOver() {
  std::set<int> colours;
  for (const Handle<Holder>& holder : _holders) {
    if (holder->Liquids().size() > 1) return;
    // A colour split over two tubes is not a win, even if each holds nothing else. Empty tubes are
    // passed over, and a tube need not be full.
    if (holder->TopLiquid() && !colours.insert(holder->TopLiquid()->GroupId()).second) return;
  }
  OverTheGame();
}

void LevelManager::OverTheGame() {
  if (state_ != State::Playing) return;
  PlayClipIfCan(_winClip, kEffectVolume);
  // Set before the event, so listeners find the level over and completed.
  state_ = State::Over;
  ResourceManager::CompleteLevel(GameMode(), Level().no);
  LevelCompleted();
}

}  // namespace flaskpour
