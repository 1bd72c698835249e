#pragma once

#include "engine/render/detail/draw_list.h"

namespace engine {

// The places of the vertex attributes.
enum VertexAttribute : unsigned { kPositionAttribute, kDetailAttribute, kColorAttribute };

// Compiles and links a GL program. Throws DisplayError.
unsigned BuildProgram(Shader shader);

}  // namespace engine
