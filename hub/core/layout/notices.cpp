/*
 * Builds two kinds of notice on overlay canvases of the same order, kMessages. The toast is made
 * once with the scene and stays hidden until its animator plays "Show", while a message is built
 * afresh in an object that the caller supplies. Both draw a pill inside a slightly larger one, so
 * that the outer one shows as a rim, and both lay a soft shadow beneath. ToastCanvas gets handles
 * to the parts it has to change; a message keeps none.
 */
#include "hub/core/layout/notices.h"

#include "hub/core/canvas_order.h"
#include "hub/core/panels/toast_canvas.h"
#include "hub/look/look.h"

namespace hub {
namespace {

using namespace engine;

constexpr Vec2 kToastSize{760, 136};
// Low, where it hides no game's score.
constexpr Vec2 kToastOffset{0, look::kBannerHeight + 110};
constexpr float kToastInSeconds = 0.3f;
constexpr float kToastOutSeconds = 0.2f;

constexpr Vec2 kMessageSize{760, 124};
constexpr float kMessageEdgeGap = 100;

// The animator drives the group's alpha and the body's scale, so both clips leave the colours and
// the text alone.
void ToastMotion(ToastCanvas& toast, Object& body) {
  Group& group = body.Add<Group>();
  group.alpha = 0;

  Animator& animator = body.Add<Animator>();
  // Real time keeps the toast moving when the game's time scale is 0, as it is under the
  // leaderboard.
  animator.realTime = true;
  animator.defaultState = ToastCanvas::kIdleState;
  animator.Add(Clip(ToastCanvas::kIdleState).Alpha(group, {{0, 0}}));
  // The toast is opaque after 0.15 s, halfway through, while its scale goes on from 0.6 to 1 until
  // 0.3 s.
  animator.Add(Clip("Show")
                   .Alpha(group, {{0, 0}, {kToastInSeconds / 2, 1}})
                   .Scale(body, {{0, 0.6f}, {kToastInSeconds, 1, Ease::OutBack}}));
  // Hide ends at alpha 0 and passes to the idle state, which holds that alpha.
  animator.Add(Clip("Hide")
                   .Alpha(group, {{0, 1}, {kToastOutSeconds, 0}})
                   .Scale(body, {{0, 1}, {kToastOutSeconds, 0.85f}})
                   .Then(ToastCanvas::kIdleState));
  animator.OnFlag(ToastCanvas::kShownFlag, true, "Show");
  animator.OnFlag(ToastCanvas::kShownFlag, false, "Hide", "Show");
  toast.toastAnimator = animator;
}

void DropShadow(Object& body, float radius) {
  // One edge moves out by 14 and the opposite one in by 14, so the shadow keeps the body's size
  // and is only shifted.
  NewImage(body, "Shadow", Place::Fill({0, -14, 0, 14}),
           {.color = look::kInk.WithAlpha(0.3f), .cornerRadius = radius, .softness = 24});
}

}  // namespace

void BuildToast() {
  Object& screen = NewOverlay("ToastCanvas", CanvasOrder::kMessages).Owner();
  ToastCanvas& toast = screen.Add<ToastCanvas>();

  Object& body = NewBox(screen, "Toast", Place::At(anchor::kBottom, kToastOffset, kToastSize));
  // Half the height makes the shadow's ends round: 136 / 2 = 68.
  DropShadow(body, kToastSize.y / 2);
  toast.outline = look::Pill(body, "Outline", Place::Fill(), kWhite);
  // The inset of 7 on each side is the width of outline that stays visible.
  toast.Background = look::Pill(body, "Background", Place::Fill({7, 7, 7, 7}), kWhite);
  toast.toastText = look::Title(body, "Note", Place::Fill({56, 10, 56, 10}), "", look::kInk, 58);
  ToastMotion(toast, body);
}

// Expects a blank object, which it names and fills. The caller decides how long it lives, as
// nothing here removes it.
void BuildMessage(Object& message, std::string text, SSTools::Position position) {
  message.name = "Message";
  Object& screen = NewOverlay(message, "Canvas", CanvasOrder::kMessages).Owner();
  // The offset points into the screen from either edge: -100 from the top, +100 from the bottom.
  const Place place = position == SSTools::Position::top
                          ? Place::At(anchor::kTop, {0, -kMessageEdgeGap}, kMessageSize)
                          : Place::At(anchor::kBottom, {0, kMessageEdgeGap}, kMessageSize);
  Object& panel = NewBox(screen, "Panel", place);
  look::EaseIn(panel);
  DropShadow(panel, kMessageSize.y / 2);
  look::Pill(panel, "Rim", Place::Fill(), kWhite);
  Object& back = look::Pill(panel, "Back", Place::Fill({5, 5, 5, 5}), look::kInk).Owner();
  look::Label(back, "Text", Place::Fill({48, 8, 48, 8}), std::move(text), kWhite);
}

}  // namespace hub
