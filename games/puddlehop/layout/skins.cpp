/*
 * Holds the skins: a sculpting function for each, a table of names and prices, and the templates
 * that turn a row into an object with model, shadow and CharacterInfo. SkinTemplates binds each
 * row's index to NewSkin, which takes its mesh from SkinMesh. A row's index is also its sequence
 * number and the way to its title, so moving rows changes which skin a number means.
 */
#include "games/puddlehop/layout/skins.h"

#include "engine/render/model.h"

#include "games/puddlehop/layout/sculptor.h"
#include "games/puddlehop/layout/style.h"
#include "games/puddlehop/layout/templates.h"
#include "games/puddlehop/layout/tuning.h"
#include "hub/core/language/tr.h"

namespace PuddleHop::layout {

using namespace engine;
using namespace hub::look;

namespace {

constexpr Color kSnow = Color::Hex(0xFFFDF6);
constexpr Color kSoot = Color::Hex(0x2E3050);
constexpr Color kBlush = Color::Hex(0xFFB3C0);
constexpr Color kBeak = Color::Hex(0xFF8A2B);
constexpr Color kSprout = Color::Hex(0x4CC65A);
constexpr float kGloss = 0.55f;

void Pip(Sculptor& ball) {
  ball.Body(kCoral).Eyes().Smile().Pair(kBlush, {40, 4}, {0.17f, 0.11f, 0.05f});
  // The two leaves lean out to either side near the top, and the white blob at yaw 180 sits on the
  // back.
  ball.Pair(kSprout, {90, 76}, {0.1f, 0.16f, 0.3f}, 0.14f).Dab(kSnow, {180, 0}, Vec3(0.22f));
}

void Frog(Sculptor& ball) {
  static constexpr Color kGreen = Color::Hex(0x3DBE4E);
  // Patterns see points of the unit ball, so y runs from -1 at the bottom to 1 at the top. Here
  // the belly is what lies below -0.25.
  ball.Body([](Vec3 at) { return at.y < -0.25f ? Color::Hex(0xE9F7B0) : kGreen; });
  // Built by hand in place of Eyes(): green mound, white and pupil move inwards from yaw 38 to 31
  // to 27, and each has more lift than the last, so that it shows in front.
  ball.Pair(kGreen, {38, 52}, Vec3(0.36f)).Pair(kSnow, {31, 43}, Vec3(0.24f), 0.12f);
  ball.Pair(kInk, {27, 38}, Vec3(0.12f), 0.25f).Smile(32).Pair(kBlush, {48, 12}, {0.15f, 0.1f, 0.05f});
}

void Duckling(Sculptor& ball) {
  constexpr Color kDown = Color::Hex(0xFFD93D);
  ball.Body(kDown).Eyes().Dab(kBeak, {0, 4}, {0.36f, 0.13f, 0.36f});
  ball.Pair(kDown.Darker(0.08f), {92, -5}, {0.5f, 0.36f, 0.2f});
  // At pitch 78 the three spikes stand close together, as a tuft on the crown.
  for (const float yaw : {-70.f, 70.f, 180.f}) ball.Spike(kDown, {yaw, 78}, 0.13f, 0.45f);
}

void Ladybird(Sculptor& ball) {
  ball.Body([](Vec3 at) { return at.y < -0.45f ? kSoot : Color::Hex(0xF0383F); });
  // The dark face is a wide blob sunk by 0.3. Its middle reaches 0.7 + 0.42 = 1.12, so it bulges a
  // little out of the shell, and the eyes are lifted by 0.1 to sit on it.
  ball.Dab(kSoot, {0, 14}, {0.68f, 0.58f, 0.42f}, -0.3f).Eyes(0.1f);
  for (const Spot spot : {Spot{66, 30}, Spot{40, 62}, Spot{112, 10}, Spot{150, 42}, Spot{70, -10}}) {
    // Each spot is mirrored, so the five in the list make ten.
    ball.Pair(kSoot, spot, {0.22f, 0.22f, 0.08f}, -0.03f);
  }
  ball.Feelers(kSoot, kSoot);
}

void Melon(Sculptor& ball) {
  ball.Body([](Vec3 at) {
    // Stripes of 30 degrees take turns, six of each colour. Adding 15 centres a dark one on
    // heading 0.
    return Wrap(Heading({at.x, at.z}) + 15, 60) < 30 ? Color::Hex(0x1E8E48) : Color::Hex(0x9BE564);
  });
  ball.Eyes().Smile().Spike(Color::Hex(0x7A4B24), {90, 84}, 0.12f, 0.5f);
}

void Piglet(Sculptor& ball) {
  constexpr Color kSnout = Color::Hex(0xFF7FA0);
  ball.Body(Color::Hex(0xFFB6C6)).Eyes().Dab(kSnout, {0, 0}, {0.32f, 0.22f, 0.2f});
  // The snout reaches out to 1.2 and the nostrils to 1.16 + 0.05 = 1.21, so they just show on its
  // front.
  ball.Pair(kSnout.Darker(0.5f), {5.5f, 1}, {0.05f, 0.08f, 0.05f}, 0.16f);
  ball.Spike(kSnout, {62, 50}, 0.3f, 0.55f).Spike(kSnout, {-62, 50}, 0.3f, 0.55f).Dab(kSnout, {180, 0}, Vec3(0.16f));
}

void Bee(Sculptor& ball) {
  // A dark cap above 0.72 and a dark band from -0.5 to -0.25 leave the height of the eyes and the
  // smile gold.
  ball.Body([](Vec3 at) { return at.y > 0.72f || (at.y < -0.25f && at.y > -0.5f) ? kSoot : kGold; });
  ball.Eyes().Smile().Feelers(kSoot, kGold).Spike(kSoot, {180, -10}, 0.16f, 0.45f);
  ball.Pair(Color::Hex(0xDDF4FF), {105, 35}, {0.1f, 0.3f, 0.5f}, 0.25f);
}

void Panda(Sculptor& ball) {
  ball.Body(kSnow).Pair(kSoot, {75, 52}, Vec3(0.32f), 0.08f).Pair(kSoot, {22, 22}, {0.3f, 0.35f, 0.12f}, -0.06f);
  // The patches reach 1 - 0.06 + 0.12 = 1.06. At lift 0.02 and size 0.75, the whites reach 1.01 +
  // 0.075 = 1.085 and stand clear of them.
  ball.Eyes(0.02f, 0.75f).Dab(kSoot, {0, 8}, {0.13f, 0.09f, 0.08f}).Smile(9).Dab(kSoot, {180, -10}, Vec3(0.2f));
}

void Penguin(Sculptor& ball) {
  constexpr Color kCoat = Color::Hex(0x33508F);
  // The white front is a large blob sunk by 0.42, so only a shallow cap of it comes through the
  // coat, up to 1.08.
  ball.Body(kCoat).Dab(kSnow, {0, 4}, {0.74f, 0.76f, 0.5f}, -0.42f).Eyes(0.05f).Spike(kBeak, {0, 6}, 0.2f, 0.5f);
  ball.Pair(kCoat.Darker(0.2f), {90, -12}, {0.28f, 0.5f, 0.2f}).Pair(kBeak, {30, -48}, {0.26f, 0.12f, 0.3f});
}

void Puffer(Sculptor& ball) {
  ball.Body([](Vec3 at) { return at.y < -0.25f ? kSnow : kAzure; });
  ball.Eyes().Dab(kCoral, {0, 0}, {0.17f, 0.13f, 0.12f}).Pair(kGold, {80, -8}, {0.08f, 0.24f, 0.36f}, 0.1f);
  // Six spikes from yaw 60 to 300 leave the front 120 degrees free for the face. The five in the
  // next ring stand at pitch 60, above the eyes.
  for (int yaw = 60; yaw <= 300; yaw += 48) ball.Spike(kSnow, {static_cast<float>(yaw), 24}, 0.12f, 0.34f);
  for (int yaw = 0; yaw < 360; yaw += 72) ball.Spike(kSnow, {static_cast<float>(yaw), 60}, 0.12f, 0.34f);
}

void Planet(Sculptor& ball) {
  ball.Body([](Vec3 at) { return at.y > 0.72f && at.y < 0.87f ? Color::Hex(0xFFD9F2) : Color::Hex(0x9466F2); });
  ball.Eyes().Smile();
  // The ring's inner edge is at 1.28 - 0.17 = 1.11, clear of the ball. It is flattened to 0.4 of
  // its height and tilted by 12 degrees.
  ball.parts.Tint(kGold).Sides(24).At({0, -0.25f, 0}, {0, 0, 12}, {1, 0.4f, 1}).Torus(1.28f, 0.17f);
}

void King(Sculptor& ball) {
  constexpr float kCrownRadius = 0.46f;
  ball.Body(Color::Hex(0x3F6BE8)).Eyes().Pair(kSnow, {15, 2}, {0.28f, 0.11f, 0.1f});
  // The closing Sides(6) stays in force for the points and gems in the loop, which set no count of
  // their own.
  ball.parts.Tint(kGold).Sides(15).At({0, 1, 0}).Cone(kCrownRadius, kCrownRadius + 0.08f, 0.3f).Sides(6);
  for (int yaw = 0; yaw < 360; yaw += 72) {
    const Vec3 rim = AroundAxis(kUp, static_cast<float>(yaw)) * -kForward * (kCrownRadius - 0.06f);
    // The band ends at 1.15 and the points start at 1.3 - 0.17 = 1.13, so no gap shows. Their
    // tips, at 1.47, carry the gems.
    ball.parts.Tint(kGold).At(rim + kUp * 1.3f).Cone(0.16f, 0.02f, 0.34f);
    ball.parts.Tint(kCoral).At(rim + kUp * 1.48f).Sphere(0.08f);
  }
}

struct Skin {
  // Goes into the object's name, the characterName key and the key of the translated title, so a
  // new name changes all three.
  const char* name;
  // Zero makes the skin free.
  int price;
  void (*sculpt)(Sculptor&);
};

constexpr std::array kSkins = {
    Skin{"Pip", 0, Pip},
    Skin{"Frog", 100, Frog},
    Skin{"Duckling", 150, Duckling},
    Skin{"Ladybird", 200, Ladybird},
    Skin{"Melon", 250, Melon},
    Skin{"Piglet", 300, Piglet},
    Skin{"Bee", 400, Bee},
    Skin{"Panda", 500, Panda},
    Skin{"Penguin", 600, Penguin},
    Skin{"Puffer", 700, Puffer},
    Skin{"Planet", 850, Planet},
    Skin{"King", 1000, King},
};

Mesh SkinMesh(std::size_t index) {
  static std::array<Mesh, kSkins.size()> meshes;
  // Each mesh is sculpted when first asked for and then kept, so further objects with the same
  // skin do not repeat the work.
  if (!meshes[index]) {
    Sculptor ball;
    kSkins[index].sculpt(ball);
    meshes[index] = ball.Build(tuning::kBallRadius);
  }
  return meshes[index];
}

CharacterInfo& NewSkin(std::size_t index, Object& object) {
  const Skin& skin = kSkins[index];
  object.name = skin.name;
  object.Add<Model>(SkinMesh(index), Material{.gloss = kGloss});
  BallShadow(object);

  CharacterInfo& info = object.Add<CharacterInfo>();
  info.characterSequenceNumber = static_cast<int>(index);
  info.characterName = fmt::format("Puddle {}", skin.name);  // no other game's skin can have such a key
  info.characterPrice = skin.price;
  info.isFree = skin.price == 0;
  return info;
}

}  // namespace

std::vector<Template<CharacterInfo>> SkinTemplates() {
  std::vector<Template<CharacterInfo>> templates;
  // bind_front copies i, so each template keeps its own row after the loop has moved on.
  for (std::size_t i = 0; i < kSkins.size(); ++i) templates.emplace_back(std::bind_front(NewSkin, i));
  return templates;
}

// The row named "Frog" looks up PUDDLEHOP_SKIN_FROG. The index has to be a row of kSkins.
std::string SkinTitle(int index) { return hub::Tr("PUDDLEHOP_SKIN_" + kits::UpperCased(kSkins[index].name)); }

}  // namespace PuddleHop::layout
