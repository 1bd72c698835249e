/*
 * Hands a fixed list of language tables and fonts to the engine's Require, whose exception passes
 * on to the caller.
 */
#include "app/needed_resources.h"

#include <array>
#include <string_view>

#include "engine/storage/resources.h"

namespace app {
namespace {

constexpr std::array<std::string_view, 4> kReadByEveryRun{
    "Languages/En.txt",
    "Languages/Fa.txt",
    "Font/RockoUltraFLF.font",
    "Font/SARBAZ.font",
};

}  // namespace

void CheckResources() { engine::resources::Require(kReadByEveryRun); }

}  // namespace app
