#include "platform/render/gl/Resources.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sky::gl {
namespace {

constexpr GLenum TEXTURE_MAX_ANISOTROPY = 0x84FE;
/// The fewest triangles for which a mesh's faces are sorted: fewer are drawn whole at the cost of one draw.
constexpr size_t FACING_SORT_TRIANGLES = 300;
/// How far a viewer must be behind a face's plane, in metres of the mesh, for the face to be left out; and for a
/// light, how far its direction must lean behind. Well beyond the rounding of a plane that is found to face an axis.
constexpr float FACING_MARGIN = 0.1f, FACING_LEAN = 1e-3f;
/// How far off an axis a face may turn and still count as facing it: at a kilometre the plane is then off by a cm.
constexpr double FACING_TILT = 1e-5;
// Classes in the order of their pairs: +x, -x, +z, -z, +y, -y, and the rest.
constexpr int FACING_AXES[3] = {0, 2, 1};
constexpr int OTHER_FACES = 6;

// The device keeps one for every vertex of every mesh that it holds: 20 bytes, and 28 with a picture's coordinates.
struct Vertex {
  Vec3 position;
  uint32_t normal;  ///< x, y and z in ten bits each
  Color32 color;
};
struct MappedVertex {
  Vec3 position;
  uint32_t normal;
  Color32 color;
  Vec2 uv;
};

/// Indices of two bytes where they reach, which halves the device's copy of most lists.
template <class Index>
void UploadIndices(const std::vector<uint32_t>& triangles, GLenum usage) {
  std::vector<Index> indices(triangles.begin(), triangles.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), usage);
}

bool Mentions(GLenum property, std::string_view word) {
  const auto* text = reinterpret_cast<const char*>(glGetString(property));
  return text && std::string_view(text).find(word) != std::string_view::npos;
}

/// Sorts the triangles into the classes of `MeshCopy::classStarts`, fills that in and `planes`, and returns the list.
std::vector<uint32_t> SortByFacing(const Mesh& mesh, std::array<uint32_t, 8>& classStarts, std::vector<float>& planes) {
  struct Face {
    int facing;
    float plane;
    uint32_t first;
  };
  std::vector<Face> faces;
  faces.reserve(mesh.triangles.size() / 3);
  for (uint32_t first = 0; first < mesh.triangles.size(); first += 3) {
    const glm::dvec3 a(mesh.positions[mesh.triangles[first]]);
    const glm::dvec3 normal = glm::cross(glm::dvec3(mesh.positions[mesh.triangles[first + 1]]) - a,
                                         glm::dvec3(mesh.positions[mesh.triangles[first + 2]]) - a);
    const double length = glm::length(normal);
    Face face{OTHER_FACES, 0, first};
    for (int pair = 0; pair < 3 && length > 0; ++pair) {
      const int axis = FACING_AXES[pair];
      if (length - std::abs(normal[axis]) > FACING_TILT * FACING_TILT / 2 * length) continue;
      face = {pair * 2 + (normal[axis] > 0 ? 0 : 1), static_cast<float>(a[axis]), first};
      break;
    }
    faces.push_back(face);
  }
  std::ranges::stable_sort(faces, [](const Face& a, const Face& b) {
    return a.facing != b.facing ? a.facing < b.facing : a.facing < OTHER_FACES && a.plane > b.plane;
  });
  std::vector<uint32_t> sorted;
  sorted.reserve(mesh.triangles.size());
  planes.clear();
  classStarts.fill(0);
  for (const Face& face : faces) {
    sorted.insert(sorted.end(), mesh.triangles.begin() + face.first, mesh.triangles.begin() + face.first + 3);
    if (face.facing < OTHER_FACES) planes.push_back(face.plane);
    ++classStarts[face.facing + 1];
  }
  for (size_t i = 1; i < classStarts.size(); ++i) classStarts[i] += classStarts[i - 1];
  return sorted;
}

template <class T>
T EntryOr(const std::vector<T>& entries, size_t index, T fallback) {
  return index < entries.size() ? entries[index] : fallback;
}

}  // namespace

Quality Quality::Detect() {
  if (Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe")) {
    return {0, 1024, false, GL_LINEAR_MIPMAP_NEAREST, 1, 12000};
  }
  return {4, 2048, true, GL_LINEAR_MIPMAP_LINEAR, Mentions(GL_EXTENSIONS, "texture_filter_anisotropic") ? 8.0f : 1.0f,
          0};
}

bool Resources::Copy::CatchUp(const Revision& current) {
  if (revision == *current.Number()) return false;
  source = current.Number();
  revision = *current.Number();
  return true;
}

void Resources::Draw(const Mesh& mesh) { DrawWhole(CopyOf(mesh)); }

void Resources::DrawWhole(const MeshCopy& copy) {
  glDrawElements(GL_TRIANGLES, copy.indexCount, copy.indexType, nullptr);
  Count(static_cast<size_t>(copy.indexCount));
}

void Resources::DrawFacing(const Mesh& mesh, Vec4 viewer) {
  const MeshCopy& copy = CopyOf(mesh);
  if (copy.classStarts.back() == 0) {
    DrawWhole(copy);
    return;
  }
  const size_t indexSize = copy.indexType == GL_UNSIGNED_SHORT ? 2 : 4;
  uint32_t runStart = 0, runEnd = 0;
  const auto drawRun = [&] {
    if (runEnd <= runStart) return;
    const GLsizei count = static_cast<GLsizei>(3 * (runEnd - runStart));
    glDrawElements(GL_TRIANGLES, count, copy.indexType,
                   reinterpret_cast<const void*>(size_t{runStart} * 3 * indexSize));
    Count(static_cast<size_t>(count));
  };
  const auto add = [&](uint32_t from, uint32_t to) {
    if (to <= from) return;
    if (from != runEnd) {
      drawRun();
      runStart = from;
    }
    runEnd = to;
  };
  // A face of a plus class faces the viewer where viewer[axis] - plane * w > 0, and one of a minus class where
  // plane * w - viewer[axis] > 0: with the planes from high to low, a tail of the one and a head of the other.
  const float margin = viewer.w == 0 ? FACING_LEAN : FACING_MARGIN;
  for (int pair = 0; pair < 3; ++pair) {
    const float at = viewer[FACING_AXES[pair]];
    const uint32_t plus = copy.classStarts[pair * 2], minus = copy.classStarts[pair * 2 + 1],
                   end = copy.classStarts[pair * 2 + 2];
    const auto runOf = [&](uint32_t first, uint32_t last, float bound) {
      const float* planes = copy.planes.data();
      const auto isAbove = [&](float plane) { return plane * viewer.w > bound; };
      return first +
             static_cast<uint32_t>(std::partition_point(planes + first, planes + last, isAbove) - planes - first);
    };
    add(runOf(plus, minus, at + margin), runOf(minus, end, at - margin));
  }
  add(copy.classStarts[OTHER_FACES], copy.classStarts[OTHER_FACES + 1]);
  drawRun();
}

void Resources::Take(const Mesh& mesh, bool mayReorder) {
  if (mesh.positions.empty()) return;
  CopyOf(mesh, mayReorder);
  glBindVertexArray(0);
}

const Resources::MeshCopy& Resources::CopyOf(const Mesh& mesh, bool mayReorder) {
  const auto [entry, isNew] = meshes.try_emplace(mesh.GetRevision().Number().get());
  MeshCopy& copy = entry->second;
  glBindVertexArray(copy.layout);
  if (copy.CatchUp(mesh.GetRevision())) {
    if (mesh.uv0.empty()) {
      Upload<Vertex>(mesh, copy, isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW, mayReorder);
      // The shader then reads the attribute's constant, whose coordinates are 0 as the mapped vertices' would be.
      glDisableVertexAttribArray(UV);
    } else {
      Upload<MappedVertex>(mesh, copy, isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW, mayReorder);
      SetAttribute(UV, 2, GL_FLOAT, sizeof(MappedVertex), offsetof(MappedVertex, uv));
    }
    // Marking it static gave its lists to the device, which is handed meshes as constants.
    if (mesh.isStatic) const_cast<Mesh&>(mesh).FreeLists();
  }
  return copy;
}

template <class VertexType>
void Resources::Upload(const Mesh& mesh, MeshCopy& copy, GLenum usage, bool mayReorder) {
  copy.indexCount = static_cast<GLsizei>(mesh.triangles.size());
  copy.classStarts.fill(0);
  copy.planes.clear();
  std::vector<uint32_t> sorted;
  if (mayReorder && mesh.isStatic && mesh.triangles.size() >= 3 * FACING_SORT_TRIANGLES) {
    sorted = SortByFacing(mesh, copy.classStarts, copy.planes);
  }
  const std::vector<uint32_t>& triangles = sorted.empty() ? mesh.triangles : sorted;
  std::vector<VertexType> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    VertexType& vertex = vertices[i];
    vertex.position = mesh.positions[i];
    vertex.normal = glm::packSnorm3x10_1x2(Vec4(EntryOr(mesh.normals, i, UP), 0));
    vertex.color = EntryOr(mesh.colors, i, {});
    if constexpr (std::is_same_v<VertexType, MappedVertex>) vertex.uv = EntryOr(mesh.uv0, i, {});
  }
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
  copy.indexType =
      vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t{1} ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  if (copy.indexType == GL_UNSIGNED_SHORT) {
    UploadIndices<uint16_t>(triangles, usage);
  } else {
    UploadIndices<uint32_t>(triangles, usage);
  }

  SetAttribute(POSITION, 3, GL_FLOAT, sizeof(VertexType), offsetof(VertexType, position));
  SetAttribute(NORMAL, 4, GL_INT_2_10_10_10_REV, sizeof(VertexType), offsetof(VertexType, normal));
  SetAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(VertexType), offsetof(VertexType, color));
}

void Resources::Bind(const Texture& texture) {
  texture.Paint();
  const auto [entry, isNew] = textures.try_emplace(texture.GetRevision().Number().get());
  TextureCopy& copy = entry->second;
  // The copy of the lower picture is made on the device, from the device's own.
  const std::shared_ptr<const Texture> lower = isNew ? texture.Lower() : nullptr;
  if (lower) Bind(*lower);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (!copy.CatchUp(texture.GetRevision())) return;

  const Int2 size = texture.Size();
  if (lower) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(texture);
    CopyInto(copy.name, size, textures.at(lower->GetRevision().Number().get()).name, lower->Size());
    texture.DropLower();
  } else if (texture.IsFreed()) {
    if (isNew) throw std::logic_error("A picture that the device alone held cannot be drawn by another");
  } else {
    const Color32* pixels = texture.Pixels().data();
    const auto [first, end] = texture.TakeChangedRows();
    if (!isNew && first < end && end - first < size.y) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels + first * size.x);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
      SetSampling(texture);
    }
  }
  for (const Texture::Region& region : texture.TakeNewRegions()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.corner.x, region.corner.y, region.size.x, region.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, region.pixels.data());
  }
  if (texture.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (texture.isStatic || texture.isHeldByDevice) texture.FreePixels();
}

void Resources::CopyInto(GLuint target, Int2 size, GLuint source, Int2 sourceSize) {
  // Whatever pass is under way is left as it was.
  GLint drawing = 0, reading = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  std::array<GLfloat, 4> clearColor{};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor.data());
  const bool isClipped = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);

  glBindFramebuffer(GL_FRAMEBUFFER, copying);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  glClearColor(1, 1, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, 0);
  glBindTexture(GL_TEXTURE_2D, target);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(size.x, sourceSize.x), std::min(size.y, sourceSize.y));
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  SetEnabled(GL_SCISSOR_TEST, isClipped);
}

void Resources::SetSampling(const Texture& texture) const {
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.hasMipmaps ? quality.mipmapFilter : GL_LINEAR);
  if (texture.hasMipmaps && quality.anisotropy > 1) {
    glTexParameterf(GL_TEXTURE_2D, TEXTURE_MAX_ANISOTROPY, quality.anisotropy);
  }
}

void Resources::Sweep() {
  const auto isOrphan = [](const auto& entry) { return entry.second.source.expired(); };
  std::erase_if(textures, isOrphan);
  // Most frames free no mesh, so a share of the buckets is looked at each time. Once an orphan turns up, every copy
  // is looked at: meshes mostly go a scene at a time.
  constexpr size_t ROUNDS = 8;
  const size_t buckets = meshes.bucket_count();
  bool isOrphanFound = false;
  for (size_t looked = 0; looked < (buckets + ROUNDS - 1) / ROUNDS && !isOrphanFound; ++looked) {
    const size_t bucket = nextMeshBucket++ % buckets;
    isOrphanFound = std::any_of(meshes.cbegin(bucket), meshes.cend(bucket), isOrphan);
  }
  nextMeshBucket %= buckets;
  if (isOrphanFound) std::erase_if(meshes, isOrphan);
}

}  // namespace sky::gl
