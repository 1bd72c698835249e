#pragma once

// A game's side of the hub's revive panel, which its scene must hold.
namespace kits {

enum class ReviveAnswer { Waiting, Granted, TimedOut };

// Shows the panel, which starts its countdown.
void OfferRevive();

// To be asked in every frame while the offer stands. After Granted the game revives and calls CloseReviveOffer; after
// TimedOut the panel closes by itself.
ReviveAnswer PollRevive();

// Hides and resets the panel.
void CloseReviveOffer();

}  // namespace kits
