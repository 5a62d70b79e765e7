/*
 * Checks the binary form of a car mesh from three sides: a mesh survives writing and reading, a
 * tiny one gives an exact list of bytes, and damaged bytes never yield a triangle that points past
 * the vertices. Strip() makes the meshes for the first and last of these.
 */
#include "gameplay/vehicles/CarMeshFormat.h"

#include <gtest/gtest.h>

namespace sky {
namespace {

Mesh Strip(uint32_t vertexCount) {
  Mesh mesh;
  mesh.name = std::string(200, 'n');  // its length takes two bytes
  for (uint32_t i = 0; i < vertexCount; ++i) {
    mesh.positions.emplace_back(i % 7, 1, 2);
    mesh.normals.push_back(UP);
    mesh.colors.emplace_back(1, 2, 3, 4);
    mesh.uv0.emplace_back(0.5f, i);
  }
  // Uses the greatest index the mesh can have, so an index width that is too narrow shows up on
  // reading.
  mesh.triangles = {0, 1, vertexCount - 1};
  return mesh;
}

TEST(CarMeshFormat, ReadsBackWhatItWroteAtEveryIndexWidth) {
  // The greatest indices are 255, 256 and 65536: the last that fits one byte, the first that needs
  // two, and the first that two cannot hold.
  for (const uint32_t count : {256, 257, 65537}) {
    const Mesh written = Strip(count), read = ReadCarMesh(WriteCarMesh(written));
    EXPECT_TRUE(read.name == written.name && read.positions == written.positions && read.normals == written.normals &&
                read.colors == written.colors && read.uv0 == written.uv0 && read.triangles == written.triangles)
        << count;
  }
}

TEST(CarMeshFormat, WritesTheDocumentedBytes) {
  Mesh mesh;
  mesh.positions = {{1, 0, 0}};
  mesh.triangles = {0, 0, 0};
  const std::vector<uint8_t> expected = {'M', 'e', 's', 'h', 1, 0, 0, 0, 1, 0, 0, 0,  // the counts
                                         0,   0,   128, 63,  0, 0, 0, 0, 0, 0, 0, 0,  // the vertex
                                         10,  0,   3,   0,   0, 0, 1, 0, 0, 0, 0};
  EXPECT_EQ(WriteCarMesh(mesh), expected);
}

TEST(CarMeshFormat, DamagedBytesAreRefusedOrGiveAConsistentMesh) {
  const std::vector<uint8_t> whole = WriteCarMesh(Strip(3));
  for (size_t i = 0; i < whole.size(); ++i) {
    std::vector<uint8_t> flipped = whole;
    flipped[i] ^= 0xFF;
    // Tries the bytes with one of them inverted, and cut off just before that one; for i = 0 the
    // cut leaves no bytes. Only a runtime_error counts as a refusal, so another exception fails
    // the test.
    for (const auto& bytes : {flipped, std::vector<uint8_t>(whole.begin(), whole.begin() + i)}) {
      try {
        const Mesh mesh = ReadCarMesh(bytes);
        for (const uint32_t index : mesh.triangles) EXPECT_LT(index, mesh.positions.size()) << i;
      } catch (const std::runtime_error&) {
      }
    }
  }
}

}  // namespace
}  // namespace sky
