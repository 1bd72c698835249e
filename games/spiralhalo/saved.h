#pragma once

namespace SpiralHalo {

// What is kept between visits. A value that makes no sense reads as the default.
namespace saved {

inline constexpr int kSkinCount = 3;

int Level();
void SetLevel(int level);

int Tokens();
void SetTokens(int tokens);

bool IsSoundOn();
void SetSoundOn(bool on);

// Looks count from 0.
int Look();
void SetLook(int look);
bool IsUnlocked(int look);
void Unlock(int look);

}  // namespace saved

}  // namespace SpiralHalo
