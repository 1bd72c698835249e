/*
 * Models the playable creatures out of boxes and cones, and lists each with its name, price and
 * way of moving. A Creature starts as a bevelled cube and gathers its parts in one mesh builder.
 * Its building methods return the creature itself, so one chain of calls describes a whole animal,
 * and the conversion to Mesh at the end builds it. Places are measured from the body's centre.
 * Cast() runs these chains once and hands out copies of the results.
 */
#include "games/grandtumble/layout/cast.h"

#include "engine/render/mesh_builder.h"

namespace GrandTumble::layout {

using namespace engine;

namespace {

constexpr float kSkin = kBodySize / 2;  // from the centre to each face
constexpr Color kInk = Color::Hex(0x262640);
constexpr Color kCream = Color::Hex(0xFFF6E6);
constexpr Color kPink = Color::Hex(0xFF9DB0);
constexpr Color kYolk = Color::Hex(0xFFB02E);

// A block with features stuck on. Those called in pairs are mirrored left and right.
class Creature {
 public:
  explicit Creature(Color coat) { mesh_.Sides(8).Tint(coat).Box(Vec3(kBodySize), 0.09f); }

  Creature& Block(Color color, Vec3 place, Vec3 size) {
    // Thin parts stay sharp-edged: a cube of 0.3 gets a bevel of 0.075, while a patch 0.016 deep
    // gets none.
    constexpr float kLeastBevelled = 0.1f;
    const float thinnest = std::min({size.x, size.y, size.z});
    mesh_.Tint(color).At(place).Box(size, thinnest >= kLeastBevelled ? thinnest / 4 : 0);
    return *this;
  }
  // Not for a part at x = 0, whose mirror image would coincide with it.
  Creature& Blocks(Color color, Vec3 place, Vec3 size) {
    return Block(color, place, size).Block(color, Mirrored(place), size);
  }
  Creature& Spike(Color color, Vec3 place, float radius, float height, Vec3 euler = Vec3(0)) {
    mesh_.Tint(color).At(place, euler).Cone(radius, radius / 6, height);
    return *this;
  }
  // With place on the +x side, a positive lean tips both spikes outwards, since the mirrored one
  // turns the other way.
  Creature& Spikes(Color color, Vec3 place, float radius, float height, float lean = 0) {
    return Spike(color, place, radius, height, {0, 0, -lean})
        .Spike(color, Mirrored(place), radius, height, {0, 0, lean});
  }
  // Painted on the face, over those of lower layers.
  Creature& Patch(Color color, Vec2 place, Vec2 size, int layer = 0) {
    // The box is centred on the skin, so half its depth shows: 0.008 for layer 0, 0.016 for layer
    // 1 and 0.032 for layer 3. Patches that overlap need different layers, or their fronts would
    // lie in the same plane and flicker.
    constexpr float kLayerDepth = 0.016f;
    return Block(color, {place, kSkin}, {size, kLayerDepth * static_cast<float>(layer + 1)});
  }
  Creature& Patches(Color color, Vec2 place, Vec2 size, int layer = 0) {
    return Patch(color, place, size, layer).Patch(color, {-place.x, place.y}, size, layer);
  }
  // Pupils take layer 2 and glints layer 3, which leaves 0 and 1 for markings beneath. The glint's
  // shift is mirrored too: at the default place the glints sit at x = 0.195 and -0.195, both
  // towards the outside.
  Creature& Eyes(Vec2 place = {0.18f, 0.1f}) {
    return Patches(kInk, place, {0.11f, 0.15f}, 2).Patches(kWhite, place + Vec2(0.015f, 0.035f), Vec2(0.04f), 3);
  }
  Creature& Cheeks() { return Patches(kPink, {0.26f, -0.07f}, {0.1f, 0.06f}, 1); }
  Creature& Beak() { return Spike(kYolk, {0, -0.05f, 0.48f}, 0.11f, 0.2f, {90, 0, 0}); }
  // A sixth of the tail is sunk in the body, so no gap shows: a size of 0.28 runs from z = -0.353
  // to -0.633, and the back is at -0.4.
  Creature& Tail(Color color, float size) { return Block(color, {0, -0.14f, -kSkin - size / 3}, Vec3(size)); }
  // A band right round the body, at that depth.
  Creature& Stripe(Color color, float z) { return Block(color, {0, 0, z}, {0.815f, 0.815f, 0.115f}); }

  // Lets a creature's function return its chain as a Mesh. The build happens before the temporary
  // Creature is gone.
  operator Mesh() const { return mesh_.Build(); }

 private:
  static Vec3 Mirrored(Vec3 place) { return {-place.x, place.y, place.z}; }

  MeshBuilder mesh_;
};

// Each ear is two spikes, and the cream one is smaller and further forward, so it shows as a
// lining. The last block caps the tail, overlapping its end at z = -0.633.
Mesh Fox() {
  constexpr Color kRust = Color::Hex(0xE8702A);
  return Creature(Color::Hex(0xFF9446))
      .Patch(kCream, {0, -0.17f}, {0.66f, 0.3f})
      .Eyes()
      .Block(kCream, {0, -0.12f, 0.44f}, {0.24f, 0.17f, 0.14f})
      .Block(kInk, {0, -0.07f, 0.51f}, {0.11f, 0.08f, 0.06f})
      .Spikes(kRust, {0.23f, 0.5f, 0.16f}, 0.16f, 0.26f, 8)
      .Spikes(kCream, {0.23f, 0.48f, 0.23f}, 0.09f, 0.17f, 8)
      .Tail(kRust, 0.28f)
      .Block(kCream, {0, -0.14f, -0.65f}, {0.2f, 0.2f, 0.12f});
}

Mesh Chick() {
  constexpr Color kDown = Color::Hex(0xFFC93A);
  return Creature(Color::Hex(0xFFE25A))
      .Eyes()
      .Cheeks()
      .Beak()
      .Block(Color::Hex(0xFF5D5D), {0, 0.47f, 0.08f}, {0.12f, 0.2f, 0.36f})
      .Blocks(kDown, {0.43f, -0.08f, -0.04f}, {0.11f, 0.3f, 0.42f})
      .Spike(kDown, {0, 0.04f, -0.48f}, 0.16f, 0.28f, {-60, 0, 0});
}

// The snout's front is at 0.44 + 0.07 = 0.51, where the nostrils are centred, so half of their
// 0.02 depth stands out. Move the two together.
Mesh Pig() {
  constexpr Color kSnout = Color::Hex(0xF57F9C);
  return Creature(Color::Hex(0xFFB3C4))
      .Eyes({0.21f, 0.13f})
      .Block(kSnout, {0, -0.1f, 0.44f}, {0.34f, 0.23f, 0.14f})
      .Blocks(Color::Hex(0x9C3A58), {0.07f, -0.1f, 0.51f}, {0.055f, 0.1f, 0.02f})
      .Spikes(kSnout, {0.28f, 0.46f, 0.18f}, 0.14f, 0.2f, 24)
      .Tail(kSnout, 0.13f);
}

// The eye blocks are 0.3 deep around z = 0.25, so their fronts reach 0.4, level with the face.
// Patches are centred at that depth, which is why the eyes land on the blocks; a block moved
// forward would swallow them.
Mesh Frog() {
  constexpr Color kGreen = Color::Hex(0x1FA37C);
  return Creature(kGreen)
      .Patch(Color::Hex(0xE4F7B8), {0, -0.19f}, {0.62f, 0.26f})
      .Patch(kInk, {0, 0.02f}, {0.42f, 0.04f}, 1)
      .Patches(kPink, {0.26f, 0.09f}, {0.1f, 0.06f}, 1)
      .Blocks(kGreen, {0.22f, 0.44f, 0.25f}, Vec3(0.3f))
      .Patches(kWhite, {0.22f, 0.44f}, Vec2(0.19f))
      .Eyes({0.22f, 0.44f})
      .Blocks(kGreen.Darker(0.2f), {0.42f, -0.25f, -0.12f}, {0.18f, 0.3f, 0.44f})
      .Blocks(kYolk, {0.16f, 0.4f, -0.14f}, {0.13f, 0.02f, 0.13f});
}

// Four layers share each eye: dark patch, white, pupil and glint, in layers 0 to 3.
Mesh Panda() {
  return Creature(Color::Hex(0xFAFAFF))
      .Patches(kInk.Lighter(0.2f), {0.19f, 0.08f}, {0.23f, 0.26f})
      .Patches(kWhite, {0.18f, 0.1f}, {0.14f, 0.18f}, 1)
      .Eyes()
      .Block(kInk, {0, -0.13f, 0.42f}, {0.15f, 0.1f, 0.1f})
      .Blocks(kInk, {0.29f, 0.45f, 0.18f}, {0.22f, 0.22f, 0.13f})
      .Stripe(kInk, -0.08f)
      .Tail(kInk, 0.16f);
}

Mesh Bunny() {
  constexpr Color kFur = Color::Hex(0xDCCBFF);
  return Creature(kFur)
      .Eyes()
      .Cheeks()
      .Patch(Color::Hex(0xF0648C), {0, -0.04f}, {0.1f, 0.07f})
      .Patches(kWhite, {0.04f, -0.17f}, {0.07f, 0.13f})
      .Blocks(kFur, {0.18f, 0.62f, 0.12f}, {0.2f, 0.52f, 0.12f})
      .Blocks(kPink, {0.18f, 0.63f, 0.18f}, {0.09f, 0.34f, 0.02f})
      .Tail(kWhite, 0.25f);
}

// The last two spots are big blocks sunk in the body, which break the surface by 0.015 where they
// pass 0.4. One reaches 0.415 at the side and on top, the other -0.415 at the opposite side and at
// the back.
Mesh Cow() {
  constexpr Color kSpot = Color::Hex(0x6B4636);
  return Creature(kCream)
      .Eyes({0.19f, 0.15f})
      .Block(kPink, {0, -0.17f, 0.42f}, {0.54f, 0.28f, 0.14f})
      .Blocks(kSpot, {0.12f, -0.15f, 0.49f}, {0.07f, 0.08f, 0.02f})
      .Spikes(kYolk, {0.22f, 0.49f, 0.2f}, 0.08f, 0.22f, 14)
      .Blocks(kSpot, {0.46f, 0.22f, 0.2f}, {0.18f, 0.13f, 0.1f})
      .Block(kSpot, {0.23f, 0.23f, -0.15f}, {0.37f, 0.37f, 0.36f})
      .Block(kSpot, {-0.25f, -0.08f, -0.23f}, {0.33f, 0.36f, 0.37f});
}

Mesh Penguin() {
  constexpr Color kNavy = Color::Hex(0x38487E);
  return Creature(kNavy)
      .Patch(kWhite, {0, -0.14f}, {0.6f, 0.38f})
      .Patches(kWhite, {0.17f, 0.12f}, {0.26f, 0.3f})
      .Eyes()
      .Beak()
      .Blocks(kNavy.Darker(0.25f), {0.44f, -0.08f, 0}, {0.1f, 0.42f, 0.28f})
      .Blocks(kYolk, {0.18f, -0.36f, 0.44f}, {0.2f, 0.08f, 0.2f})
      .Block(Color::Hex(0xFF5D73), {0, 0.45f, 0}, {0.5f, 0.16f, 0.5f})
      .Block(kWhite, {0, 0.59f, 0}, Vec3(0.16f));
}

// A stripe is 0.815 across on a body of 0.8, so it stands out by 0.0075 all round.
Mesh Bee() {
  return Creature(Color::Hex(0xFFCE2E))
      .Eyes()
      .Cheeks()
      .Patch(kInk, {0, -0.13f}, {0.16f, 0.04f})
      .Stripe(kInk, 0.08f)
      .Stripe(kInk, -0.18f)
      .Blocks(Color::Hex(0xDDF4FF), {0.27f, 0.46f, -0.08f}, {0.4f, 0.1f, 0.3f})
      .Spikes(kInk, {0.14f, 0.5f, 0.28f}, 0.04f, 0.26f, 16)
      .Spike(kInk, {0, -0.05f, -0.48f}, 0.09f, 0.2f, {-90, 0, 0});
}

Mesh Owl() {
  constexpr Color kWing = Color::Hex(0x74492F);
  return Creature(Color::Hex(0xA8714A))
      .Patches(kCream, {0.17f, 0.1f}, {0.3f, 0.34f})
      .Patches(kYolk, {0.18f, 0.1f}, {0.19f, 0.23f}, 1)
      .Eyes()
      .Beak()
      .Patches(kCream, {0.13f, -0.24f}, {0.14f, 0.05f})
      .Spikes(kWing, {0.3f, 0.48f, 0.22f}, 0.12f, 0.24f, 28)
      .Blocks(kWing, {0.43f, -0.06f, -0.06f}, {0.11f, 0.46f, 0.46f})
      .Block(kWing, {0, -0.24f, -0.47f}, {0.36f, 0.1f, 0.26f});
}

Mesh Robot() {
  constexpr Color kLamp = Color::Hex(0x5CFFE0);
  constexpr Color kRed = Color::Hex(0xFF5D73);
  return Creature(Color::Hex(0xB4C2DA))
      .Patch(kInk, {0, 0.1f}, {0.58f, 0.28f})
      .Patches(kLamp, {0.15f, 0.1f}, Vec2(0.13f), 1)
      .Patch(kInk, {0, -0.19f}, {0.36f, 0.12f})
      .Patches(kWhite, {0.08f, -0.19f}, {0.12f, 0.07f}, 1)
      .Blocks(kRed, {0.43f, 0.04f, 0}, {0.12f, 0.28f, 0.28f})
      .Spike(kInk, {0, 0.5f, 0}, 0.06f, 0.22f)
      .Block(kRed, {0, 0.63f, 0}, Vec3(0.13f))
      .Tail(kYolk, 0.2f);
}

// The wings are spikes that lean 62 degrees. The tail is a spike too, tipped back by 78 degrees so
// that it still rises a little.
Mesh Dragon() {
  constexpr Color kScales = Color::Hex(0x8A5CF0);
  return Creature(kScales)
      .Patches(kWhite, {0.19f, 0.16f}, {0.17f, 0.2f})
      .Eyes({0.18f, 0.15f})
      .Block(kScales.Lighter(0.35f), {0, -0.14f, 0.46f}, {0.46f, 0.26f, 0.22f})
      .Blocks(kInk, {0.1f, -0.09f, 0.57f}, {0.06f, 0.06f, 0.02f})
      .Spikes(kCream, {0.25f, 0.52f, 0.2f}, 0.09f, 0.3f, 14)
      .Spike(kYolk, {0, 0.48f, 0.02f}, 0.11f, 0.2f)
      .Spike(kYolk, {0, 0.48f, -0.22f}, 0.11f, 0.2f)
      .Spikes(kPink, {0.53f, 0.14f, -0.1f}, 0.2f, 0.38f, 62)
      .Spike(kScales, {0, -0.14f, -0.56f}, 0.17f, 0.42f, {-78, 0, 0});
}

}  // namespace

std::vector<CharacterTemplate> Cast() {
  using enum AnimationType;
  // Built on the first call and kept, so that building the scene again doesn't model the animals
  // again.
  static const std::vector<CharacterTemplate> originals = {
      {"Fennel", 0, ROLL, true, Fox()},        {"Peep", 50, JUMP, false, Chick()},
      {"Truffle", 80, ROLL, false, Pig()},     {"Ribbit", 110, JUMP, false, Frog()},
      {"Dumpling", 150, ROLL, false, Panda()}, {"Thistle", 190, JUMP, false, Bunny()},
      {"Buttercup", 240, ROLL, false, Cow()},  {"Waddles", 300, JUMP, false, Penguin()},
      {"Bumbly", 360, ROLL, false, Bee()},     {"Hootie", 430, JUMP, false, Owl()},
      {"Sprocket", 500, ROLL, false, Robot()}, {"Cinders", 600, JUMP, false, Dragon()},
  };
  std::vector<CharacterTemplate> cast = originals;
  // Materials are made on every call, so a cast shares none with an earlier cast, nor one creature
  // with another.
  for (CharacterTemplate& character : cast) character.material = Share({});
  return cast;
}

}  // namespace GrandTumble::layout
