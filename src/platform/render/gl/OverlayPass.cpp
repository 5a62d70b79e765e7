/*
 * Uploads a whole 2D list into one pair of buffers, then draws its batches in order, each with its
 * own picture and clip, blended over what is there. The vertex layout is recorded once, in the
 * constructor, and framebuffer and viewport are the caller's to set.
 */
#include "platform/render/gl/OverlayPass.h"

#include <cstddef>

namespace sky::gl {
namespace {

// Positions are in pixels from the lower left: with a screen 800 wide, x = 200 lands at -0.5.
constexpr std::string_view SHADER = R"(
VARYING vec4 tint;
VARYING vec2 texturePoint;
#ifdef VERTEX
uniform vec4 screen;
void main() {
  gl_Position = vec4(position.xy / screen.xy * 2.0 - 1.0, 0.0, 1.0);
  tint = color;
  texturePoint = uv;
}
#elif defined(TEXTURED)
void main() { pixel = tint * texture(picture, texturePoint); }
#else
void main() { pixel = tint; }
#endif
)";

void SetClip(const std::optional<Rect>& clip) {
  SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const Int2 corner = glm::round(clip->position);
  // Both edges are rounded, not the width, so that neighbouring clips meet: 10.4 to 20.8 becomes
  // 10 to 21. GL rejects negative sizes.
  const Int2 size = glm::max(Int2(glm::round(clip->Max())) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass(Resources& deviceResources)
    : resources(deviceResources), plain(SHADER), textured(SHADER, "#define TEXTURED\n") {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  SetAttribute(POSITION, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, position));
  SetAttribute(UV, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, uv));
  SetAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(Vertex2D), offsetof(Vertex2D, color));
}

void OverlayPass::Draw(const DrawList2D& list, Int2 size) {
  if (list.Indices().empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlend(Blend::Alpha);
  // The vertex array holds the index buffer's binding, so it must be bound before the indices are
  // uploaded.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.Indices()).size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
  // Uniforms belong to a program, so both need the size.
  for (const Program* program : {&plain, &textured}) {
    program->Use();
    SetUniform(program->Uniform("screen"), Vec4(size, 0, 0));
  }

  for (const DrawList2D::Batch& batch : list.Batches()) {
    (batch.texture ? textured : plain).Use();
    if (batch.texture) resources.Bind(*batch.texture);
    SetClip(batch.clip);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    resources.Count(batch.indexCount);
  }
  // Later clears and blits would be clipped too.
  SetClip({});
}

}  // namespace sky::gl
