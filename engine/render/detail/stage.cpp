/*
 * Keeps the list of enabled drawables and of cameras, and works out from them what is seen. Each
 * drawable remembers its slot in entries_, so adding and removing need no search, and every change
 * to the list has to keep slot and entry in step. Settle compares what the cameras see now with
 * what it noted before and raises becameVisible. Draw hands the whole stage to the renderer, or
 * does nothing without a display.
 */
#include "engine/render/detail/stage.h"

#include "engine/render/detail/renderer.h"
#include "engine/render/detail/view.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/render/shadow.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// What all cameras together see.
class Sight {
 public:
  // The views are taken once, so one Sight can test many drawables, but it does not follow a
  // camera that moves later.
  explicit Sight(const std::vector<Camera*>& cameras) {
    for (const Camera* camera : cameras) views_.emplace_back(View::Of(*camera), camera->layers);
  }

  bool Sees(const Drawable& drawable) const {
    const Bounds bounds = drawable.WorldBounds();
    // One and the same camera must both show the drawable's layer and have its bounds in view.
    return std::ranges::any_of(
        views_, [&](const auto& view) { return IsOnLayers(drawable, view.second) && view.first.Sees(bounds); });
  }

 private:
  std::vector<std::pair<View, LayerMask>> views_;
};

}  // namespace

void SetOverlay(std::function<void(Painter&)> paint) { SystemOf<Stage>().overlay = std::move(paint); }

void Stage::Add(Camera& camera) {
  std::erase_if(cameras_, [](const Handle<Camera>& known) { return !known; });
  cameras_.emplace_back(camera);
}

void Stage::Add(Drawable& drawable) {
  if (drawable.stageIndex_) return;
  drawable.stageIndex_ = entries_.size();
  entries_.push_back({.drawable = &drawable,
                      .serial = drawable.serial_,
                      .model = dynamic_cast<const Model*>(&drawable),
                      .fadesInFog = dynamic_cast<const Shadow*>(&drawable) != nullptr});
}

void Stage::Remove(Drawable& drawable) {
  if (!drawable.stageIndex_) return;
  // The last entry fills the gap: with three entries, removing slot 0 moves entry 2 there and
  // tells its drawable so. If the removed drawable is itself the last, these lines change nothing,
  // but the reset must follow them, since they write its index too.
  entries_[*drawable.stageIndex_] = entries_.back();
  entries_.back().drawable->stageIndex_ = drawable.stageIndex_;
  entries_.pop_back();
  drawable.stageIndex_.reset();
}

std::vector<Camera*> Stage::Cameras() const {
  std::vector<Camera*> cameras;
  for (const Handle<Camera>& camera : cameras_) {
    if (camera && camera->IsEnabled() && camera->Owner().IsActive()) cameras.push_back(camera.Get());
  }
  // Stable, so cameras of equal order stay in the order they were added.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

bool Stage::IsOnScreen(const Drawable& drawable) const { return drawable.IsLive() && Sight(Cameras()).Sees(drawable); }

// Only drawables that someone listens to are watched.
void Stage::Settle() {
  const Sight sight(Cameras());
  std::vector<std::pair<std::uint64_t, Handle<Drawable>>> arrivals;
  for (Entry& entry : entries_) {
    if (!entry.drawable->becameVisible.HasSubscribers() || !entry.drawable->IsRunning()) continue;
    const bool onScreen = sight.Sees(*entry.drawable);
    // The exchange notes the new state in either case, so only a change from unseen to seen
    // counts. Switching a drawable off and on gives it a fresh entry, which starts as unseen.
    if (!std::exchange(entry.wasOnScreen, onScreen) && onScreen) arrivals.emplace_back(entry.serial, entry.drawable);
  }
  // Subscribers are called after the loop because they may add or remove drawables, which would
  // shift entries_ under it. Sorting by serial gives a fixed order, which entries_ lacks. An
  // earlier subscriber may also have destroyed or disabled a later arrival, hence the second
  // check.
  std::ranges::sort(arrivals, {}, [](const auto& arrival) { return arrival.first; });
  for (const auto& [serial, drawable] : arrivals) {
    if (drawable && drawable->IsLive() && drawable->IsRunning()) drawable->becameVisible();
  }
}

void Stage::Draw() {
  Display* display = Display::Current();
  if (!display) return;
  const int scene = Director::Current().ActiveIndex();
  if (std::exchange(drawnScene_, scene) != scene) display->GetRenderer().MakeRoom();
  display->GetRenderer().Draw(*this);
}

}  // namespace engine
