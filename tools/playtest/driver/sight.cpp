/*
 * Finds controls that can be reached, by path or by object, and sums up the app as a line of text
 * or as a hash. Both searches ask the engine for the reachable controls anew on each call, so a
 * result holds for that moment, and an empty one means that nothing matches now.
 */
#include "tools/playtest/driver/sight.h"

#include <cstdint>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences_file.h"

namespace playtest {
namespace {

// The last name of the path is the object's own; those before it may be any of its parents', in order.
bool Answers(const engine::Object& object, std::string_view path) {
  // For "Menu/Shop/Close" the object must be named Close, and then each ancestor is tried against
  // "Menu/Shop". Ancestors in between may be skipped, and a Shop with no Menu above it does not
  // end the search.
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return object.name == path;
  if (object.name != path.substr(slash + 1)) return false;

  for (auto parent = object.Parent(); parent; parent = parent->Parent()) {
    if (Answers(*parent, path.substr(0, slash))) return true;
  }
  return false;
}

// FNV-1a, which is the same on every machine.
class Hasher {
 public:
  void AddText(std::string_view bytes) {
    for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * kPrime;
  }

  // Hashes the raw bytes of the value, so Plain must hold no pointers or padding, whose bytes
  // could differ between equal states.
  template <class Plain>
  void Add(const Plain& value) {
    AddText({reinterpret_cast<const char*>(&value), sizeof value});
  }

  std::string Hex() const { return fmt::format("{:016x}", hash_); }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace

std::optional<engine::SeenControl> FindControl(std::string_view path) {
  for (const auto& control : engine::ReachableControls()) {
    if (Answers(*control.object, path)) return control;
  }
  return std::nullopt;
}

// The holder itself wins even when a control inside it was listed earlier; otherwise the first one
// inside is taken.
std::optional<engine::SeenControl> FindControl(const engine::Object& holder) {
  std::optional<engine::SeenControl> within;
  for (const auto& control : engine::ReachableControls()) {
    if (control.object.Get() == &holder) return control;
    if (!within && control.object->IsWithin(holder)) within = control;
  }
  return within;
}

std::string DescribeScreen() {
  std::string line =
      fmt::format("scene {}, time scale {}, texts:", engine::scenes::ActiveName(), engine::time::Scale());
  for (const auto& seen : engine::VisibleTexts()) line += fmt::format(" \"{}\"", seen.text);
  line += ", controls:";
  for (const auto& seen : engine::ReachableControls()) line += " " + seen.name;
  return line;
}

std::string StateHash() {
  Hasher hasher;
  hasher.AddText(engine::scenes::ActiveName());
  // Order counts: the same objects visited in another sequence give another hash.
  for (const auto& object : engine::AllObjects(engine::Search::All)) {
    hasher.AddText(object->name);
    hasher.Add(object->IsSwitchedOn());
    hasher.Add(object->LocalPosition());
    hasher.Add(object->LocalRotation());
    hasher.Add(object->LocalScale());
  }
  hasher.AddText(engine::prefs::Encode(engine::prefs::All()));
  return hasher.Hex();
}

}  // namespace playtest
