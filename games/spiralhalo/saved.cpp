/*
 * Keeps progress and settings as integers in the preferences. Level and token counts are capped
 * when written; they and the look are held to a range when read, so the look can be used as an
 * index.
 */
#include "games/spiralhalo/saved.h"

#include <algorithm>
#include <string>
#include "engine/storage/preferences.h"

namespace SpiralHalo {

using namespace engine;

namespace {

// Changing a key would leave what is already stored under it unread.
constexpr char kLevel[] = "Level";
constexpr char kToken[] = "Token";
constexpr char kAudio[] = "Audio";
constexpr char kSkin[] = "Skin";

// Leaves room to count on from without overflowing.
constexpr int kMost = 1'000'000'000;

// Look 0 is stored as Skin1Unlocked.
std::string UnlockedKey(int look) { return kSkin + std::to_string(look + 1) + "Unlocked"; }

}  // namespace

int saved::Level() { return prefs::GetIntWithin(kLevel, 1, kMost, 1); }
void saved::SetLevel(int level) { prefs::SetInt(kLevel, std::min(level, kMost)); }

int saved::Tokens() { return prefs::GetIntWithin(kToken, 0, kMost, 0); }
void saved::SetTokens(int tokens) { prefs::SetInt(kToken, std::min(tokens, kMost)); }

// Stored the other way round: 0 is on and 1 is off.
bool saved::IsSoundOn() { return prefs::GetInt(kAudio) == 0; }
void saved::SetSoundOn(bool on) { prefs::SetInt(kAudio, on ? 0 : 1); }

int saved::Look() { return prefs::GetIntWithin(kSkin, 0, kSkinCount - 1, 0); }
void saved::SetLook(int look) { prefs::SetInt(kSkin, look); }
bool saved::IsUnlocked(int look) { return prefs::GetInt(UnlockedKey(look)) != 0; }
void saved::Unlock(int look) { prefs::SetInt(UnlockedKey(look), 1); }

}  // namespace SpiralHalo
