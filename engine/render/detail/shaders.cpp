/*
 * Holds the GLSL sources and builds one program for each kind of shader. The programs share a
 * vertex stage, which passes its inputs through unchanged, and a common start to the fragment
 * stage. The detail vector changes its meaning with the program: a uv for the textured one,
 * highlight and fog for the polished one.
 */
#include "engine/render/detail/shaders.h"

#include <GLES3/gl3.h>

#include "engine/render/display.h"

namespace engine {
namespace {

// Each line here is paid for at every pixel, often by a software rasteriser: all that can be is done to the vertices.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexDetail;
layout(location = 2) in vec4 vertexColor;
out vec4 detail;
centroid out vec4 color;

void main() {
  gl_Position = position;
  detail = vertexDetail;
  color = vertexColor;
})";

// Centroid sampling keeps the colour from being extrapolated beyond a triangle's edge when a pixel
// is only partly covered.
constexpr const char* kFragmentStart = R"(
precision highp float;
in vec4 detail;
centroid in vec4 color;
out vec4 result;

// Less than half a step of the colour either way: it breaks up the bands of a gradient and leaves flat colours alone.
vec4 Dithered(vec4 value) {
  float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
  return vec4(value.rgb + noise * (0.96 / 255.0), value.a);
})";

constexpr const char* kPlainSource = R"(
void main() { result = Dithered(color); })";

constexpr const char* kTexturedSource = R"(
uniform sampler2D atlas;

void main() { result = color * texture(atlas, detail.xy); })";

// Here detail holds the offset from the highlight in xy, the gloss in z and the fog in w. An
// offset of 0.5 gives a spot of 0.75 and a strength of about 0.84, before gloss. The haze is
// multiplied by alpha because colours are premultiplied.
constexpr const char* kPolishedSource = R"(
uniform vec3 fogColors[3];  // bottom, middle, top
uniform float halfHeight;

void main() {
  float spot = clamp(1.0 - dot(detail.xy, detail.xy), 0.0, 1.0);
  vec3 lit = mix(color.rgb, vec3(1.0), min(spot * spot * 1.5, 1.0) * detail.z);
  float height = gl_FragCoord.y / halfHeight - 1.0;
  vec3 haze = mix(fogColors[1], height < 0.0 ? fogColors[0] : fogColors[2], abs(height));
  result = Dithered(vec4(mix(lit, haze * color.a, clamp(detail.w, 0.0, 1.0)), color.a));
})";

void Attach(GLuint program, GLenum stage, const std::string& body) {
  // The version must be on the first line, and the sources above start with a line break.
  const std::string source = "#version 300 es\n" + body;
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked here, and lives on until the program lets go of it.
  glDeleteShader(shader);
}

}  // namespace

unsigned BuildProgram(Shader shader) {
  // The order must match the values of Shader, which index this array.
  constexpr const char* kFragmentSources[] = {kPlainSource, kTexturedSource, kPolishedSource};
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexSource);
  Attach(program, GL_FRAGMENT_SHADER, std::string(kFragmentStart) + kFragmentSources[static_cast<int>(shader)]);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  // A shader that failed to compile makes the link fail too, so one check covers both.
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw DisplayError("OpenGL ES 3 is not usable: its shaders do not compile");
  return program;
}

}  // namespace engine
