#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
  Handle<Object> keyboard;     // on-screen keys, if any: shown while editing, and touching them does not end it
  int characterLimit = 16;
  std::string text;

  bool IsEditing() const { return editing_; }
  void BeginEditing();
  void EndEditing();
  // What the keys do, real or on the screen.
  void Type(std::string_view utf8);
  void EraseLast();

 private:
  void OnEnabled() override { Show(); }
  void OnDisabled() override { EndEditing(); }
  void OnFrame() override;
  void OnLateFrame() override { Show(); }
  void OnTap() override { BeginEditing(); }

  bool IsTouchedElsewhere() const;
  void Change(std::string newText);
  void Show();
  void ShowCaret();

  bool editing_ = false;
  std::int64_t firstFrame_ = 0;
  double blinkStart_ = 0;
  Handle<Image> caret_;
};

}  // namespace engine
