/*
 * Writes a record tree as one binary stream: a header, then the objects, then an end mark. The
 * root is queued first, and PutObject writes one object at a time. A nested record is written as a
 * reference to an id given out at that moment and joins the queue, so objects appear breadth
 * first, while strings and enumerations stand in place. Ids of objects, strings and libraries come
 * from one counter.
 */
#include <cstring>
#include <deque>
#include <map>
#include <type_traits>
#include <utility>

#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfFormat.h"

namespace sky {
namespace {

using namespace nrbf;

/// How a class record declares a member.
struct MemberType {
  BinaryType binary;
  PrimitiveType primitive{};
  std::string_view className;
  std::string_view library;

  static MemberType Of(bool*) { return {BinaryType::Primitive, PrimitiveType::Boolean}; }
  static MemberType Of(int32_t*) { return {BinaryType::Primitive, PrimitiveType::Int32}; }
  static MemberType Of(int64_t*) { return {BinaryType::Primitive, PrimitiveType::Int64}; }
  static MemberType Of(float*) { return {BinaryType::Primitive, PrimitiveType::Single}; }
  static MemberType Of(std::string*) { return {BinaryType::String}; }
  static MemberType Of(const NrbfEnum& type) { return {BinaryType::Class, {}, type.className, type.library}; }
  static MemberType Of(const NrbfRecord& type) { return {BinaryType::Class, {}, type.className, type.library}; }
};

class Writer {
 public:
  // Callable only on a temporary, because the buffer is moved out at the end.
  std::string Write(const NrbfRecord& root) && {
    constexpr int32_t NO_HEADERS = -1;
    Put(RecordType::SerializedStreamHeader, Enqueue(root), NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
    // PutObject may append to the queue meanwhile, which leaves the front of a deque where it is.
    // The front is popped only once it is written.
    for (; !pending.empty(); pending.pop_front()) PutObject(pending.front().first, *pending.front().second);
    Put(RecordType::MessageEnd);
    return std::move(bytes);
  }

 private:
  // Each value is appended with the size of its own type, so the argument's type decides the
  // layout; hence the casts at the calls.
  template <class... Values>
  void Put(Values... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  void PutString(std::string_view text) {
    size_t length = text.size();
    // Seven bits at a time, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02. An empty string is a single 0.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    bytes += text;
  }

  // Keeps the record's address, so the whole tree must stay in place until Write returns.
  int32_t Enqueue(const NrbfRecord& record) { return pending.emplace_back(++lastId, &record).first; }

  void DeclareLibrary(std::string_view library) {
    if (libraryIds.contains(library)) return;
    Put(RecordType::BinaryLibrary, libraryIds[library] = ++lastId);
    PutString(library);
  }

  void PutObject(int32_t id, const NrbfRecord& record) {
    std::vector<MemberType> types;
    DeclareLibrary(record.library);
    for (const NrbfField& field : record.fields) {
      types.push_back(std::visit([](const auto& target) { return MemberType::Of(target); }, field.target));
      // Member libraries are declared before the class record begins, because that record refers
      // to their ids and a declaration must not land among its parts.
      if (types.back().binary == BinaryType::Class) DeclareLibrary(types.back().library);
    }

    Put(RecordType::ClassWithMembersAndTypes, id);
    PutString(record.className);
    Put(static_cast<int32_t>(record.fields.size()));
    for (const NrbfField& field : record.fields) PutString(field.name);
    for (const MemberType& type : types) Put(type.binary);
    // The details follow only after all the type codes, in the same order of members.
    for (const MemberType& type : types) {
      if (type.binary == BinaryType::Primitive) Put(type.primitive);
      if (type.binary == BinaryType::Class) {
        PutString(type.className);
        Put(libraryIds.at(type.library));
      }
    }
    Put(libraryIds.at(record.library));
    for (const NrbfField& field : record.fields) {
      std::visit([this](const auto& target) { PutValue(target); }, field.target);
    }
  }

  template <class Number>
  requires std::is_arithmetic_v<Number>
  void PutValue(Number* number) { Put(*number); }

  // Every string gets a record and an id of its own, even when empty or equal to another.
  void PutValue(std::string* text) {
    Put(RecordType::BinaryObjectString, ++lastId);
    PutString(*text);
  }

  /// A value type stands in place, under a negative id.
  void PutValue(const NrbfEnum& member) {
    int32_t number = 0;
    std::memcpy(&number, member.value, sizeof number);
    // Written at once and not queued, as this temporary record and `number` are gone when the
    // function returns.
    PutObject(-++lastId, {member.className, member.library, {{ENUM_MEMBER, &number}}});
  }

  void PutValue(const NrbfRecord& record) { Put(RecordType::MemberReference, Enqueue(record)); }

  std::string bytes;
  int32_t lastId = 0;
  std::map<std::string_view, int32_t> libraryIds;
  std::deque<std::pair<int32_t, const NrbfRecord*>> pending;  // referred to, and yet to be written
};

}  // namespace

std::string WriteNrbf(const NrbfRecord& root) { return Writer().Write(root); }

}  // namespace sky
