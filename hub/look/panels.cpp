/*
 * Builds the basic shapes of the interface from small helpers: Card and Pill make one image, Panel
 * is a Card that eases in, and Ribbon and ProgressBar put a child on a Pill. What they return
 * lives under the given parent.
 */
#include "hub/look/panels.h"

#include "hub/look/entrance.h"
#include "hub/look/labels.h"

namespace hub::look {

using namespace engine;

namespace {

constexpr float kCardRadius = 56;
constexpr float kCardLip = 18;
constexpr float kFullyRound = 1000;
// Share of a ribbon's height taken by its letters: a ribbon 100 high is lettered at size 48.
constexpr float kRibbonTextShare = 0.48f;
constexpr float kTrackRim = 6;

}  // namespace

Image& Card(Object& parent, std::string name, const Place& place, Color color) {
  return NewImage(parent, std::move(name), place, {.color = color, .cornerRadius = kCardRadius, .lip = kCardLip});
}

Object& Panel(Object& parent, std::string name, const Place& place, const Theme& theme) {
  Image& card = Card(parent, std::move(name), place, theme.card.fill);
  card.takesTouches = true;
  EaseIn(card.Owner());
  return card.Owner();
}

Object& Scrim(Object& parent, std::string name, const Theme& theme) {
  Image& scrim = NewImage(parent, std::move(name), Place::Fill(), {.color = theme.scrim});
  scrim.takesTouches = true;
  EaseIn(scrim.Owner(), 1);
  return scrim.Owner();
}

Image& Pill(Object& parent, std::string name, const Place& place, Color color) {
  return NewImage(parent, std::move(name), place, {.color = color, .cornerRadius = kFullyRound});
}

Object& Ribbon(Object& parent, std::string name, const Place& place, std::string text, Tone tone) {
  Image& pill = Pill(parent, std::move(name), place, tone.fill);
  pill.lip = kLip;
  const float height = pill.Get<Box>()->Size().y;
  // The bottom inset equals the lip, which centres the text on the face above it and not on the
  // whole pill.
  const Place lettering = Place::Fill({kGap, kLip, kGap, 0});
  Title(pill.Owner(), "Label", lettering, std::move(text), tone.text, height * kRibbonTextShare);
  return pill.Owner();
}

Image& ProgressBar(Object& parent, std::string name, const Place& place, Color bar, Color track) {
  Object& groove = Pill(parent, std::move(name), place, track).Owner();
  // Lighter at the top, running down to the plain bar colour. The caller gets this inner image, so
  // moving or hiding the whole bar means going to its parent, the groove.
  Image& filling = Pill(groove, "Fill", Place::Fill({kTrackRim, kTrackRim, kTrackRim, kTrackRim}), bar.Lighter(0.2f));
  filling.bottomColor = bar;
  filling.fill = 0;
  return filling;
}

}  // namespace hub::look
