#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace engine {

// One line of typed text. A tap starts the editing; Enter, or a touch elsewhere, ends it.
class TextEntry : public Control {
 public:
  Event<const std::string&> changed;
  Event<const std::string&> finished;
  Handle<Text> display;
  Handle<Object> placeholder;  // shown while there is no text
  int characterLimit = 16;
  std::string text;

  bool IsEditing() const;
};

}  // namespace engine
