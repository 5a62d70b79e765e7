#pragma once

// Private to this folder.

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"

namespace sky::gl {

/// What the device can afford.
struct Quality {
  int samples;
  int shadowMapSize;
  bool hasWideShadowFilter;
  GLint mipmapFilter;
  float anisotropy;
  /// A software rasteriser shades only what it has been handed, and meanwhile the rest waits to be sent: handing the
  /// view over in parts of about this many triangles lets its threads shade one part while the next is sent. 0 for
  /// whole.
  size_t trianglesPerPart;

  /// For the current context: a software rasteriser pays for every sample and every texel that it reads.
  static Quality Detect();
};

/// The device's copies of meshes and textures, each made when first used and renewed when it has changed.
/// Once it has a copy of a static mesh or texture, the owner's own lists or pixels are freed.
class Resources {
 public:
  explicit Resources(const Quality& deviceQuality) : quality(deviceQuality) {}

  void Draw(const Mesh& mesh);
  /// Draws all of a mesh but what surely faces away from `viewer`, given in the mesh's space: a point, or with w = 0
  /// the direction towards a light as far as the sun. The rasteriser would cull that anyway, after paying for its
  /// vertices. Left out only where the mesh was taken in any order.
  void DrawFacing(const Mesh& mesh, Vec4 viewer);
  /// Makes the copy of a mesh now rather than at its first draw, which for a static one frees its lists at once. The
  /// triangles of one that `mayReorder` are sorted by the way they face, for `DrawFacing`.
  void Take(const Mesh& mesh, bool mayReorder);
  /// For draws made elsewhere.
  void Count(size_t indexCount) {
    ++tally.drawCalls;
    tally.triangles += static_cast<int64_t>(indexCount / 3);
  }
  /// The draws since the last call.
  FrameCost::Part TakeTally() { return std::exchange(tally, {}); }
  void Bind(const Texture& texture);
  /// Frees the copies of what no longer exists: of the pictures at once, and of the meshes within eight calls, at
  /// once when many go together, as looking at every mesh's copy on each frame would cost about a tenth of a
  /// millisecond.
  void Sweep();

 private:
  struct Copy {
    std::weak_ptr<const uint32_t> source;
    uint32_t revision = 0;

    /// Takes on the revision, and answers whether it is a new one.
    bool CatchUp(const Revision& current);
  };
  struct MeshCopy : Copy {
    VertexArrayName layout;
    BufferName vertices, indices;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    /// Set for a static mesh taken in any order, of enough triangles: they come in classes, those facing along +x,
    /// -x, +z, -z, +y and -y and then the rest, the first six each sorted by their plane's place on that axis from
    /// high to low. So whatever may face a viewer is a run at the end of each plus class and the start of its minus
    /// class.
    std::array<uint32_t, 8> classStarts{};  ///< in triangles
    std::vector<float> planes;              ///< of the first six classes' triangles, in order
  };
  struct TextureCopy : Copy {
    TextureName name;
  };

  /// Bound, and caught up with the mesh.
  const MeshCopy& CopyOf(const Mesh& mesh, bool mayReorder = false);
  /// `copy` is bound.
  void DrawWhole(const MeshCopy& copy);
  template <class VertexType>
  static void Upload(const Mesh& mesh, MeshCopy& copy, GLenum usage, bool mayReorder);
  void SetSampling(const Texture& texture) const;
  /// Clears `target`, copies `source` into its lower rows, and leaves `target` bound.
  void CopyInto(GLuint target, Int2 size, GLuint source, Int2 sourceSize);

  Quality quality;
  FrameCost::Part tally;
  FramebufferName copying;
  // A copy's weak pointer keeps its key's address from being used again.
  std::unordered_map<const uint32_t*, MeshCopy> meshes;
  std::unordered_map<const uint32_t*, TextureCopy> textures;
  size_t nextMeshBucket = 0;  ///< where the next sweep of the meshes' copies starts
};

}  // namespace sky::gl
