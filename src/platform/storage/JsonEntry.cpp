/*
 * Parses JSON text into a shared tree and reads typed values from it, with errors that say where a
 * bad value stands. ParseJson limits the depth before anything else walks the tree, and Parse
 * wraps the root in an entry. Find, Items and Members step down through Child, which makes an
 * entry that points into the same tree and carries a longer path. The ReadInto overloads check
 * type and range before they write their target, and report through Fail.
 */
#include "platform/storage/JsonEntry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Assets.h"

namespace sky {
namespace {

/// Copying and printing a value recurse, so its depth must stay far below what the stack holds.
constexpr int MAX_DEPTH = 32;

// The root stands at depth 0, so 32 containers inside one another pass and the 33rd, at depth 32,
// throws. Scalars do not count.
void CheckDepth(const nlohmann::json& value, int depth) {
  if (!value.is_structured()) return;
  if (depth >= MAX_DEPTH) throw std::runtime_error("nested too deeply");
  for (const nlohmann::json& child : value) CheckDepth(child, depth + 1);
}

template <class Vector>
Vector ReadVector(const JsonEntry& entry) {
  const auto numbers = entry.As<std::vector<float>>();
  // An array of another length is refused whole, so the loop below never indexes past `numbers`.
  if (std::ssize(numbers) != Vector::length()) entry.Fail(fmt::format("expected {} numbers", Vector::length()));
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i];
  return vector;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
  nlohmann::json value = nlohmann::json::parse(text);
  CheckDepth(value, 0);
  return value;
}

std::string JsonText(const nlohmann::json& value) {
  // The default error handler would throw on a byte that is not UTF-8; this one lets such text
  // still be written.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonEntry JsonEntry::LoadAsset(std::string_view path) { return Parse(std::string(path), ReadAssetFile(path)); }

JsonEntry JsonEntry::Parse(std::string fileName, std::string_view text) {
  try {
    // `fileName` is copied and not moved, because the handler below still needs it.
    return {fileName, std::make_shared<nlohmann::json>(ParseJson(text))};
  } catch (const std::exception& error) {
    throw std::runtime_error(fileName + ": " + error.what());
  }
}

JsonEntry::JsonEntry(std::string fileName, std::shared_ptr<const nlohmann::json> root)
    : value(std::move(root)), file(std::move(fileName)) {}

bool JsonEntry::IsNull() const { return value->is_null(); }
bool JsonEntry::IsNumber() const { return value->is_number(); }
bool JsonEntry::IsString() const { return value->is_string(); }
bool JsonEntry::IsArray() const { return value->is_array(); }
bool JsonEntry::IsObject() const { return value->is_object(); }

JsonEntry JsonEntry::operator[](std::string_view key) const {
  std::optional<JsonEntry> member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *std::move(member);
}

std::optional<JsonEntry> JsonEntry::Find(std::string_view key) const {
  ExpectObject();
  const auto found = value->find(key);
  // A null is treated as absent, so `operator[]` reports it as missing and `Get` keeps its
  // fallback.
  if (found == value->end() || found->is_null()) return std::nullopt;
  return Child(*found, key);
}

std::vector<JsonEntry> JsonEntry::Items() const {
  if (!IsArray()) Fail("expected an array");
  std::vector<JsonEntry> items;
  items.reserve(value->size());
  // `items.size()` is read before the push, so it is the index of this element.
  for (const nlohmann::json& item : *value) items.push_back(Child(item, fmt::format("[{}]", items.size())));
  return items;
}

std::vector<JsonEntry> JsonEntry::Items(std::string_view key) const {
  const std::optional<JsonEntry> member = Find(key);
  return member ? member->Items() : std::vector<JsonEntry>();
}

std::vector<std::pair<std::string, JsonEntry>> JsonEntry::Members() const {
  ExpectObject();
  std::vector<std::pair<std::string, JsonEntry>> members;
  // Members that are null are kept here, unlike in Find, so callers must expect them.
  for (const auto& [key, member] : value->items()) members.emplace_back(key, Child(member, key));
  return members;
}

void JsonEntry::AllowOnly(std::initializer_list<std::string_view> keys) const {
  ExpectObject();
  for (const auto& member : value->items()) {
    if (std::ranges::count(keys, member.key()) == 0) Fail(fmt::format("unknown member \"{}\"", member.key()));
  }
}

void JsonEntry::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}{}{}", file, path, path.empty() ? "" : ": ", problem));
}

JsonEntry JsonEntry::Child(const nlohmann::json& child, std::string_view step) const {
  // This shared_ptr points at the child but owns the whole document, so the new entry may outlive
  // its parent.
  JsonEntry entry(file, {value, &child});
  // A dot goes only between a non-empty path and an object's member: "cars" gets "[2]" without
  // one, as its value is an array, and "cars[2]" then becomes "cars[2].unlockPrice".
  entry.path = path + (IsObject() && !path.empty() ? "." : "");
  entry.path += step;
  return entry;
}

void JsonEntry::ExpectObject() const {
  if (!IsObject()) Fail("expected an object");
}

void JsonEntry::ReadInto(bool& target) const {
  if (!value->is_boolean()) Fail("expected true or false");
  target = value->get<bool>();
}

void JsonEntry::ReadInto(int& target) const {
  if (!value->is_number_integer()) Fail("expected a whole number");
  // A double holds every int exactly and cannot wrap, so 5000000000 fails the range check instead
  // of turning into some other int.
  const auto number = value->get<double>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) Fail("out of range");
  target = static_cast<int>(number);
}

void JsonEntry::ReadInto(float& target) const {
  if (!IsNumber()) Fail("expected a number");
  const auto number = value->get<double>();
  // Checked ahead of the cast, which is undefined for a value beyond float's range: 1e39 fails
  // here.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("out of range");
  target = static_cast<float>(number);
}

void JsonEntry::ReadInto(std::string& target) const {
  if (!IsString()) Fail("expected a string");
  target = value->get<std::string>();
}

void JsonEntry::ReadInto(Vec2& target) const { target = ReadVector<Vec2>(*this); }
void JsonEntry::ReadInto(Vec3& target) const { target = ReadVector<Vec3>(*this); }

void JsonEntry::ReadInto(Color& target) const {
  const std::optional<Color> color = Color::Parse(As<std::string>());
  if (!color) Fail("expected a colour such as \"#FFB703\"");
  target = *color;
}

}  // namespace sky
