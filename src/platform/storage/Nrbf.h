#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Object graphs in the .NET Remoting Binary Format, [MS-NRBF].
namespace sky {

struct NrbfField;

/// The saved members of one object, pointing into that object. It serves both reading and writing.
struct NrbfRecord {
  std::string_view className;
  std::string_view library;
  std::vector<NrbfField> fields;
};

/// A member of a 32-bit enumeration type.
struct NrbfEnum {
  std::string_view className;
  std::string_view library;
  void* value;
};

struct NrbfField {
  std::string_view name;
  std::variant<bool*, int32_t*, int64_t*, float*, std::string*, NrbfEnum, NrbfRecord> target;
};

std::string WriteNrbf(const NrbfRecord& root);

/// Fills the objects that `root` points into; the stream never decides what is made. Classes are matched by their
/// last name and members by name. A value that the stream lacks keeps its default and a null string reads as empty.
/// Throws for a malformed stream, a member of another type and a missing record, and may have filled a part by then.
void ReadNrbf(std::string_view bytes, const NrbfRecord& root);

}  // namespace sky
