/*
 * Keeps the index of the chosen option, and on a tap spawns a sheet with its own canvas to choose
 * from. A control filling the sheet lies behind the list and dismisses it when pressed. The sheet
 * is built anew at each opening, so options changed while it is open appear in the rows only next
 * time.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/screen.h"
#include "engine/scene/spawn.h"
#include "engine/ui/canvas_stack.h"

namespace engine {
namespace {

constexpr int kListOrder = 30000;
constexpr float kGap = 12;

void Dismiss(Handle<Object> sheet) {
  if (!sheet) return;
  // Switching it off makes IsOpen false at once, even if the handle still finds the object.
  sheet->SetActive(false);
  sheet->Destroy();
}

}  // namespace

void Dropdown::SetValue(int index, Notify notify) {
  // With three options an index of 5 becomes 2; with none the value is 0.
  const int last = std::max(static_cast<int>(options.size()) - 1, 0);
  const int before = std::exchange(value_, std::clamp(index, 0, last));
  ShowCaption();
  if (value_ != before && notify == Notify::Yes) changed(value_);
}

void Dropdown::OnLateFrame() {
  ShowCaption();
  if (IsOpen() && !(IsUsable() && IsShown(Owner()))) Close();
}

void Dropdown::OnTap() {
  if (!IsOpen() && !options.empty()) list_ = Spawn([this](Object& sheet) { BuildList(sheet); });
}

void Dropdown::BuildList(Object& sheet) {
  sheet.name = Owner().name + " List";
  sheet.Add<Box>(Place::Fill());
  sheet.Add<Canvas>(kListOrder);

  auto& outside = NewBox(sheet, "Outside", Place::Fill()).Add<Control>();
  outside.pressed.Add(outside, [&sheet] { Dismiss(sheet); });

  Image& list = NewImage(sheet, "List", PlaceOfList(), listPaint);
  for (int index = 0; index < std::ssize(options); ++index) AddRow(list.Owner(), index);
}

void Dropdown::AddRow(Object& list, int index) {
  const std::string& option = options[index];
  Object& row = NewBox(list, option, Place::TopBar(rowHeight, rowHeight * static_cast<float>(index)));
  row.Add<Button>().clicked.Add(*this, [this, index] {
    // Closing comes first, so that listeners to the change find the list gone.
    Close();
    SetValue(index);
  });
  if (buildRow) {
    buildRow(row, option, index == value_);
  } else {
    NewText(row, "Label", Place::Fill(), option, caption ? TextStyle(*caption) : TextStyle{});
  }
}

// Below the dropdown if there is room, or else above it.
Place Dropdown::PlaceOfList() const {
  const Rect own = Get<Box>()->ScreenRect();
  const Vec2 size{own.Size().x, rowHeight * static_cast<float>(options.size()) + listPaint.lip};
  float bottom = own.min.y - kGap - size.y;
  // For a dropdown from y 100 to 200 and a list 400 high, the space below gives -312. Above would
  // be 212, but on a screen 600 high it is lowered to 200 to keep its top in view.
  if (bottom < 0) bottom = std::min(own.max.y + kGap, screen::Size().y - size.y);
  return Place::Against(anchor::kBottomLeft, {own.min.x, bottom}, size);
}

void Dropdown::Close() { Dismiss(std::exchange(list_, nullptr)); }

void Dropdown::ShowCaption() {
  if (caption && value_ < std::ssize(options)) caption->text = options[value_];
}

}  // namespace engine
