/*
 * Exercises the controls that hold a value: toggles, a slider, a dropdown and a text entry. Taps
 * and keys go in through the fixture, and the tests read back the value, what the control displays
 * and which events were heard.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/inspect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_entry.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
  auto& group = sheet.Add<ToggleGroup>();
  auto& first = NewBox(sheet, "First", Place::TopBar(100)).Add<Toggle>();
  auto& second = NewBox(sheet, "Second", Place::Centered({100, 100})).Add<Toggle>();
  first.group = second.group = group;
  second.changed.Add(second, [this](bool on) { heard += on ? '1' : '0'; });
  Run();
  // Nobody switched it on: the group did so itself, within the first frame.
  EXPECT_TRUE(first.IsOn());
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_TRUE(second.IsOn() && !first.IsOn());
  first.SetOn(true);
  second.SetOn(true, Notify::No);
  // The second tap on a toggle already on changes nothing. The 0 comes from `first` taking over,
  // and the last change is silent.
  EXPECT_EQ(Heard(), "10");
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
  auto& slider = NewBox(sheet, "Slider", Place::Centered({400, 100})).Add<Slider>();
  slider.max = 8;
  slider.fill = NewBox(slider.Owner(), "Fill", Place::Fill()).Get<Box>();
  Down(kMiddle + Vec2(100, 0));
  // The slider spans 340 to 740, so 640 is three quarters of the way: 0.75 * 8 = 6.
  EXPECT_EQ(slider.Value(), 6);
  EXPECT_EQ(slider.fill->Size().x, 300);
  Move(kNowhere);
  Up();
  slider.interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, ADropdownChoosesOrIsDismissed) {
  auto& dropdown = NewBox(sheet, "Language", Place::Centered({300, 100})).Add<Dropdown>();
  dropdown.options = {"English", "Farsi"};
  dropdown.caption = NewText(dropdown.Owner(), "Caption", Place::Fill(), "", {});
  NewButton(sheet, Place::BottomBar(100));

  Tap(kMiddle);
  EXPECT_TRUE(dropdown.IsOpen());
  // This point lies on the button along the bottom, which must not hear the tap that dismisses the
  // list.
  Tap(kNowhere);
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(Heard(), "");

  Tap(kMiddle);
  // The open list's last option is the last control reported, hence Farsi.
  Tap(ReachableControls().back().touchPoint);
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.caption->text, "Farsi");
}

TEST_F(Controls, AnEntryTakesRealAndOnScreenKeysUpToItsLimit) {
  auto& entry = NewBox(sheet, "Name", Place::Centered({300, 100})).Add<TextEntry>();
  entry.display = NewText(entry.Owner(), "Display", Place::Fill(), "", {});
  entry.characterLimit = 3;
  entry.finished.Add(entry, [this](const std::string& text) { heard = text; });
  auto& key = NewBox(sheet, "Key", Place::BottomBar(100)).Add<Button>();
  key.clicked.Add(key, [&] { entry.Type("!"); });
  entry.keyboard = key.Owner();

  Tap(kMiddle);
  input::FeedText("a\né分z");
  Run();
  // The line break is dropped and the limit counts characters, not bytes, so only z is too many.
  EXPECT_EQ(entry.display->text, "aé分");
  input::FeedKey(Key::Backspace, true);
  // The tap lands on the key, which is the entry's keyboard, so it types instead of ending the
  // edit.
  Tap(kNowhere);
  EXPECT_TRUE(entry.IsEditing());
  Tap({20, 1500});
  EXPECT_FALSE(entry.IsEditing());
  EXPECT_EQ(Heard(), "aé!");
}

}  // namespace
}  // namespace engine
