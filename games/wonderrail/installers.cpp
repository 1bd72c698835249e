#include "games/wonderrail/installers.h"

#include "games/wonderrail/crystal_system.h"
#include "games/wonderrail/ecs/delete_events_system.h"
#include "games/wonderrail/ecs/ecs_startup.h"
#include "games/wonderrail/falling_system.h"
#include "games/wonderrail/game_system.h"
#include "games/wonderrail/view_systems.h"

namespace WonderRail {

using namespace engine;

void GameSettingsInstaller::InstallBindings(Container& container) const {
  container.BindInstance(GameSettings);
  container.Bind<AudioSettings>(AudioPlayer);
}

void GameInstaller::InstallBindings(Container& container, Camera& camera) const {
  const auto& settings = container.Resolve<GameSettings>();
  auto& world = container.Bind<EcsWorld>();
  container.Bind<EcsStartup>(world);
  container.Bind<AndroidRefreshRateFix>();
  container.Bind<CameraFollowSystem>(world, *camera.Get<CameraView>(), settings);
  container.Bind<BackgroundColorSystem>(settings);

  auto& spawner = container.Bind<ObjectSpawner>(world, Prefabs, NewObject("ObjectsPool"));
  auto& strategies = container.Bind<GameplayStrategiesProvider>(settings);
  auto& audio = container.Bind<AudioPlayer>(camera);
  container.Bind<BallSystem>(world, settings, audio, container.Resolve<AudioSettings>());
  container.Bind<BlockSystem>(world, spawner, strategies, settings);
  container.Bind<FallingSystem>(world, spawner);
  container.Bind<PlayerStatService>(world);
  container.Bind<GameSystem>(container);
  container.Bind<CrystalSystem>(world, spawner);

  container.Bind<DeleteEventsSystem<BallPassedComponent>>(world);
  container.Bind<DeleteEventsSystem<BallHitComponent>>(world);
  container.Bind<DeleteEventsSystem<PlayerLevelUpComponent>>(world);
}

}  // namespace WonderRail
