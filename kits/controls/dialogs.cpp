/*
 * Builds a dialog in layers: a scrim on the screen, a card on the scrim, a ribbon if there is a
 * title, then the content. Content hangs from the card's top edge while the buttons stand on its
 * bottom edge, so a builder has to add up a height that holds both before it calls NewDialog().
 * NewButtonRow() then shares out the card's width. The builders return handles and connect no
 * actions to the buttons.
 */
#include "kits/controls/dialogs.h"

#include "hub/core/language/tr.h"
#include "hub/look/look.h"

namespace kits {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Vec2 kRibbonSize{560, 140};
constexpr float kContentTop = 130;
constexpr float kRowHeight = 180;
constexpr float kRowBottom = 84;
// What the button row takes up from the card's bottom edge, with a margin above it. The heights
// below are sums of this and the content.
constexpr float kRowTop = kRowBottom + kRowHeight + kMargin;
constexpr float kSquareWidth = 168;

constexpr float kQuestionHeight = 230;
constexpr float kQuestionText = 54;

constexpr Vec2 kSwitchSize{180, 192};
constexpr Vec2 kSwitchCaptionSize{230, 70};
constexpr float kSwitchPitch = 250;
constexpr float kSwitchRowHeight = kSwitchSize.y + kSwitchCaptionSize.y;

std::vector<Handle<Button>> SwitchRow(Object& card, const std::vector<Setting>& settings, const Theme& theme) {
  std::vector<Handle<Button>> switches;
  // Centres the row: three switches stand at -250, 0 and 250, two at -125 and 125. With no
  // settings the loop doesn't run and the result is empty.
  float x = -kSwitchPitch * (static_cast<float>(settings.size()) - 1) / 2;
  for (const auto& [face, isOn] : settings) {
    switches.emplace_back(
        IconSwitch(card, Place::Against(anchor::kTop, {x, -kContentTop}, kSwitchSize), face, isOn, theme));
    const Place under = Place::Against(anchor::kTop, {x, -kContentTop - kSwitchSize.y}, kSwitchCaptionSize);
    Label(card, "Caption", under, Tr(face.captionKey), theme.muted, kSmallText);
    x += kSwitchPitch;
  }
  return switches;
}

}  // namespace

Dialog NewDialog(Object& screen, std::string name, std::string title, float height, const Theme& theme) {
  Object& scrim = Scrim(screen, std::move(name), theme);
  Object& card = Panel(scrim, "Card", Place::Centered({kDialogWidth, height}), theme);
  // Without a title the third handle stays empty, so a caller that passes none must not use
  // `title`.
  if (title.empty()) return {scrim, card};

  Object& ribbon = Ribbon(card, "Title", Place::At(anchor::kTop, {0, 0}, kRibbonSize), std::move(title), theme.brand);
  // Finds the text by the name of the ribbon's child, so this depends on Ribbon() calling it
  // "Label".
  return {scrim, card, ribbon.FindChild("Label")->Get<Text>()};
}

ButtonRow NewButtonRow(Object& card, const NamedFace& main, const std::vector<NamedFace>& others, const Theme& theme) {
  const auto count = static_cast<float>(others.size());
  // A face without text counts as a square icon button.
  const auto squares = static_cast<float>(std::ranges::count(others, "", [](auto& other) { return other.face.text; }));
  // What is left for the buttons with text. On a card 840 wide, one icon beside the main button
  // leaves 840 - 132 - 168 = 540, less one gap.
  const float room = card.Get<Box>()->Size().x - 2 * kDialogPadding - count * kGap - squares * kSquareWidth;
  // The main button counts as one with text even if its face has none, so the divisor is at least
  // 1.
  const float share = room / (1 + count - squares);

  float x = kDialogPadding;
  // Places a button at `x` and moves `x` past it, so the order of the calls is the order from left
  // to right. A tone set in the face wins over the one passed in.
  const auto add = [&](const NamedFace& entry, float width, Tone tone) -> Button& {
    Face face = entry.face;
    face.tone = face.tone.value_or(tone);
    const Place place = Place::Against(anchor::kBottomLeft, {x, kRowBottom}, {width, kRowHeight});
    x += width + kGap;
    Button& button = ToyButton(card, entry.name, place, face, theme);
    // These are locked only against a second tap while the card leaves.
    KeyOf(button).palesWhenLocked = false;
    return button;
  };

  ButtonRow row;
  for (const NamedFace& other : others) {
    row.others.emplace_back(add(other, other.face.text.empty() ? kSquareWidth : share, theme.quiet));
  }
  // Added last, which puts it at the right end.
  row.main = add(main, share, theme.action);
  return row;
}

ConfirmDialog NewConfirmDialog(Object& screen, std::string name, std::string title, std::string question,
                               const Theme& theme) {
  const float height = kContentTop + kQuestionHeight + kRowTop;
  // The braces fill the Dialog base with the finished scrim, card and title; the members of the
  // derived type are assigned afterwards.
  ConfirmDialog dialog{NewDialog(screen, std::move(name), std::move(title), height, theme)};
  const Place place =
      Place::Against(anchor::kTop, {0, -kContentTop}, {kDialogWidth - 2 * kDialogPadding, kQuestionHeight});
  dialog.question = Label(*dialog.card, "Question", place, std::move(question), theme.card.text, kQuestionText);

  const ButtonRow row = NewButtonRow(*dialog.card, {"Yes", {Tr("YES")}}, {{"No", {Tr("NO")}}}, theme);
  dialog.yes = row.main;
  dialog.no = row.others.front();
  return dialog;
}

SettingsDialog NewSettingsDialog(Object& screen, const std::vector<Setting>& settings, const Theme& theme) {
  const float height = kContentTop + kSwitchRowHeight + kRowTop;
  SettingsDialog dialog{NewDialog(screen, "SettingsDialog", Tr("SETTINGS"), height, theme)};
  dialog.switches = SwitchRow(*dialog.card, settings, theme);
  dialog.close = NewButtonRow(*dialog.card, {"Close", {Tr("CLOSE")}}, {}, theme).main;
  return dialog;
}

PauseDialog NewPauseDialog(Object& screen, const PauseOptions& options, const Theme& theme) {
  // Without switches, the margin that kRowTop holds above the buttons is taken off again, which
  // leaves 130 + 84 + 180 = 394.
  const float height = kContentTop + kRowTop + (options.settings.empty() ? -kMargin : kSwitchRowHeight);
  PauseDialog dialog{NewDialog(screen, "PauseDialog", Tr("PAUSED"), height, theme)};
  dialog.switches = SwitchRow(*dialog.card, options.settings, theme);

  std::vector<NamedFace> others;
  if (options.home) others.push_back({"Home", {.icon = icon::kHome}});
  if (options.restart) others.push_back({"Restart", {.icon = icon::kRestart}});
  const ButtonRow row = NewButtonRow(*dialog.card, {"Resume", {Tr("RESUME")}}, others, theme);
  dialog.resume = row.main;
  // Home is pushed before Restart, so it is the front one and Restart the back one. With only one
  // of them, front and back are the same button, and the options decide which handle gets it. The
  // other stays empty, as do both if neither was asked for.
  if (options.home) dialog.home = row.others.front();
  if (options.restart) dialog.restart = row.others.back();
  return dialog;
}

}  // namespace kits
