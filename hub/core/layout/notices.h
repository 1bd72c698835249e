#pragma once

#include <string>

#include "engine/scene/object.h"
#include "hub/core/panels/ss_tools.h"

namespace hub {

void BuildToast();
// Makes a blank object into a short message.
void BuildMessage(engine::Object& message, std::string text, SSTools::Position position);

}  // namespace hub
