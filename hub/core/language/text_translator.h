#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace hub {

// Gives the text on its object the words of a key and the language's font.
class TextTranslator : public engine::Component {
 public:
  explicit TextTranslator(std::string textKey = {}) : key(std::move(textKey)) {}

  bool translate = true;
  std::string key;

 private:
  void OnStart() override;
  void Apply();
};

// Gives a text the words of a key and the language's size and alignment, and leaves its font alone.
class StyledTextTranslator : public engine::Component {
 public:
  engine::Handle<engine::Text> myText;
  bool translateIt = true;
  std::string key;
  float fontSizeEn = 20;
  float fontSizeFa = 25;
  engine::Align alignmentEn = engine::Align::Center;
  engine::Align alignmentFa = engine::Align::Center;

 private:
  void OnStart() override;
  void Apply();
};

}  // namespace hub
