/*
 * Holds the preferences in memory and saves them through a BackgroundWriter. The free functions
 * all work on one Store, whose reads never touch the disk after loading. A change sets saveDue_,
 * and EndFrame saves once that time has come; loss of focus, a pause, the quit and destruction
 * save without waiting for it.
 */
#include "engine/storage/preferences.h"

#include <optional>

#include "engine/frame/engine.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/preferences_file.h"
#include "platform/files.h"

namespace engine::prefs {
namespace {

constexpr double kSecondsToSave = 1;

class Store : public System {
 public:
  Store() {
    const auto& folder = Engine::Current().GetSetup().dataFolder;
    // Without a data folder file_ stays empty, and the values live in memory only.
    if (!folder.empty()) Load(folder / kFileName);
  }

  // Objects may store something as they are destroyed, after the quit.
  ~Store() override { Save(); }

  const Values& All() const { return values_; }

  template <class T>
  const T* Find(std::string_view key) const {
    const auto entry = values_.find(key);
    // A value stored as another type also gives null, so GetFloat on a key set by SetInt returns
    // the fallback.
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  }

  template <class T, class Given>
  void Set(std::string_view key, Given value) {
    // Storing an equal value of the same type schedules no save.
    if (const T* old = Find<T>(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), T(value));
    NoteChange();
  }

  void Remove(std::string_view key) {
    if (values_.erase(std::string(key))) NoteChange();
  }

  void SaveAtFrameEnd() {
    // Only brings a pending save forward; with no change noted there is nothing to write.
    if (saveDue_) saveDue_ = time::RealNow();
  }

 private:
  Rank Order() const override { return Rank::Storage; }

  void EndFrame() override {
    if (saveDue_ && time::RealNow() >= *saveDue_) Save();
  }
  void OnFocus(bool focused) override {
    if (!focused) Save();
  }
  void OnPause(bool paused) override {
    if (paused) Save();
  }
  void OnQuit() override {
    Save();
    writer_.WaitUntilIdle();
  }

  void Load(const std::filesystem::path& file) {
    const auto text = platform::ReadFile(file);
    auto stored = text ? Decode(*text) : std::nullopt;
    if (stored) values_ = std::move(*stored);
    // If the file gave no usable values, it must first be set aside. Should that fail, file_ stays
    // empty and the old contents aren't overwritten.
    if (stored || platform::SetAside(file)) file_ = file;
  }

  void NoteChange() {
    // Later changes don't push the time back: with changes at 0, 0.5 and 0.9 seconds, one save
    // falls due at 1.
    if (!saveDue_) saveDue_ = time::RealNow() + kSecondsToSave;
  }

  void Save() {
    const bool changed = std::exchange(saveDue_, std::nullopt).has_value();
    // The lambda owns a copy of the values, so the writer's thread can encode it while values_
    // goes on changing.
    if (changed && !file_.empty()) writer_.Write(file_, [values = values_] { return Encode(values); });
    // Runs even when nothing changed, so each save gives earlier failed writes another chance.
    writer_.Retry();
  }

  std::filesystem::path file_;  // empty if nothing may be written
  Values values_;
  std::optional<double> saveDue_;
  // Its destructor finishes waiting changes, so the Save in ~Store is still carried out.
  BackgroundWriter writer_;
};

Store& TheStore() { return SystemOf<Store>(); }

template <class T, class Fallback>
T GetOr(std::string_view key, Fallback fallback) {
  const T* value = TheStore().Find<T>(key);
  return value ? *value : T(fallback);
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return GetOr<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return GetOr<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return GetOr<std::string>(key, fallback); }

int GetIntWithin(std::string_view key, int min, int max, int fallback) {
  const int value = GetInt(key, fallback);
  // A value out of range is replaced, not clamped: with 0 to 10 and a fallback of 5, a stored 12
  // gives 5. The fallback itself isn't checked.
  return value >= min && value <= max ? value : fallback;
}

void SetInt(std::string_view key, int value) { TheStore().Set<int>(key, value); }
void SetFloat(std::string_view key, float value) { TheStore().Set<float>(key, value); }
void SetString(std::string_view key, std::string_view value) { TheStore().Set<std::string>(key, value); }

bool Has(std::string_view key) { return All().contains(key); }
void Remove(std::string_view key) { TheStore().Remove(key); }
void Flush() { TheStore().SaveAtFrameEnd(); }
const Values& All() { return TheStore().All(); }

}  // namespace engine::prefs
