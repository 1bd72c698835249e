/*
 * Loads SVG pictures through two caches. The one by path owns its art until ReleaseUnusedAssets
 * empties it; the one in FromSvg only watches, by the key of the parsed source, so equal pictures
 * share one Source while anyone holds it.
 */
#include "engine/render/art.h"

#include <malloc.h>

#include <map>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/detail/svg.h"
#include "engine/render/release_unused.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

// std::less<> allows a search by string_view without making a string.
auto& LoadedByPath() {
  static std::map<std::string, Art, std::less<>> loaded;
  return loaded;
}

}  // namespace

// Art that is still in use lives on in its holders, and is recognised when it is loaded again.
void ReleaseUnusedAssets() {
  LoadedByPath().clear();
  malloc_trim(0);
}

Art Art::Load(std::string_view path) {
  Art art = Find(path);
  if (!art) log::Error("The picture {} is missing", path);
  return art;
}

Art Art::Find(std::string_view path) {
  auto& loaded = LoadedByPath();
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  auto svg = resources::Read(std::string(path) + ".svg");
  // A missing file is not remembered, so the next call looks again.
  if (!svg) return {};
  return loaded[std::string(path)] = FromSvg(std::move(*svg));
}

Art Art::FromSvg(std::string svg) {
  static std::unordered_map<std::uint64_t, std::weak_ptr<const Source>> inUse;
  Art art;
  auto source = ParseSvg(std::move(svg));
  if (!source) {
    log::Error("A picture has no <svg> element with a size");
    return art;
  }
  art.source_ = inUse[source->key].lock();
  if (!art) {
    // Also sweeps out the empty entry that the lookup above may have made, so the key is set
    // afresh below.
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    art.source_ = std::make_shared<const Source>(std::move(*source));
    inUse[art.source_->key] = art.source_;
  }
  return art;
}

Vec2 Art::Size() const { return source_ ? source_->size : Vec2(0); }

}  // namespace engine
