#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "games/flaskpour/toolbox/show_hidable.h"
#include "kits/controls/dialogs.h"

namespace flaskpour {

// Gives a panel its two animations, which fade it, and switches it off.
void AnimatePanel(ShowHidable& panel, float seconds);
// Keeps a panel's buttons from being pressed while it comes or goes.
void LockWhileMoving(ShowHidable& panel);

// A hidden panel that fills the screen.
template <class SomePanel>
SomePanel& NewPanel(engine::Object& screen, std::string name, float seconds) {
  SomePanel& panel = engine::NewBox(screen, std::move(name), engine::Place::Fill()).template Add<SomePanel>();
  AnimatePanel(panel, seconds);
  return panel;
}

void NewSoundButton(engine::Object& parent, const engine::Place& place);

// The loading, pause and dialog panels.
void NewSharedPanels();

}  // namespace flaskpour
