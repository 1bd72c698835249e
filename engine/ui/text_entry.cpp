/*
 * Edits a string from typed keys while a caret blinks after it. Between BeginEditing and
 * EndEditing, OnFrame feeds keys to EraseLast and Type, which go through Change to store the text,
 * show it and tell listeners. Editing ends on Enter, on a touch elsewhere, or when the entry is
 * hidden, disabled or unusable.
 */
#include "engine/ui/text_entry.h"

#include "engine/input/feed.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_stack.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr Vec2 kCaretSize{0.07f, 1};  // in ems

}  // namespace

void TextEntry::BeginEditing() {
  if (editing_ || !IsUsable()) return;
  editing_ = true;
  firstFrame_ = time::FrameCount();
  blinkStart_ = time::RealNow();
  if (display && !caret_) caret_ = NewImage(display->Owner(), "Caret", {}, {});
  if (keyboard) keyboard->SetActive(true);
  Show();
}

void TextEntry::EndEditing() {
  // Only the first call after a BeginEditing goes on, so finished is sent once.
  if (!std::exchange(editing_, false)) return;
  if (keyboard) keyboard->SetActive(false);
  Show();
  finished(std::string(text));
}

void TextEntry::Type(std::string_view utf8) {
  std::u32string characters = DecodeUtf8(text);
  const std::size_t before = characters.size();
  for (const char32_t code : DecodeUtf8(utf8)) {
    // A limit of 0 or less means none. Characters are counted after decoding, so a letter of two
    // bytes uses one place.
    const bool hasRoom = characterLimit <= 0 || std::ssize(characters) < characterLimit;
    if (hasRoom && !IsControlCharacter(code) && code != kReplacementCharacter) characters += code;
  }
  if (characters.size() != before) Change(EncodeUtf8(characters));
}

void TextEntry::EraseLast() {
  std::u32string characters = DecodeUtf8(text);
  if (characters.empty()) return;
  characters.pop_back();
  Change(EncodeUtf8(characters));
}

void TextEntry::Change(std::string newText) {
  // Copied, not moved, because listeners get newText and may set text meanwhile.
  text = newText;
  blinkStart_ = time::RealNow();
  Show();
  changed(newText);
}

void TextEntry::OnFrame() {
  if (!editing_) return;
  if (!IsUsable() || !IsShown(Owner()) || IsTouchedElsewhere()) return EndEditing();
  if (input::RawKeyPressed(Key::Backspace)) EraseLast();
  if (!input::TypedText().empty()) Type(input::TypedText());
  // Last, so that letters typed in the same frame as Enter are kept.
  if (input::RawKeyPressed(Key::Enter)) EndEditing();
}

bool TextEntry::IsTouchedElsewhere() const {
  // A touch that began in the frame that opened the editing must not close it at once.
  if (time::FrameCount() == firstFrame_) return false;
  return std::ranges::any_of(input::RawTouches(), [this](const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return false;
    const Object* touched = TouchedAt(touch.position);
    return !touched || !(touched->IsWithin(Owner()) || (keyboard && touched->IsWithin(*keyboard)));
  });
}

void TextEntry::Show() {
  if (placeholder && placeholder->IsSwitchedOn() != text.empty()) placeholder->SetActive(text.empty());
  if (!display) return;
  display->text = text;
  display->tags = false;
  if (caret_) ShowCaret();
}

void TextEntry::ShowCaret() {
  // Lit for the first half of each second since the last change, so it shows right after a key.
  const bool lit = editing_ && std::fmod(time::RealNow() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
  caret_->opacity = lit ? 1 : 0;
  if (!lit) return;
  caret_->color = display->color;

  // After the last letter, on the side where the next would go: to the left of a Persian one.
  const TextEnd end = display->End();
  Box& box = *caret_->Get<Box>();
  box.anchorMin = box.anchorMax = display->Get<Box>()->pivot;
  box.size = kCaretSize * display->size;
  box.offset = {end.position.x + (end.rightToLeft ? -box.size.x : box.size.x), end.position.y};
}

}  // namespace engine
