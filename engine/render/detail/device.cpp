/*
 * Plays a draw list into a multisampled framebuffer, resolves that into a plain one, and reads or
 * copies the result from there. The constructor sets state that the other methods count on: the
 * enabled attributes, the blend and depth functions, and the one texture, which stays bound. Draw
 * must be followed by Resolve before the picture shows what was drawn. Resizing or uploading
 * raises the revision.
 */
#include "engine/render/detail/device.h"

#include <GLES3/gl3.h>

#include "engine/render/detail/driver_call.h"
#include "engine/render/detail/shaders.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
// Lets a shadow or a decal lie exactly on a model's face.
constexpr float kDecalSlopeBias = -1;
constexpr float kDecalBias = -8;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Attaches to whichever framebuffer is bound, so the caller binds it first. Zero samples give
// ordinary storage.
void Store(GLuint buffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// The vertices change every frame, so they are read from where they lie.
void PointAt(const FinalVertex& first) {
  // With no buffer bound, these are addresses in the list's own memory, which must stay in place
  // until the draw calls are made.
  glVertexAttribPointer(kPositionAttribute, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  glVertexAttribPointer(kDetailAttribute, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.detail);
  // GL_TRUE maps the bytes from 0 to 255 onto 0 to 1.
  glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Device::Device() {
  for (Shader shader : {Shader::Plain, Shader::Textured, Shader::Polished}) {
    // The enum's value is the index, so a new shader needs a larger array as well.
    programs_[static_cast<int>(shader)] = BuildProgram(shader);
  }
  for (GLuint* framebuffer : {&target_, &picture_}) glGenFramebuffers(1, framebuffer);
  for (GLuint* buffer : {&targetColor_, &targetDepth_, &pictureColor_}) glGenRenderbuffers(1, buffer);
  for (GLuint attribute : {kPositionAttribute, kDetailAttribute, kColorAttribute}) glEnableVertexAttribArray(attribute);

  GLuint texture = 0;
  glGenTextures(1, &texture);
  // The texture's name is not kept. ResizeTexture and Upload reach it through this binding, so
  // binding another 2D texture here would misdirect them.
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // The source factor is one because colours are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Equal depth passes, so something drawn again on the same surface is not rejected.
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(kDecalSlopeBias, kDecalBias);
  glDisable(GL_DITHER);
}

void Device::ResizeTarget(glm::ivec2 size) {
  // The same size leaves both storage and revision alone.
  if (std::exchange(size_, size) == size) return;
  ++revision_;
  glBindFramebuffer(GL_FRAMEBUFFER, picture_);
  Store(pictureColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  Store(targetColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
  Store(targetDepth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples, size);
  // The viewport is set nowhere else in this class, so it has to follow the target's size here.
  glViewport(0, 0, size.x, size.y);
}

int Device::LargestTextureSide() const {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

void Device::ResizeTexture(int side) {
  ++revision_;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Device::Upload(glm::ivec2 corner, const Bitmap& bitmap) {
  ++revision_;
  // Pixels take four bytes, which suits OpenGL's default row alignment of four at any width.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void Device::Draw(const DrawList& list) {
  const DriverCall drawing;
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  if (list.ClearColor()) ClearTo(*list.ClearColor());
  // Without batches there may be no vertices, and front() needs at least one.
  if (list.Batches().empty()) return;

  PointAt(list.Vertices().front());
  for (const Batch& batch : list.Batches()) {
    Apply(batch);
    // Indices count from the list's first vertex, so one set of pointers serves every batch. The
    // range tells the driver which vertices a call can touch.
    glDrawRangeElements(GL_TRIANGLES, batch.firstVertex, batch.lastVertex, static_cast<GLsizei>(batch.indexCount),
                        GL_UNSIGNED_INT, &list.Indices()[batch.firstIndex]);
  }
}

void Device::Apply(const Batch& batch) {
  if (batch.clearsDepth) {
    // Clearing obeys the depth mask, which an earlier batch may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const auto [shader, blends, depth] = batch.state;
  const GLuint program = programs_[static_cast<int>(shader)];
  glUseProgram(program);
  if (shader == Shader::Polished) SetFogColors(program, batch.fogColors);
  Switch(GL_BLEND, blends);
  Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
  // Depth::Test is the state for things lying on a surface: they are pulled towards the viewer and
  // leave the depth as it was.
  Switch(GL_POLYGON_OFFSET_FILL, depth == Depth::Test);
  glDepthMask(depth == Depth::Write);
}

void Device::SetFogColors(unsigned program, const Sky& colors) const {
  const Vec3 stops[] = {RgbOf(colors.bottom), RgbOf(SkyColorAt(colors, 0)), RgbOf(colors.top)};
  // Uniforms go to the program in use, so Apply selects it before calling this.
  glUniform3fv(glGetUniformLocation(program, "fogColors"), std::size(stops), &stops[0].x);
  glUniform1f(glGetUniformLocation(program, "halfHeight"), static_cast<float>(size_.y) / 2);
}

void Device::Resolve() {
  const DriverCall drawing;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_);
  // Both rectangles must be the same size, as OpenGL does not scale while resolving samples.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Device::ReadPicture() const {
  Bitmap bitmap(size_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_);
  // OpenGL returns the bottom row first, which is also how a Bitmap is laid out.
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

void Device::CopyToWindow(glm::ivec2 corner) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Clears the draw framebuffer, so the window has to be bound by now. Draw binds the target again
  // for the next frame.
  ClearTo(kBlack);
  const glm::ivec2 end = corner + size_;
  glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
