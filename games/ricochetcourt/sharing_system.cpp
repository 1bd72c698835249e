/*
 * Waits for a release over the share button, plays the camera sound and a second later writes a
 * capture of the screen to a private file.
 */
#include "games/ricochetcourt/sharing_system.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/private_files.h"

namespace RicochetCourt {

using namespace engine;

namespace {

constexpr float kCaptureDelay = 1;
constexpr float kRestSeconds = 2;

}  // namespace

void SharingSystem::OnFrame() {
  if (!canTap || !input::Released()) return;
  const Hit hit = physics3d::CastRay(Camera::Main()->RayThrough(input::Position()));
  if (!hit || hit.collider->Owner().name != "Button-Share") return;
  canTap = false;
  // The rest of two seconds outlasts the capture's delay of one, so a second tap can't start a
  // capture while one is still waiting.
  CallAfter(kRestSeconds, [this] { canTap = true; });
  PlayIfIdle(*Get<Speaker>(), cameraSfx);
  CallAfter(kCaptureDelay, &SharingSystem::Capture);
}

void SharingSystem::Capture() {
  imageName = kImageName;
  path = private_files::PathOf(imageName).parent_path().string();
  fullPath = path + "/" + imageName;
  if (const auto png = screen::CapturePng()) private_files::Write(imageName, *png);
}

}  // namespace RicochetCourt
