/*
 * Builds a button in its "on" look and adds a component that asks for the setting in each late
 * frame, repainting the icon and tone only when the answer changes.
 */
#include "kits/controls/icon_switch.h"

namespace kits {

using namespace engine;
using namespace hub::look;

namespace {

class SwitchLamp : public Component {
 public:
  SwitchLamp(const SwitchFace& face, std::function<bool()> isOn, const Theme& theme)
      : face_(face), isOn_(std::move(isOn)), onTone_(theme.brand), offTone_{theme.quiet.fill, theme.muted} {}

 private:
  void OnLateFrame() override {
    const bool on = isOn_();
    // An empty optional equals neither true nor false, so the first frame always paints and
    // corrects a setting that starts off.
    if (shown_ == on) return;
    shown_ = on;
    const Handle<KeyCap> key = Get<KeyCap>();
    key->icon->art = Art::Load(on ? face_.onIcon : face_.offIcon);
    key->SetTone(on ? onTone_ : offTone_);
  }

  // A copy, but its members are string views, so the characters they point to must outlive the
  // switch.
  SwitchFace face_;
  std::function<bool()> isOn_;
  Tone onTone_;
  Tone offTone_;
  std::optional<bool> shown_;
};

}  // namespace

Button& IconSwitch(Object& parent, const Place& place, const SwitchFace& face, std::function<bool()> isOn,
                   const Theme& theme) {
  Button& button = ToyButton(parent, std::string(face.name), place, {.icon = face.onIcon, .tone = theme.brand}, theme);
  button.Owner().Add<SwitchLamp>(face, std::move(isOn), theme);
  return button;
}

}  // namespace kits
