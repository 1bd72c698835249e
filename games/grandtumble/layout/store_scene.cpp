/*
 * Builds the scene in which characters are looked at, chosen and unlocked. BuildStoreScene sets up
 * the camera and a CharacterScroller, gives the scroller Showcase as the way to turn a template
 * into a figure on a stand, and passes it the controls of the store screen. Buttons call the
 * scroller, and the caption keeps asking it for the current character.
 */
#include "engine/render/shadow.h"
#include "engine/ui/canvas.h"
#include "games/grandtumble/layout/backdrop.h"
#include "games/grandtumble/layout/cast.h"
#include "games/grandtumble/layout/meshes.h"
#include "games/grandtumble/layout/scenes.h"
#include "games/grandtumble/layout/style.h"
#include "games/grandtumble/layout/tuning.h"
#include "games/grandtumble/managers/sound_manager.h"
#include "games/grandtumble/menus/character_scroller.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_pieces.h"
#include "kits/controls/controls.h"
#include "kits/skins/store_screen.h"

namespace GrandTumble::layout {

using namespace engine;

namespace {

constexpr Vec3 kCameraPlace{0, 0.55f, 0};
constexpr Vec3 kCameraAngles{22, 0, 0};
// Points down and away, and is close to length 1. Keep it so when changing the angle.
constexpr Vec3 kLight{0.3f, -0.68f, 0.67f};
constexpr Vec3 kThreeQuarterView{0, 155, 0};
constexpr float kStandScale = 1.45f;
constexpr float kCreatureScale = 1.1f;
constexpr float kTileScale = 1.15f;

// A creature on a tile of its own.
Character& Showcase(Object& object, const CharacterTemplate& original) {
  object.name = original.characterName;
  Object& stand = object.NewChild("Stand");
  // Turn and scale are on the stand, which leaves the outer object's own transform free of them.
  stand.SetLocalEuler(kThreeQuarterView);
  stand.SetLocalScale(kStandScale);

  Object& tile = stand.NewChild("Tile");
  // Flattened to 0.8, so the tile is 0.72 * 0.8 = 0.576 deep before the stand enlarges it.
  tile.SetLocalScale({kTileScale, 0.8f, kTileScale});
  // Just the turf takes the meadow's colour. The soil is a model of its own because its colours
  // are in its mesh.
  tile.Add<Model>(AllMeshes().turf, Material{.color = tuning::kMeadows.front().LightColor});
  tile.Add<Model>(AllMeshes().soil);

  // Half the scaled body, which puts the creature's underside level with the tile's top at 0.
  Object& creature = stand.NewChild("Creature", kUp * (kCreatureScale * kBodySize / 2));
  creature.SetLocalScale(kCreatureScale);
  Shadow& shadow = creature.Add<Shadow>();
  shadow.size = Vec2(kBodySize);
  shadow.roundness = 0.3f;
  shadow.groundHeight = 0;

  Character& character = object.Add<Character>(original);
  // The model is on the inner creature, so Character needs a handle to find it.
  character.model = creature.Add<Model>(original.mesh, original.material);
  return character;
}

std::string Caption(const Character& character) {
  const bool rolls = character.animationType == AnimationType::ROLL;
  // The character's name is part of a language key, spelled exactly as in its template: "Fox"
  // would need GRANDTUMBLE_Fox. The translated name then goes into the sentence on how it moves,
  // so a new character needs an entry in the texts too.
  return hub::Tr(rolls ? "GRANDTUMBLE_ROLLS" : "GRANDTUMBLE_JUMPS", hub::Tr("GRANDTUMBLE_" + character.characterName));
}

}  // namespace

void BuildStoreScene() {
  SkyCamera(kCameraPlace, kCameraAngles).lighting.direction = kLight;
  CharacterScroller& scroller = NewObject("CharacterScroller").Add<CharacterScroller>();
  // Passed as a function, so the scroller can make its figures without knowing the meshes.
  scroller.showcase = Showcase;

  const kits::StoreScreen store = kits::NewStoreScreen(NewCanvas("Store").Owner(), GameTheme(), true);
  scroller.SetControls(store.controls);
  // Holds the scroller by reference, so the text must not be refreshed after the scroller is gone.
  kits::Follow(*store.skinName, [&scroller] { return Caption(scroller.Current()); });
  Wire(*store.back, scroller, &CharacterScroller::Exit);
  Wire(*store.controls.selectButon, scroller, &CharacterScroller::SelectButton);
  Wire(*store.controls.unlockButton, scroller, &CharacterScroller::UnlockButton);
  // Sounds tells whether it is muted, while the switch asks for the opposite, hence the negation.
  hub::LinkMusicSwitch(Sounds::IsMusicAudible, std::not_fn(Sounds::IsMuted));
}

}  // namespace GrandTumble::layout
