/*
 * Gives each tracked object a slot and recycles slots through a free list. A handle remembers its
 * slot's generation, so raising that number on retirement empties the old handles even after the
 * slot is reused.
 */
#include "engine/core/handle.h"

namespace engine {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
  static auto& slots = *new std::vector<std::uint32_t>;
  return slots;
}

}  // namespace

void detail::ThrowEmptyHandle() { throw std::logic_error("an empty handle was used"); }

Tracked::Tracked() {
  if (FreeSlots().empty()) {
    slot_ = static_cast<std::uint32_t>(detail::Generations().size());
    detail::Generations().push_back(1);
  } else {
    slot_ = FreeSlots().back();
    FreeSlots().pop_back();
  }
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  // Retire may run before the destructor does; a second pass must not free the slot twice.
  if (slot_ == 0) return;
  ++detail::Generations()[slot_];
  FreeSlots().push_back(slot_);
  slot_ = 0;
}

}  // namespace engine
