#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "hub/look/theme.h"

namespace hub::look {

// A rounded slab with a lip.
engine::Image& Card(engine::Object& parent, std::string name, const engine::Place& place,
                    engine::Color color = engine::kWhite);

// A card that eases in whenever it is shown, and stops touches.
engine::Object& Panel(engine::Object& parent, std::string name, const engine::Place& place, const Theme& theme = {});

// Fills its parent, dims what lies behind and stops every touch. It fades in with whatever is put under it.
engine::Object& Scrim(engine::Object& parent, std::string name, const Theme& theme = {});

// A flat shape with round ends, to set a text or a counter on.
engine::Image& Pill(engine::Object& parent, std::string name, const engine::Place& place, engine::Color color);

// A lettered pill with a lip, as worn on a card's top edge. Its text is the child "Label".
engine::Object& Ribbon(engine::Object& parent, std::string name, const engine::Place& place, std::string text,
                       Tone tone = kGoldTone);

// An empty track. Returns the bar inside it, whose `fill` runs from 0 to 1.
engine::Image& ProgressBar(engine::Object& parent, std::string name, const engine::Place& place,
                           engine::Color bar = kMint, engine::Color track = kInk.WithAlpha(0.2f));

}  // namespace hub::look
