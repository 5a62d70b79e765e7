/*
 * Reads a binary object graph in two passes. Graph first takes the whole stream apart into nodes
 * keyed by id, with references left unresolved, because an object may be referred to before it
 * appears. FieldFiller then walks the caller's record, looks up each field among the members of
 * the matching node and copies the value. A malformed stream therefore throws before any target is
 * touched, while a mismatch found in the second pass can leave some fields already filled.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfFormat.h"

namespace sky {
namespace {

using namespace nrbf;

// Far above what any save needs. With them, memory stays small whatever a stream claims.
constexpr int MAX_MEMBERS = 256;
constexpr size_t MAX_OBJECTS = 1024;
// Objects that stand in place recurse through TakeRecord and TakeObject, so this bounds the stack.
constexpr int MAX_DEPTH = 16;

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(fmt::format("Bad object graph: {}", problem));
}

struct Null {};
/// Of a type that no field can have.
struct OtherPrimitive {};
struct Reference {
  int32_t id;
};
using Value = std::variant<Null, OtherPrimitive, Reference, bool, int32_t, int64_t, float>;

// The name views the stream's bytes, as do those of Class and the text of Node, so the bytes must
// outlive the graph.
struct Member {
  std::string_view name;
  std::optional<PrimitiveType> primitive;  ///< without one, the value is a record of its own
};

struct Class {
  std::string_view name;
  std::vector<Member> members;
};

/// A string when it has no class.
struct Node {
  const Class* type = nullptr;
  std::vector<Value> values;
  std::string_view text;
};

/// Without a namespace, an outer class or the "Base+" of an inherited member.
std::string_view LastName(std::string_view name) { return name.substr(name.find_last_of(".+") + 1); }

/// The stream's objects as plain values, which point into its bytes.
class Graph {
 public:
  explicit Graph(std::string_view bytes) : rest(bytes) {
    if (Take<RecordType>() != RecordType::SerializedStreamHeader) Fail("no header");
    root = {Take<int32_t>()};
    Take<int32_t>();  // the id of a method call's headers
    if (Take<int32_t>() != MAJOR_VERSION || Take<int32_t>() != MINOR_VERSION) Fail("unknown version");
    // Values at the top level are dropped; their objects stay reachable through `nodes`. A
    // MessageEnd inside an object is no end and fails in TakeRecord.
    for (RecordType type; (type = TakeRecordType()) != RecordType::MessageEnd;) TakeRecord(type, 0);
  }

  Reference Root() const { return root; }

  // Serves both passes: while parsing it finds only objects that have already begun, afterwards
  // all of them.
  const Node& Follow(Reference reference) const {
    const auto found = nodes.find(reference.id);
    if (found == nodes.end()) Fail("a reference leads nowhere");
    return found->second;
  }

 private:
  // All reading goes through here, so this one check keeps every read within the stream.
  std::string_view TakeBytes(size_t count) {
    if (count > rest.size()) Fail("cut short");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Take() {
    // Copied bytewise, because a value in the stream may stand at any alignment.
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  // The length comes in groups of 7 bits, lowest first, and a set top bit means that more follow.
  // Bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five groups can reach 35 bits, hence the 64-bit sum.
  std::string_view TakeString() {
    constexpr int MAX_LENGTH_BYTES = 5;
    uint64_t length = 0;
    for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
      const auto group = Take<uint8_t>();
      length |= uint64_t{group & 0x7Fu} << 7 * i;
      if (group < 0x80) return TakeBytes(length);
    }
    Fail("a string's length has no end");
  }

  /// Passes over libraries: classes are matched by name alone.
  RecordType TakeRecordType() {
    for (;;) {
      const auto type = Take<RecordType>();
      if (type != RecordType::BinaryLibrary) return type;
      Take<int32_t>();
      TakeString();
    }
  }

  Value TakeRecord(RecordType type, int depth) {
    if (depth > MAX_DEPTH) Fail("nested too deeply");
    switch (type) {
      case RecordType::ObjectNull:
        return Null();
      case RecordType::MemberReference:
        return Reference{Take<int32_t>()};
      case RecordType::MemberPrimitiveTyped:
        return TakePrimitive(Take<PrimitiveType>());
      // A string becomes a node too, so one standing in place and one referred to by id look the
      // same to FieldFiller.
      case RecordType::BinaryObjectString: {
        const auto id = Take<int32_t>();
        AddNode(id).text = TakeString();
        return Reference{id};
      }
      case RecordType::ClassWithId: {
        const auto id = Take<int32_t>();
        // The second id names an earlier object whose class is reused. A string has no class and
        // is refused.
        const Class* earlier = Follow({Take<int32_t>()}).type;
        if (!earlier) Fail("an object has no class");
        return TakeObject(id, *earlier, depth);
      }
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        const auto id = Take<int32_t>();
        const Class& declared = TakeClass();
        if (type == RecordType::ClassWithMembersAndTypes) Take<int32_t>();  // the library
        return TakeObject(id, declared, depth);
      }
      default:
        Fail(fmt::format("unexpected record type {}", static_cast<int>(type)));
    }
  }

  const Class& TakeClass() {
    Class& declared = classes.emplace_back();
    declared.name = TakeString();
    const auto count = Take<int32_t>();
    if (count < 0 || count > MAX_MEMBERS) Fail("too many members");
    declared.members.resize(count);
    for (Member& member : declared.members) member.name = TakeString();
    // The type codes of all members come first as one block, and only then the extra details of
    // each, so they take two steps.
    const std::string_view types = TakeBytes(count);
    for (int i = 0; i < count; ++i) declared.members[i].primitive = TakeTypeInfo(static_cast<BinaryType>(types[i]));
    return declared;
  }

  // Details that nobody uses are still taken, or the next read would start in the wrong place.
  std::optional<PrimitiveType> TakeTypeInfo(BinaryType type) {
    if (type > BinaryType::PrimitiveArray) Fail("unknown member type");
    if (type == BinaryType::Primitive) return Take<PrimitiveType>();
    if (type == BinaryType::PrimitiveArray) Take<PrimitiveType>();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeString();
    if (type == BinaryType::Class) Take<int32_t>();
    return std::nullopt;
  }

  Reference TakeObject(int32_t id, const Class& type, int depth) {
    // The reference survives the nested AddNode calls below, since inserting into a map moves no
    // entry.
    Node& node = AddNode(id);
    // Set before the members are read, because an object nested in this one may reuse its class by
    // id.
    node.type = &type;
    for (const Member& member : type.members) {
      node.values.push_back(member.primitive ? TakePrimitive(*member.primitive)
                                             : TakeRecord(TakeRecordType(), depth + 1));
    }
    return {id};
  }

  Value TakePrimitive(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
      // Read as a byte and compared, since a bool must not be given a bit pattern other than 0 or
      // 1.
      case Boolean:
        return Take<uint8_t>() != 0;
      case Int32:
        return Take<int32_t>();
      case Int64:
        return Take<int64_t>();
      case Single:
        return Take<float>();
      // The types from here on fit no field. They are passed over by size, so a class may hold
      // them without harming its other members.
      case Byte:
      case SByte:
        return Skip(1);
      case Int16:
      case UInt16:
        return Skip(2);
      case UInt32:
        return Skip(4);
      case Double:
      case TimeSpan:
      case DateTime:
      case UInt64:
        return Skip(8);
      // 0xE2 starts with three ones, so two more bytes are skipped. An ASCII byte has none, and
      // `max` turns the -1 into 0.
      case Char:
        // UTF-8: the first byte's leading ones count the bytes.
        return Skip(std::max(std::countl_one(Take<uint8_t>()) - 1, 0));
      case Decimal:
        TakeString();
        return OtherPrimitive();
    }
    Fail("unknown primitive type");
  }

  OtherPrimitive Skip(size_t count) {
    TakeBytes(count);
    return {};
  }

  // Objects, enumerations and strings share one set of ids, and a repeated id fails instead of
  // replacing the earlier node.
  Node& AddNode(int32_t id) {
    if (nodes.size() >= MAX_OBJECTS) Fail("too many objects");
    const auto [entry, isNew] = nodes.try_emplace(id);
    if (!isNew) Fail("two objects share an id");
    return entry->second;
  }

  std::string_view rest;
  Reference root{};
  // A deque, because nodes keep pointers to these classes and growth at its end must not move
  // them.
  std::deque<Class> classes;
  std::map<int32_t, Node> nodes;
};

/// Copies one member's value to its field. It follows the fields and not the graph, so a cycle cannot trap it.
struct FieldFiller {
  const Graph& graph;
  std::string_view name;
  Value value;

  // The match is exact: an int32 in the stream does not fill an int64 field.
  template <class T>
  T Expect() const {
    if (!std::holds_alternative<T>(value)) Fail(fmt::format("{} is missing or has the wrong type", name));
    return std::get<T>(value);
  }

  template <class Number>
  void operator()(Number* target) const {
    *target = Expect<Number>();
  }

  void operator()(std::string* target) const {
    if (std::holds_alternative<Null>(value)) return target->clear();
    const Node& node = graph.Follow(Expect<Reference>());
    if (node.type) Fail(fmt::format("{} is no string", name));
    *target = node.text;
  }

  void operator()(const NrbfEnum& target) const {
    int32_t number = 0;
    (*this)(NrbfRecord{target.className, target.library, {{ENUM_MEMBER, &number}}});
    std::memcpy(target.value, &number, sizeof number);
  }

  void operator()(const NrbfRecord& target) const {
    const Node& node = graph.Follow(Expect<Reference>());
    // Only the stream's name is shortened: "Game.Save+Record" matches the target "Record". The
    // library is not compared.
    if (!node.type || LastName(node.type->name) != target.className) {
      Fail(fmt::format("{} is no {}", name, target.className));
    }
    const std::vector<Member>& members = node.type->members;
    for (const NrbfField& field : target.fields) {
      // Members and values run in parallel, so the position found here also picks the value. Of
      // two members with the same last name, the first wins.
      const auto found = std::ranges::find(members, field.name, [](const Member& m) { return LastName(m.name); });
      if (found != members.end()) {
        std::visit(FieldFiller{graph, field.name, node.values[found - members.begin()]}, field.target);
      } else if (std::holds_alternative<NrbfRecord>(field.target)) {
        // Other fields keep what they held when the stream lacks them.
        Fail(fmt::format("{} is missing", field.name));
      }
    }
  }
};

}  // namespace

void ReadNrbf(std::string_view bytes, const NrbfRecord& root) {
  const Graph graph(bytes);
  FieldFiller{graph, "the root", graph.Root()}(root);
}

}  // namespace sky
