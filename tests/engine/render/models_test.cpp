/*
 * Draws models and reads pixels back to judge lighting, depth, fog, shadows and cameras. A test
 * sets up the scene, calls Draw and then looks with At, and it has to draw again after a change
 * before looking again. Expected colours are worked out from the same materials, sky and fog that
 * the scene was given.
 */
#include "engine/render/mesh_builder.h"
#include "engine/render/shadow.h"
#include "tests/engine/render/picture_fixture.h"

namespace engine {
namespace {

class Models : public PictureFixture {
 protected:
  static Model& NewCube(Vec3 position, const Material& material) {
    // The cube reaches 100 to each side of its position, which decides which pixels below are on
    // it and which are beside it.
    return NewObject("Cube", position).Add<Model>(MeshBuilder().Box(Vec3(200)).Build(), material);
  }
};

TEST_F(Models, MirroredAndFlattenedOnesAreLitLikeAnyOther) {
  // The material is not transparent, so its alpha of 0 must make no difference.
  Object& cube = NewCube({540, 960, 0}, {.color = kRed.WithAlpha(0)}).Owner();
  Draw();
  const Color usual = At(540, 960);
  EXPECT_GT(usual.r, 0.6f);
  // Two mirrored cubes and one without depth: a scale that turns faces inside out or squashes them
  // must not darken the front.
  for (Vec3 scale : {Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(1, 1, 0)}) {
    cube.SetLocalScale(scale);
    Draw();
    EXPECT_THAT(At(540, 960), Shows(usual));
  }
  cube.SetLocalScale(0);
  Draw();
  EXPECT_THAT(At(540, 960), Shows(kBlack));
}

TEST_F(Models, HideWhatIsBehindThemUnlessTransparent) {
  Model& cube = NewCube({540, 960, 0}, {.color = kRed.WithAlpha(0.5f), .lit = false});
  NewSprite({540, 960, 300}, Vec2(400), {.color = kBlue});
  NewSprite({600, 1020, 300}, Vec2(20), {.color = kGreen}).overModels = true;
  Draw();
  // The alpha of 0.5 counts for nothing until the material is transparent. The blue sprite shows
  // at 700, past the cube's side at 640, and the green one shows through because of overModels.
  EXPECT_THAT(At(540, 960), Shows(kRed));
  EXPECT_THAT(At(700, 960), Shows(kBlue));
  EXPECT_THAT(At(600, 1020), Shows(kGreen));

  cube.OwnMaterial().transparent = true;
  Draw();
  EXPECT_THAT(At(540, 960), Shows(Mix(kRed, kBlue, 0.5f)));
}

TEST_F(Models, FogFadesThemIntoTheSkyBehind) {
  camera.sky = Sky{kBlue, kGreen};
  camera.fog = Fog{Fog::By::Distance, 200, 600};
  NewCube({540, 480, 0}, {.color = kRed, .lit = false});
  NewCube({540, 1440, 0}, {.color = kRed, .lit = false, .fogged = false});
  Draw();
  // A quarter of the way up, the sky is a quarter blue over green. The fog runs from 200 to 600
  // and is half thick on the cube's face.
  EXPECT_THAT(At(540, 480), Shows(Mix(kRed, Mix(kGreen, kBlue, 0.25f), 0.5f)));
  EXPECT_THAT(At(540, 1440), Shows(kRed));
}

TEST_F(Models, AShadowShowsOnTheFaceItLiesOnAndFadesAsItsObjectRises) {
  camera.orthographic = false;
  camera.Owner().SetPosition({0, 400, -300});
  camera.Owner().LookAt(Vec3(0));
  NewCube({0, -100, 0}, {.lit = false});
  Shadow& shadow = NewObject("Ball").Add<Shadow>();
  shadow.size = Vec2(80);
  shadow.color = kBlack;
  shadow.groundHeight = 0;
  Draw();
  EXPECT_THAT(At(540, 960), Shows(kBlack));
  // At half of fadeHeight the shadow has lost half its strength, so white is darkened by 0.5.
  shadow.Owner().Move(kUp * shadow.fadeHeight / 2.f);
  Draw();
  EXPECT_THAT(At(540, 960), Shows(kWhite.Darker(0.5f)));
}

TEST_F(Models, ALaterCameraDrawsItsOwnLayersOverTheFirst) {
  camera.layers = MaskOf(0);
  Camera& second = NewObject("Second", camera.Owner().Position()).Add<Camera>();
  second.halfHeight = camera.halfHeight;
  second.layers = MaskOf(1);
  second.order = 1;
  // Without a sky the second camera leaves the first one's picture standing where it draws
  // nothing.
  second.sky.reset();
  NewCube({540, 960, 0}, {.color = kRed, .lit = false});
  NewCube({640, 960, 300}, {.color = kGreen, .lit = false}).Owner().layer = 1;
  Draw();
  EXPECT_THAT(At(500, 960), Shows(kRed));
  // Both cubes cover x = 600 and the green one is farther away, but the later camera draws over
  // the first whatever the depth.
  EXPECT_THAT(At(600, 960), Shows(kGreen));
}

TEST_F(Models, AreDrawnWhereAPerspectiveCameraSaysTheyAre) {
  camera.orthographic = false;
  camera.farPlane = 5000;
  camera.Owner().SetEuler({20, 30, 10});
  // The place is 4000 deep, inside the far plane of 5000. Drawing, WorldToScreen and RayThrough
  // must then all lead back to it.
  const Vec3 place = camera.ScreenToWorld({200, 1500}, 4000);
  NewCube(place, {.color = kRed, .lit = false});
  Draw();
  EXPECT_THAT(At(200, 1500), Shows(kRed));
  EXPECT_LT(glm::distance(camera.WorldToScreen(place), Vec3(200, 1500, 4000)), 0.1f);
  const Ray ray = camera.RayThrough({200, 1500});
  EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1);
}

}  // namespace
}  // namespace engine
