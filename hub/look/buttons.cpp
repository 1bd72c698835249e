/*
 * Builds buttons and gives them their feel. MakeKey lays a raised top over a base, puts the face's
 * icon and text under the top, and colours it all through SetTone; from then on KeyCap polls the
 * control in each late frame, moves the top, clicks and pales. Bare buttons get a Squeeze instead,
 * which polls in the same way but scales the whole object. Both act only when the state changes,
 * because their moves are relative to where the object was.
 */
#include "hub/look/buttons.h"

#include "engine/scene/spawn.h"
#include "engine/ui/arrangement.h"
#include "hub/look/labels.h"

namespace hub::look {

using namespace engine;

namespace {

// Less than kLip, so that 4 of its 14 pixels still show under a pressed top.
constexpr float kTravel = 10;
constexpr float kLipShade = 0.22f;
constexpr Tone kPaleTone{Color::Hex(0xC9CAD8), Color::Hex(0x7C7F9B)};

// As shares of the key's height.
constexpr float kRounding = 0.3f;
constexpr float kTextSize = 0.38f;
constexpr float kLoneIconSize = 0.56f;
constexpr float kIconSize = 0.42f;
constexpr float kSideRoom = 0.18f;
constexpr float kIconGap = 0.12f;
// Taller keys keep the rounding and the lettering of this height.
constexpr float kTallestLettering = 190;

constexpr float kSqueezedScale = 0.94f;

// The feel of a bare button.
class Squeeze : public Component {
 public:
  Handle<Control> control;
  Click click;

 private:
  void OnLateFrame() override { SetDown(control->IsPressed() && control->IsUsable()); }
  // An object switched off in mid-press would otherwise come back shrunk.
  void OnDisabled() override { SetDown(false); }

  void SetDown(bool down) {
    // Without this, a held button would take its shrunken scale for the resting one and shrink
    // again in each frame.
    if (down == down_) return;
    down_ = down;
    if (down) {
      // Taken at the press, so that a scale set by others since the last one is what the release
      // restores.
      restingScale_ = Owner().LocalScale();
      click.Play();
    }
    Owner().SetLocalScale(restingScale_ * (down ? kSqueezedScale : 1));
  }

  Vec3 restingScale_{1};
  bool down_ = false;
};

// An icon and a text side by side, centred together. A text too long for that takes what room is left, and shrinks.
void AddIconAndLabel(KeyCap& key, const Face& face, float width, float height) {
  Object& row = NewBox(key.top->Owner(), "Content", Place::Fill());
  const float gap = height * kIconGap;
  const float iconSize = height * kIconSize;
  row.Add<Row>().spacing = {gap, 0};
  key.icon = Picture(row, "Icon", Place::Centered(Vec2(iconSize)), face.icon);
  key.label = Title(row, "Label", Place::Centered({0, height - kLip}), face.text, kWhite, height * kTextSize);
  // A key of 560 by 180 leaves 560 - 64.8 - 75.6 - 21.6 = 398 for the text.
  const float room = width - 2 * height * kSideRoom - iconSize - gap;
  if (key.label->PreferredSize().x > room) key.label->Get<Box>()->size.x = room;
}

void AddContent(KeyCap& key, const Face& face, Vec2 size) {
  Object& top = key.top->Owner();
  const float height = std::min(size.y, kTallestLettering);
  if (!face.text.empty() && !face.icon.empty()) {
    AddIconAndLabel(key, face, size.x, height);
  } else if (!face.icon.empty()) {
    // Goes by the shorter side: a key of 144 by 156 gets an icon of about 81.
    key.icon = Picture(top, "Icon", Place::Centered(Vec2(std::min(size.x, size.y) * kLoneIconSize)), face.icon);
  } else if (!face.text.empty()) {
    const float side = height * kSideRoom;
    key.label = Title(top, "Label", Place::Fill({side, 0, side, 0}), face.text, kWhite, height * kTextSize);
  }
}

}  // namespace

void KeyCap::SetTone(Tone tone) {
  // Kept even while the key is pale, so that a tone set on a locked key appears once it unlocks.
  tone_ = tone;
  const Tone shown = pale_ ? kPaleTone : tone;
  base->color = shown.fill.Darker(kLipShade);
  top->color = shown.fill;
  if (label) label->color = shown.text;
  // Art with its own colours stays white, which leaves them as they are, and turns half
  // transparent when pale.
  if (icon) icon->color = tintsIcon_ ? shown.text : kWhite.WithAlpha(pale_ ? 0.5f : 1);
}

void KeyCap::OnLateFrame() {
  // Refresh also runs from OnEnabled, where a press sinks the top without a sound; only a press
  // first seen here clicks.
  const bool wasDown = down_;
  Refresh();
  if (down_ && !wasDown) click.Play();
}

void KeyCap::Refresh() {
  const bool down = control->IsPressed() && control->IsUsable();
  if (down != down_) {
    down_ = down;
    // A relative step, so each sinking must be matched by one rise; the comparison above sees to
    // that.
    top->Get<Box>()->offset.y += down ? -kTravel : kTravel;
  }
  const bool pale = palesWhenLocked && !control->interactable;
  if (pale != pale_) {
    pale_ = pale;
    SetTone(tone_);
  }
}

KeyCap& MakeKey(Control& control, const Face& face, const Theme& theme) {
  Object& object = control.Owner();
  // Corners, lettering and icon are sized from this once, so the box needs its final size before
  // the call.
  const Vec2 size = object.Get<Box>()->Size();
  const Paint shape{.cornerRadius = std::min({size.x, size.y, kTallestLettering}) * kRounding};

  // OnEnabled calls Refresh, which reads the control and may move the top, so both have to be set
  // before the key wakes.
  const detail::Construction wiredBeforeWaking;
  KeyCap& key = object.Add<KeyCap>();
  key.control = control;
  key.click = theme.click;
  key.tintsIcon_ = face.tintsIcon;
  // The base starts 14 pixels below the upper edge and the top ends 14 above the lower one, which
  // leaves the lip in view.
  key.base = NewImage(object, "Base", Place::Fill({.top = kLip}), shape);
  key.top = NewImage(object, "Top", Place::Fill({.bottom = kLip}), shape);
  AddContent(key, face, size);
  // Follows AddContent, because it also colours the label and icon made there. A face with only an
  // icon gets the quiet tone unless it names one.
  key.SetTone(face.tone.value_or(face.text.empty() ? theme.quiet : theme.action));
  return key;
}

Button& ToyButton(Object& parent, std::string name, const Place& place, const Face& face, const Theme& theme) {
  Button& button = NewBox(parent, std::move(name), place).Add<Button>();
  MakeKey(button, face, theme);
  return button;
}

// The control must have been through MakeKey; a bare button has no KeyCap.
KeyCap& KeyOf(const Control& control) { return *control.Get<KeyCap>(); }

Button& BareButton(Object& parent, std::string name, const Place& place, const Theme& theme) {
  Object& object = NewBox(parent, std::move(name), place);
  Button& button = object.Add<Button>();
  AddSqueeze(button, theme);
  return button;
}

void AddSqueeze(Control& control, const Theme& theme) {
  Squeeze& squeeze = control.Owner().Add<Squeeze>();
  squeeze.control = control;
  squeeze.click = theme.click;
}

}  // namespace hub::look
