/*
 * Creates the scene's services and binds them in one container, where the order of the Bind calls
 * is also the order of Initialize and Tick. GameSettingsInstaller must run before GameInstaller,
 * which resolves the settings and would otherwise throw. The references that Bind returns last as
 * long as the container, so later services can be built on earlier ones.
 */
#include "games/wonderrail/installers.h"

#include "games/wonderrail/crystal_system.h"
#include "games/wonderrail/ecs/delete_events_system.h"
#include "games/wonderrail/ecs/ecs_startup.h"
#include "games/wonderrail/falling_system.h"
#include "games/wonderrail/game_system.h"
#include "games/wonderrail/view_systems.h"

namespace WonderRail {

using namespace engine;

namespace {

constexpr int kPooledBlocks = 30;
constexpr int kPooledCrystals = 5;

// Its factories and pools are bound with it, as it needs them to be built.
ObjectSpawner& BindSpawner(Container& container, EcsWorld& world, const PrefabsSettings& prefabs) {
  Object& group = NewObject("ObjectsPool");
  auto& balls = container.Bind<BallViewFactory>(prefabs.BallPrefab);
  auto& parts = container.Bind<BlockPartViewFactory>(prefabs.BlockPartPrefab);
  auto& blocks = container.Bind<BlockViewPool>(prefabs.BlockPrefab, kPooledBlocks, group);
  auto& crystals = container.Bind<CrystalViewPool>(prefabs.CrystalPrefab, kPooledCrystals, group);
  return container.Bind<ObjectSpawner>(world, balls, parts, blocks, crystals);
}

}  // namespace

void GameSettingsInstaller::InstallBindings(Container& container) const {
  // Bound by reference, so a mode chosen in play is written to the lasting settings.
  container.BindInstance(GameSettings);
  // Despite its name, this member holds the sounds and volumes; the player itself is bound by
  // GameInstaller.
  container.Bind<AudioSettings>(AudioPlayer);
}

void GameInstaller::InstallBindings(Container& container, Camera& camera) const {
  const auto& settings = container.Resolve<GameSettings>();
  auto& world = container.Bind<EcsWorld>();
  container.Bind<EcsSystems>(world);
  container.Bind<EcsStartup>(world);
  const auto& prefabs = container.Bind<PrefabsSettings>(Prefabs);
  container.Bind<AndroidRefreshRateFix>();
  // The camera must already carry a CameraView, as the result of Get is dereferenced.
  container.Bind<CameraFollowSystem>(world, *camera.Get<CameraView>(), settings);
  container.Bind<BackgroundColorSystem>(settings);

  auto& spawner = BindSpawner(container, world, prefabs);
  auto& strategies = container.Bind<GameplayStrategiesProvider>(settings);
  auto& audio = container.Bind<AudioPlayer>(camera);
  container.Bind<BallSystem>(world, settings, audio, container.Resolve<AudioSettings>());
  container.Bind<BlockSystem>(world, spawner, strategies, settings);
  container.Bind<FallingSystem>(world, spawner);
  container.Bind<PlayerStatService>(world);
  // Comes before CrystalSystem, so that hits are counted while the touched crystals still exist.
  container.Bind<GameSystem>(container);
  container.Bind<CrystalSystem>(world, spawner);

  // Event records are removed last; bound earlier, these would take them away before GameSystem
  // had counted them.
  container.Bind<DeleteEventsSystem<BallPassedComponent>>(world);
  container.Bind<DeleteEventsSystem<BallHitComponent>>(world);
  container.Bind<DeleteEventsSystem<PlayerLevelUpComponent>>(world);
}

}  // namespace WonderRail
