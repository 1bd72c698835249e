#pragma once

// The themed set that the hub and the games build their screens from.
#include "hub/look/buttons.h"
#include "hub/look/entrance.h"
#include "hub/look/icons.h"
#include "hub/look/labels.h"
#include "hub/look/metrics.h"
#include "hub/look/palette.h"
#include "hub/look/panels.h"
#include "hub/look/theme.h"
