#pragma once

// Private to this folder.

#include <GLES3/gl3.h>

#include <memory>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace sky::gl {

/// Owns one GL object.
template <void (*CREATE)(GLsizei, GLuint*), void (*DELETE)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { CREATE(1, &name); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name() { DELETE(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// The attribute locations of every shader.
enum Attribute : GLuint { POSITION, NORMAL, COLOR, UV };

inline constexpr GLuint FRAME_BLOCK_BINDING = 0;
inline constexpr int SHADOW_TEXTURE_UNIT = 1;

/// The `Frame` block of the shaders, laid out as std140.
struct FrameBlock {
  Mat4 worldToClip;
  Mat4 worldToShadow;
  Vec4 eye;  ///< w is the haze distance
  Vec4 sun;  ///< w is the size of a shadow texel in metres
  Color sunLight, skyLight, groundLight, zenith, horizon;
};

class Program {
 public:
  /// One source holds both stages, under `VERTEX` and `FRAGMENT`. Throws when it does not compile.
  explicit Program(std::string_view source, std::string_view defines = "");
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  void Use() const { glUseProgram(name); }
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

 private:
  GLuint name;
};

inline void SetUniform(GLint location, Vec4 value) { glUniform4fv(location, 1, &value.x); }
inline void SetUniform(GLint location, Color value) { glUniform4f(location, value.r, value.g, value.b, value.a); }
inline void SetUniform(GLint location, const Mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x); }

/// For the bound vertex array and buffer. Whole numbers are read as 0 to 1, or as -1 to 1 when signed.
void SetAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset);
void SetEnabled(GLenum capability, bool isEnabled);
/// Only opaque drawing writes depth.
void SetBlend(Blend blend);

/// Colour and depth to draw into, off the screen.
class Target {
 public:
  /// Throws for a size that the device cannot draw.
  Target(Int2 pixelSize, int samples);

  Int2 Size() const { return size; }
  GLuint Framebuffer() const { return framebuffer; }
  /// Resolves the samples first.
  void BindForReading() const;
  void CopyToScreen() const;

 private:
  void CopyReadBufferTo(GLuint destination) const;

  Int2 size;
  FramebufferName framebuffer;
  RenderbufferName color, depth;
  std::unique_ptr<Target> resolved;  // samples resolve only into the same format, which the screen may not have
};

}  // namespace sky::gl
