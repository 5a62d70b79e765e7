#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EnumName.h"
#include "platform/core/Math.h"

namespace sky {

/// Throws for text that is no JSON, or is nested too deeply to be handled safely.
nlohmann::json ParseJson(std::string_view text);
/// One line. Bytes that are not UTF-8 are replaced.
std::string JsonText(const nlohmann::json& value);

/// A value in a JSON document, read with checks. Every mistake throws an error that names the file and the
/// entry: "catalogue.json: cars[2].unlockPrice: expected a whole number".
///
///     for (const JsonEntry& car : JsonEntry::LoadAsset("catalogue.json")["cars"].Items()) {
///       Add(car.Get<int>("id"), car.Get("unlockType", UnlockType::None));
///     }
class JsonEntry {
 public:
  /// By its path under assets/.
  static JsonEntry LoadAsset(std::string_view path);
  static JsonEntry Parse(std::string fileName, std::string_view text);
  JsonEntry(std::string fileName, std::shared_ptr<const nlohmann::json> root);

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// A member that must be there.
  JsonEntry operator[](std::string_view key) const;
  /// Nothing for a member that is absent or null.
  std::optional<JsonEntry> Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key).has_value(); }
  /// The elements of an array.
  std::vector<JsonEntry> Items() const;
  /// The elements of the array under `key`; none when the member is absent.
  std::vector<JsonEntry> Items(std::string_view key) const;
  /// The members of an object, in the order of their names.
  std::vector<std::pair<std::string, JsonEntry>> Members() const;
  /// Fails for any other member, which catches a misspelt optional one.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// `T` is bool, int, float, std::string, Vec2 or Vec3 (an array of numbers), Color ("#RRGGBB"), an enumeration
  /// (a member's name) or a vector of these.
  template <class T>
  T As() const {
    T result{};
    ReadInto(result);
    return result;
  }
  template <class T>
  T Get(std::string_view key) const {
    return (*this)[key].template As<T>();
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    ReadIfPresent(key, fallback);
    return fallback;
  }
  template <class T>
  void ReadIfPresent(std::string_view key, T& target) const {
    if (const auto member = Find(key)) member->ReadInto(target);
  }

  /// For the mistakes that only the caller can see.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonEntry Child(const nlohmann::json& child, std::string_view step) const;
  void ExpectObject() const;

  void ReadInto(bool& target) const;
  void ReadInto(int& target) const;
  void ReadInto(float& target) const;
  void ReadInto(std::string& target) const;
  void ReadInto(Vec2& target) const;
  void ReadInto(Vec3& target) const;
  void ReadInto(Color& target) const;

  template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
  void ReadInto(Enum& target) const {
    const auto name = As<std::string>();
    const std::optional<Enum> member = ParseEnum<Enum>(name);
    if (!member) Fail("unknown name \"" + name + "\"");
    target = *member;
  }

  template <class T>
  void ReadInto(std::vector<T>& target) const {
    target.clear();
    for (const JsonEntry& item : Items()) target.push_back(item.As<T>());
  }

  std::shared_ptr<const nlohmann::json> value;  // shares the ownership of the whole document
  std::string file;
  std::string path;
};

}  // namespace sky
