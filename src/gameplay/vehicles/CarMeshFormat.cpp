/*
 * Turns a mesh into bytes and back for the car saves. Writer appends values to a growing buffer,
 * and Reader takes them off the front of a span. After the header come tagged chunks without a
 * stored length; their sizes follow from the vertex count and from fields inside them. So the
 * vertices have to be read first, and a chunk has to be consumed exactly even when its content is
 * dropped. Failed checks leave as std::runtime_error, which MeshData::GetMesh catches.
 */
#include "gameplay/vehicles/CarMeshFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace sky {
namespace {

static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

constexpr uint32_t MAGIC = 0x6873654D;
constexpr uint8_t TRIANGLE_TOPOLOGY = 0;
/// No part of a car lies further than this many metres from its origin.
constexpr float LARGEST_VALUE = 1000;

// The values are part of the saved format, one byte each and numbered by position: End is 0,
// SubMesh is 10. Reordering or inserting entries would make existing saves read as other chunks.
enum class Tag : uint8_t {
  End,
  Name,
  Normals,
  Tangents,
  Colors,
  BoneWeights,
  Uv0,
  Uv1,
  Uv2,
  Uv3,
  SubMesh,
  BindPoses,
  BlendShape,
};

class Writer {
 public:
  template <class T>
  void Put(const T& value) {
    PutBytes(&value, sizeof value);
  }

  // Writes no count, so the reader has to know it from the vertex count or from a length put
  // before. `sizeof` does not evaluate items[0], so an empty list is allowed.
  template <class Items>
  void PutAll(const Items& items) {
    PutBytes(items.data(), items.size() * sizeof items[0]);
  }

  // The length goes out in groups of seven bits, lowest first, with the high bit set while more
  // follow. A length of 300 becomes 0xAC 0x02, which GetString adds up as 44 + (2 << 7).
  void PutString(const std::string& text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    PutAll(text);
  }

  void PutBytes(const void* data, size_t size) {
    // With nothing to add, the index below would lie past the end, and `data` may be null.
    if (size == 0) return;
    bytes.resize(bytes.size() + size);
    std::memcpy(&bytes[bytes.size() - size], data, size);
  }

  std::vector<uint8_t> bytes;
};

void Expect(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(problem);
}

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : rest(bytes) {}

  bool IsAtEnd() const { return rest.empty(); }

  std::span<const uint8_t> Take(size_t count, size_t itemSize) {
    // Dividing instead of multiplying keeps a huge count from overflowing. With 100 bytes left and
    // items of 12, up to 8 pass.
    Expect(count <= rest.size() / itemSize, "it is cut short");
    const auto taken = rest.first(count * itemSize);
    rest = rest.subspan(taken.size());
    return taken;
  }

  template <class T>
  std::vector<T> GetAll(size_t count) {
    // Taken before the vector is allocated, so a count beyond the remaining bytes throws without
    // reserving memory for it.
    const auto taken = Take(count, sizeof(T));
    std::vector<T> items(count);
    if (count > 0) std::memcpy(static_cast<void*>(items.data()), taken.data(), taken.size());
    return items;
  }

  template <class T>
  T Get() {
    return GetAll<T>(1)[0];
  }

  size_t GetCount() {
    const auto count = Get<int32_t>();
    Expect(count >= 0, "a count is negative");
    return count;
  }

  std::string GetString() {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Allows five groups, at shifts 0 to 28; a sixth would start at 35 and throws.
      Expect(shift < 32, "a name is too long");
      const auto group = Get<uint8_t>();
      length |= size_t{group & 0x7Fu} << shift;
      if (group < 0x80) break;
    }
    const auto text = Take(length, 1);
    return {text.begin(), text.end()};
  }

  std::vector<Vec3> GetVectors(size_t count) {
    std::vector<Vec3> vectors = GetAll<Vec3>(count);
    // A NaN fails this comparison too, so it is rejected along with values that are too large.
    for (const Vec3& vector : vectors) Expect(glm::length(vector) < LARGEST_VALUE, "a vertex is out of range");
    return vectors;
  }

 private:
  std::span<const uint8_t> rest;
};

// `indices` must not be empty, since the maximum of an empty range is undefined; WriteCarMesh
// checks that.
void WriteTriangles(Writer& out, const std::vector<uint32_t>& indices) {
  const uint32_t largest = std::ranges::max(indices);
  // The largest index sets the width for all: 255 fits one byte, 256 needs two and 65536 needs
  // four.
  const uint8_t width = largest < 0x100 ? 1 : largest < 0x10000 ? 2 : 4;
  out.Put(Tag::SubMesh);
  out.Put(TRIANGLE_TOPOLOGY);
  out.Put(static_cast<int32_t>(indices.size()));
  out.Put(width);
  // In little-endian order the low bytes come first, so copying only `width` bytes keeps the
  // value.
  for (const uint32_t index : indices) out.PutBytes(&index, width);
}

void ReadTriangles(Reader& in, Mesh& mesh) {
  const auto topology = in.Get<uint8_t>();
  const size_t count = in.GetCount();
  const auto width = in.Get<uint8_t>();
  Expect(topology == TRIANGLE_TOPOLOGY && count % 3 == 0, "a sub-mesh is not made of triangles");
  Expect(width == 1 || width == 2 || width == 4, "an index has no known width");
  const auto bytes = in.Take(count, width);
  for (size_t i = 0; i < count; ++i) {
    // Starts at zero because the copy fills only the low `width` bytes.
    uint32_t index = 0;
    std::memcpy(&index, &bytes[i * width], width);
    Expect(index < mesh.positions.size(), "an index is out of range");
    mesh.triangles.push_back(index);
  }
}

std::vector<Vec2> ReadUvs(Reader& in, size_t count) {
  const auto components = in.Get<uint8_t>();
  Expect(components >= 2 && components <= 4, "texture coordinates have no known size");
  const std::vector<float> values = in.GetAll<float>(count * components);
  std::vector<Vec2> uvs;
  // Keeps the first two components of each entry. Six floats with three components give two pairs,
  // starting at 0 and 3.
  for (size_t i = 0; i < values.size(); i += components) uvs.emplace_back(values[i], values[i + 1]);
  return uvs;
}

void ReadChunk(Reader& in, Tag tag, Mesh& mesh) {
  const size_t count = mesh.positions.size();
  switch (tag) {
    case Tag::Name:
      mesh.name = in.GetString();
      break;
    case Tag::Normals:
      mesh.normals = in.GetVectors(count);
      break;
    case Tag::Tangents:
      in.Take(count, sizeof(Vec4));
      break;
    case Tag::Colors:
      mesh.colors = in.GetAll<Color32>(count);
      break;
    case Tag::BoneWeights:
      // Four integers and four floats for each vertex, 32 bytes in all, are skipped.
      in.Take(count, 4 * (sizeof(int32_t) + sizeof(float)));
      break;
    case Tag::Uv0:
      mesh.uv0 = ReadUvs(in, count);
      break;
    case Tag::Uv1:
    case Tag::Uv2:
    case Tag::Uv3:
      // The result is dropped; the call only moves the reader past the chunk.
      ReadUvs(in, count);
      break;
    case Tag::SubMesh:
      ReadTriangles(in, mesh);
      break;
    case Tag::BindPoses:
      in.Take(in.GetCount(), sizeof(Mat4));
      break;
    case Tag::BlendShape:
      in.GetString();
      in.Take(in.GetCount(), sizeof(float) + count * 3 * sizeof(Vec3));
      break;
    default:
      break;  // a tag from a later version has no payload that could be skipped
  }
}

}  // namespace

std::vector<uint8_t> WriteCarMesh(const Mesh& mesh) {
  const size_t count = mesh.positions.size();
  Writer out;
  out.Put(MAGIC);
  out.Put(static_cast<int32_t>(count));
  // The triangles go out as a single sub-mesh. ReadCarMesh passes over this number and goes by the
  // tags.
  out.Put(int32_t{1});
  out.PutAll(mesh.positions);
  if (!mesh.name.empty()) {
    out.Put(Tag::Name);
    out.PutString(mesh.name);
  }
  // The reader takes exactly one normal for each vertex, so a list of another length would shift
  // everything after it. The same holds for colors and uv0.
  if (mesh.normals.size() == count) {
    out.Put(Tag::Normals);
    out.PutAll(mesh.normals);
  }
  if (mesh.colors.size() == count) {
    out.Put(Tag::Colors);
    out.PutAll(mesh.colors);
  }
  if (mesh.uv0.size() == count) {
    out.Put(Tag::Uv0);
    out.Put(uint8_t{2});
    out.PutAll(mesh.uv0);
  }
  if (!mesh.triangles.empty()) WriteTriangles(out, mesh.triangles);
  out.Put(Tag::End);
  return std::move(out.bytes);
}

Mesh ReadCarMesh(std::span<const uint8_t> bytes) {
  Reader in(bytes);
  Expect(in.Get<uint32_t>() == MAGIC, "it is no car mesh");
  const size_t count = in.GetCount();
  in.GetCount();  // of sub-meshes
  Mesh mesh;
  mesh.positions = in.GetVectors(count);
  while (!in.IsAtEnd()) {
    const auto tag = in.Get<Tag>();
    if (tag == Tag::End) break;
    ReadChunk(in, tag, mesh);
  }
  return mesh;
}

}  // namespace sky
