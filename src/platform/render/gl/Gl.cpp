/*
 * Wraps the OpenGL ES calls that build shader programs, describe vertices, set blending and draw
 * into offscreen targets. It needs a current context, and it leaves the programs, framebuffers and
 * blend state that it sets in place for the calls that follow. A multisampled `Target` owns a
 * plain one, into which it is resolved before it is read or shown.
 */
#include "platform/render/gl/Gl.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace sky::gl {
namespace {

// `std140` fixes the block's layout, so whatever fills the buffer must keep this order of members.
// `Haze` is 0.5 at the haze distance and nears 1 far beyond it.
constexpr std::string_view PRELUDE = R"(
precision highp float;
layout(std140) uniform Frame {
  mat4 worldToClip, worldToShadow;
  vec4 eye, sun, sunLight, skyLight, groundLight, zenith, horizon;
};
#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
#else
#define VARYING in
out vec4 pixel;
uniform sampler2D picture;
#endif

// Takes the haze distance over the distance.
float Haze(float nearness) { return 1.0 / (1.0 + nearness * nearness); }
)";

// Both stages compile the same source, told apart by `VERTEX` or `FRAGMENT`. The version must be
// the first line, and `defines` precede the prelude so that they can act on it too.
void AttachStage(GLuint program, GLenum stage, std::string_view source, std::string_view defines) {
  const std::string text = fmt::format("#version 300 es\n#define {}\n{}{}{}",
                                       stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines, PRELUDE, source);
  const GLuint shader = glCreateShader(stage);
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached to the program, so its status
  // and log can still be read below.
  glDeleteShader(shader);

  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("A shader does not compile: {}", message));
}

}  // namespace

Program::Program(std::string_view source, std::string_view defines) : name(glCreateProgram()) {
  AttachStage(name, GL_VERTEX_SHADER, source, defines);
  AttachStage(name, GL_FRAGMENT_SHADER, source, defines);
  glLinkProgram(name);

  GLint isLinked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char message[1024] = "";
    glGetProgramInfoLog(name, sizeof message, nullptr, message);
    throw std::runtime_error(fmt::format("A shader does not link: {}", message));
  }

  const GLuint block = glGetUniformBlockIndex(name, "Frame");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(name, block, FRAME_BLOCK_BINDING);
  // `glUniform1i` writes to the program in use, so this must come first. It ignores a location of
  // -1.
  Use();
  glUniform1i(Uniform("shadowMap"), SHADOW_TEXTURE_UNIT);
}

void SetAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalised, so an unsigned byte of 255 reads as 1. The offset
  // counts from the start of the buffer bound to `GL_ARRAY_BUFFER`, which must be bound before
  // this.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void SetEnabled(GLenum capability, bool isEnabled) { isEnabled ? glEnable(capability) : glDisable(capability); }

void SetBlend(Blend blend) {
  SetEnabled(GL_BLEND, blend != Blend::Opaque);
  // Blended surfaces are tested against depth but do not write it. The mask also stops `glClear`
  // from clearing depth, so set `Opaque` before such a clear.
  glDepthMask(blend == Blend::Opaque);
  // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75. `Additive`
  // leaves the target's alpha alone.
  if (blend == Blend::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

// The plain target is built first and binds its own framebuffer, so the body must bind this one
// afterwards. Its sample count of 0 ends the recursion.
Target::Target(Int2 pixelSize, int samples)
    : size(pixelSize), resolved(samples > 0 ? std::make_unique<Target>(size, 0) : nullptr) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {} pixels", size.x, size.y));
  }
}

void Target::BindForReading() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  if (!resolved) return;
  // Resolves the samples into the plain target, which then becomes the one to read. The draw
  // binding is left on it as well.
  CopyReadBufferTo(resolved->framebuffer);
  resolved->BindForReading();
}

void Target::CopyToScreen() const {
  BindForReading();
  CopyReadBufferTo(0);
}

void Target::CopyReadBufferTo(GLuint destination) const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // The two rectangles are equal because a multisampled source allows no scaling or shifting.
  // Depth is not copied.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace sky::gl
