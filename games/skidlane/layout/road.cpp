/*
 * Builds the originals of the road pieces and hands them to a new LevelController, then adds the
 * start line. Each piece begins at its own origin and heads along +y, and its "out" child marks
 * where and at what angle the road goes on. Piece adds what all of them share, and the builders
 * for straights, turns and level-ups add walls, props and paving. Walls and areas are all triggers
 * told apart by their tags, so they report a touch but do not block the car.
 */
#include "games/skidlane/layout/road.h"

#include "engine/effects/particles.h"
#include "engine/physics2d/physics2d.h"
#include "games/skidlane/layout/road_art.h"
#include "games/skidlane/layout/style.h"
#include "games/skidlane/road/level_controller.h"
#include "games/skidlane/road/roadside.h"
#include "games/skidlane/tags.h"
#include "hub/look/palette.h"

namespace SkidLane {

using namespace engine;

using namespace tuning;

namespace {

constexpr float kWallOutside = kRoadHalfWidth + kWallThickness;
constexpr float kRoomHalfWidth = 2;
// Lifts the first check corner off the start line, where the piece before ends and would otherwise
// count as being in the way.
constexpr float kCheckClearance = 0.3f;
constexpr int kBendWallSegments = 8;

// The entry lies well before the height area, so that a checkpoint is always taken on the layer below.
constexpr Rect kEntry{{-kWallOutside, 0}, {kWallOutside, 0.2f}};
constexpr Rect kHeightArea{{-kWallOutside, 1.6f}, {kWallOutside, 4}};

// Turns two corners into a size and a centre. For kHeightArea, y from 1.6 to 4 becomes a height of
// 2.4 centred on 2.8.
shape2d::Box BoxOver(const Rect& rect) { return {rect.Size(), rect.Center()}; }

Object& MakeArea(Object& object, std::string tag, Shape2D shape) {
  object.tag = std::move(tag);
  object.Add<Collider2D>(std::move(shape)).isTrigger = true;
  return object;
}

// Each wall gets a child of its own, because the tag belongs to the object and the piece itself is
// tagged as road.
void Wall(Object& piece, Shape2D shape) { MakeArea(piece.NewChild("Wall"), Tags::WALL, std::move(shape)); }

void SideWalls(Object& piece, float length) {
  Wall(piece, BoxOver({{-kWallOutside, 0}, {-kRoadHalfWidth, length}}));
  Wall(piece, BoxOver({{kRoadHalfWidth, 0}, {kWallOutside, length}}));
}

// What every piece has. It keeps other road out of the rectangle from its start to the far corner.
RoadPart& Piece(Object& piece, Vec2 farCorner, Vec2 exit, float exitAngle) {
  MakeArea(piece, Tags::ROAD, BoxOver({{-kRoomHalfWidth, 0}, farCorner}));
  MakeArea(piece.NewChild("Height"), Tags::HEIGHT_CHANGE, BoxOver(kHeightArea));
  // The exit's pose in the piece's frame. Angles count counter-clockwise from +y, so 0 goes
  // straight on and -90 leaves to the right.
  Object& out = piece.NewChild("out", {exit, 0});
  out.SetLocalEuler({0, 0, exitAngle});

  RoadPart& part = piece.Add<RoadPart>();
  part._colliderIn = MakeArea(piece.NewChild("Entry"), "", BoxOver(kEntry)).Add<ColliderChecker>();
  part._check1 = piece.NewChild("Check1", {-kRoomHalfWidth, kCheckClearance, 0});
  // Beyond the far corner by kRoomAhead along the exit's heading: further up for a straight,
  // further right for a turn. The space just past the exit is thus covered as well.
  part._check2 = piece.NewChild("Check2", Vec3(farCorner, 0) + out.LocalRotation() * kUp * kRoomAhead);
  return part;
}

RoadPart& StraightPiece(Object& piece, float length) {
  SideWalls(piece, length);
  return Piece(piece, {kRoomHalfWidth, length}, {0, length}, 0);
}

class Twinkle : public Component {
  void OnTriggerBegin(Collider& /*other*/) override {
    const ParticleStyle sparkles{.art = Art::Load("look/sparkle"),
                                 .palette = {hub::look::kGold, kWhite},
                                 .burst = 9,
                                 .shape = ParticleStyle::Shape::Circle,
                                 .lifetime = {0.3f, 0.5f},
                                 .speed = {3, 6},
                                 .size = {0.35f, 0.6f},
                                 .drag = 4};
    // Passes a position and not the star, so the burst does not hang on the star staying active.
    PlayParticles(sparkles, Owner().Position(), order::kSparks);
  }
};

void Star(Object& parent, Vec2 place) {
  Object& star = MakeArea(parent.NewChild("Star", {place, 0}), Tags::STAR, shape2d::Circle{kStarRadius});
  star.Add<Sprite>(Paint{.art = Art::Load("look/gold_star")}, Vec2(1)).order = order::kProps;
  star.Add<FaceUp>();
  star.Add<DiamondSoundScript>();
  star.Add<Twinkle>();
}

// The trigger circle is on the pole's own object, centred where the bend has its centre. The knob
// is a child drawn above the base, and its sprite is the one returned.
Sprite& Pole(Object& piece, Vec2 place) {
  Object& pole = MakeArea(piece.NewChild("Pole", {place, 0}), Tags::SLING_POINT, shape2d::Circle{kPoleAreaRadius});
  AddArt(pole, "pole_base", 0.95f, order::kMarks);
  return AddArt(pole.NewChild("Knob"), "pole", 1.5f, order::kProps);
}

WorldText& TurnSign(Object& piece, Vec2 place) {
  Object& sign = MakeArea(piece.NewChild("Sign", {place, 0}), "", shape2d::Circle{kPoleAreaRadius});
  // The clips scale this board and the number on it. The trigger circle sits on the parent, and so
  // keeps its size during a pop.
  Object& board = sign.NewChild("Board");
  AddArt(board, "sign", 1.5f, order::kMarks);
  WorldText& number =
      board.NewChild("Number", {0, 0.06f, 0})
          .Add<WorldText>("", TextStyle{.font = Font::Title(), .size = 0.66f, .color = hub::look::kInk});
  number.order = order::kProps;

  Animator& animator = sign.Add<Animator>();
  animator.Add(Clip("Idle").Scale(board, {{0, 1}}));
  // Swells to 1.4 by 0.12 seconds, settles at 1 by 0.4 and then goes back to Idle, ready for the
  // next trigger.
  animator.Add(Clip("Pop").Scale(board, {{0, 1}, {0.12f, 1.4f, Ease::OutQuad}, {0.4f, 1, Ease::OutBack}}).Then("Idle"));
  animator.defaultState = "Idle";
  animator.OnTrigger(RoadNumber::kPlayTrigger, "Pop");
  sign.Add<RoadNumber>();
  return number;
}

// The inner wall is one disc round the pole that reaches to the road's inner edge. The outer wall
// is a ring of quads, since a disc cannot be hollow.
void BendWalls(Object& piece, Vec2 pole) {
  Wall(piece, shape2d::Circle{kPoleOffset - kRoadHalfWidth, pole});
  const float inside = kPoleOffset + kRoadHalfWidth;
  const float outside = kPoleOffset + kWallOutside;
  // Steps of 11.25 degrees, from 180 at index 0 to 90 at index 8. The loop also asks for index i +
  // 1, so neighbouring quads share an edge and leave no gap.
  const auto spoke = [](int index) { return FromHeading(180 - 90.f * static_cast<float>(index) / kBendWallSegments); };
  for (int i = 0; i < kBendWallSegments; ++i) {
    const Vec2 from = spoke(i);
    const Vec2 to = spoke(i + 1);
    Wall(piece,
         shape2d::Polygon{{pole + from * inside, pole + from * outside, pole + to * outside, pole + to * inside}});
  }
}

// The centre line runs up to the pole's height, takes a quarter circle of radius kPoleOffset round
// it and leaves to the right. For instance, an offset of 2, a lead-in of 5 and a lead-out of 3
// would put the pole at (2, 5) and the exit at (5, 7).
void TurnPiece(Object& piece, const Turn& turn) {
  constexpr Vec2 kSignFromPole{1.1f, -1.1f};
  const Vec2 pole{kPoleOffset, turn.leadIn};
  const Vec2 exit = pole + Vec2(turn.leadOut, kPoleOffset);

  // The far corner lies kRoomHalfWidth above the exit's centre line, so that the room takes in the
  // whole width of the road going out.
  RoadPart& part = Piece(piece, {exit.x, exit.y + kRoomHalfWidth}, exit, -90);
  part._direction = 1;
  part._spawnChance = turn.weight;
  part._slingPointSprite = Pole(piece, pole);
  part._textCounter = TurnSign(piece, pole + kSignFromPole);

  SideWalls(piece, turn.leadIn);
  BendWalls(piece, pole);
  // The two walls of the run-out, above and below the road, from the end of the bend to the exit.
  Wall(piece, BoxOver({{pole.x, exit.y + kRoadHalfWidth}, {exit.x, exit.y + kWallOutside}}));
  Wall(piece, BoxOver({{pole.x, exit.y - kWallOutside}, {exit.x, exit.y - kRoadHalfWidth}}));
  // Two units before the exit, so a turn with a star needs a lead-out of at least 2 to have it on
  // the straight part.
  if (turn.hasStar) Star(piece, {exit.x - 2, exit.y});
  PaveTurn(piece, turn);
}

void PlainStraight(Object& piece) {
  StraightPiece(piece, kStraightLength)._spawnChance = kStraightWeight;
  PaveStraight(piece);
}

void LevelUpPiece(Object& piece) {
  constexpr float kFirstStarY = 6;
  constexpr float kStarPitch = 1.8f;

  const RoadPart& part = StraightPiece(piece, kLevelUpLength);
  RoadPartLevelup& levelUp = piece.Add<RoadPartLevelup>();
  // Both components use the one entry area, so the level-up is noticed at the same place as the
  // piece.
  levelUp._colliderIn = part._colliderIn;
  levelUp._alignPoint = piece.NewChild("AlignPoint");
  // Both points lie on the centre line, kPullLength apart, and turn with the piece when it is
  // placed.
  levelUp._endPoint = piece.NewChild("EndPoint", {0, kPullLength, 0});
  levelUp._starsParent = piece.NewChild("Stars");
  // In a row along the centre line, at 6, 7.8, 9.6 and so on. kLevelUpStars has to be small enough
  // for the last to fit within kLevelUpLength.
  for (int i = 0; i < kLevelUpStars; ++i) Star(*levelUp._starsParent, {0, kFirstStarY + kStarPitch * i});
  PaveLevelUp(piece);
}

// The build function has to add a RoadPart, since that is the handle taken here. Piece does so for
// every kind.
Handle<RoadPart> Original(std::string name, Template<> build) {
  return Prefab::Make(NewObject(std::move(name)), std::move(build)).Get<RoadPart>();
}

void BuildStartLine() {
  Object& line = NewObject("StartLine", {0, kStartLineY, 0});
  Sprite& chequers = AddArt(line, "start_line", 2 * kRoadHalfWidth, order::kMarks);
  line.Add<StartLine>().spriteRend = chequers;
  // The line swells and turns gold by 0.1 seconds. It is back to its size at 0.35, but white again
  // not before 0.8.
  line.Add<Animator>().Add(Clip(StartLine::kCrossedState)
                               .Scale(line, {{0, 1}, {0.1f, 1.2f}, {0.35f, 1, Ease::OutBack}})
                               .Tint(chequers, {{0, kWhite}, {0.1f, hub::look::kGold}, {0.8f, kWhite}}));
}

}  // namespace

void BuildRoad() {
  LevelController& level = NewObject("LevelController").Add<LevelController>();
  level._roadChecker = NewObject("RoadChecker").Add<RoadChecker>();
  level._blocksBeforeCar = kPiecesAhead;
  level._blocksAfterCar = kPiecesBehind;

  level._roadPrefabs.push_back(Original("Straight", PlainStraight));
  for (const Turn& turn : kTurns) {
    // The build function holds a reference to the turn, so the entries of kTurns have to outlive
    // the prefabs.
    level._roadPrefabs.push_back(Original(turn.name, [&turn](Object& piece) { TurnPiece(piece, turn); }));
  }
  // Kept in a field of its own, apart from the list of ordinary pieces.
  level._roadPrefabLevelup = Original("LevelUp", LevelUpPiece);

  // A tall screen sees further back than the first piece reaches.
  PaveStraight(NewObject("PitLane", {0, -kStraightLength, 1}));
  BuildStartLine();
}

}  // namespace SkidLane
