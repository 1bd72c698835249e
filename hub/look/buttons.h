#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "hub/look/metrics.h"
#include "hub/look/theme.h"

namespace hub::look {

// What a button shows: a text, an icon, or an icon and then a text.
struct Face {
  std::string text;
  std::string_view icon;     // a resource path, such as icon::kPlay
  std::optional<Tone> tone;  // unless given, the theme's action tone with a text and its quiet tone without
  bool tintsIcon = true;     // off for art with colours of its own
};

// Makes the control on its object feel like a key: its top sinks and it clicks in the frame of a press, and it pales
// while it is not interactable.
class KeyCap : public engine::Component {
 public:
  engine::Handle<engine::Control> control;
  engine::Handle<engine::Image> base;
  engine::Handle<engine::Image> top;   // anything added under it sinks with it
  engine::Handle<engine::Text> label;  // these two only if the face has them
  engine::Handle<engine::Image> icon;
  Click click;
  bool palesWhenLocked = true;

  void SetTone(Tone tone);

 private:
  friend KeyCap& MakeKey(engine::Control& control, const Face& face, const Theme& theme);

  void OnEnabled() override { Refresh(); }
  void OnLateFrame() override;
  void Refresh();

  Tone tone_ = kQuietTone;
  bool tintsIcon_ = true;
  bool down_ = false;
  bool pale_ = false;
};

// A rounded button with a lip.
engine::Button& ToyButton(engine::Object& parent, std::string name, const engine::Place& place, const Face& face,
                          const Theme& theme = {});

// The parts of a toy button, for changing its text, icon or tone.
KeyCap& KeyOf(const engine::Control& control);

// Dresses any control, such as a toggle, as a toy button.
KeyCap& MakeKey(engine::Control& control, const Face& face, const Theme& theme);

// A button with no picture of its own. Whatever is put under it shrinks a little while it is pressed.
engine::Button& BareButton(engine::Object& parent, std::string name, const engine::Place& place,
                           const Theme& theme = {});

// Gives any control the feel of a bare button.
void AddSqueeze(engine::Control& control, const Theme& theme = {});

}  // namespace hub::look
