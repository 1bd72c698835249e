#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hub/look/buttons.h"
#include "kits/controls/icon_switch.h"

// Cards that ease in over a scrim. Build one on a full-screen parent, and show or hide it through `root`.
namespace kits {

inline constexpr float kDialogWidth = 840;
inline constexpr float kDialogPadding = 66;

struct Dialog {
  engine::Handle<engine::Object> root;  // the scrim
  engine::Handle<engine::Object> card;
  engine::Handle<engine::Text> title;  // on a ribbon across the card's top edge; none if it was empty
};

// An empty one, to fill.
Dialog NewDialog(engine::Object& screen, std::string name, std::string title, float height,
                 const hub::look::Theme& theme);

// The buttons along the bottom of a card, 180 high.
struct ButtonRow {
  engine::Handle<engine::Button> main;
  std::vector<engine::Handle<engine::Button>> others;
};

struct NamedFace {
  std::string name;
  hub::look::Face face;
};

// The main button takes the room that the others, to its left, leave: an icon is square, and texts share evenly.
ButtonRow NewButtonRow(engine::Object& card, const NamedFace& main, const std::vector<NamedFace>& others,
                       const hub::look::Theme& theme);

struct ConfirmDialog : Dialog {
  engine::Handle<engine::Text> question;
  engine::Handle<engine::Button> yes, no;
};

// The question may have up to three lines. The buttons are named "Yes" and "No".
ConfirmDialog NewConfirmDialog(engine::Object& screen, std::string name, std::string title, std::string question,
                               const hub::look::Theme& theme);

struct Setting {
  SwitchFace face;
  std::function<bool()> isOn;
};

struct SettingsDialog : Dialog {
  std::vector<engine::Handle<engine::Button>> switches;  // in the order of the settings
  engine::Handle<engine::Button> close;
};

SettingsDialog NewSettingsDialog(engine::Object& screen, const std::vector<Setting>& settings,
                                 const hub::look::Theme& theme);

struct PauseOptions {
  bool home = true;
  bool restart = false;
  std::vector<Setting> settings;
};

struct PauseDialog : Dialog {
  std::vector<engine::Handle<engine::Button>> switches;
  engine::Handle<engine::Button> resume, home, restart;
};

PauseDialog NewPauseDialog(engine::Object& screen, const PauseOptions& options, const hub::look::Theme& theme);

}  // namespace kits
