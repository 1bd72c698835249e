#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace engine {

// Opens a list of choices over everything else; a touch anywhere else closes it.
class Dropdown : public Control {
 public:
  Event<int> changed;
  std::vector<std::string> options;
  Handle<Text> caption;  // shows the chosen option

  // The list's look. A row's builder fills in a box that is a button already.
  Paint listPaint;
  float rowHeight = 132;
  std::function<void(Object& row, const std::string& option, bool chosen)> buildRow;

  int Value() const { return value_; }
  void SetValue(int index, Notify notify = Notify::Yes);
  bool IsOpen() const { return list_ && list_->IsActive(); }

 private:
  void OnEnabled() override { ShowCaption(); }
  void OnDisabled() override { Close(); }
  void OnLateFrame() override;
  void OnTap() override;

  void BuildList(Object& sheet);
  void AddRow(Object& list, int index);
  Place PlaceOfList() const;
  void Close();
  void ShowCaption();

  int value_ = 0;
  Handle<Object> list_;
};

}  // namespace engine
