#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"

namespace hub {

// Lets the dropdown on its object choose the language.
class LangDropDown : public engine::Component {
 public:
  std::vector<std::string> myLangs;  // One language code for each entry.
  engine::Handle<engine::Dropdown> drp;
  int index = 0;

 private:
  void OnWake() override;
  int EntryOfCurrentLanguage() const;
  void Choose(int entry);
};

// The engine's one dropdown serves for plain and styled text alike.
using StyledLangDropDown = LangDropDown;

}  // namespace hub
