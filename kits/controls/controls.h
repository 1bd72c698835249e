#pragma once

// The pieces that the games' screens repeat, on top of the hub's themed set. A builder only lays its piece out and
// hands back the parts; the game wires them, and hides the piece until it is wanted.
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/confetti.h"
#include "kits/controls/counters.h"
#include "kits/controls/dialogs.h"
#include "kits/controls/floating_text.h"
#include "kits/controls/game_over_card.h"
#include "kits/controls/icon_switch.h"
#include "kits/controls/idle_motion.h"
#include "kits/controls/start_screen.h"
