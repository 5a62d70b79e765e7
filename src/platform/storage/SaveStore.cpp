/*
 * Keeps JSON files in memory as objects and saves values in them by key. Open reads a file at its
 * first use, and later calls work on the copy in memory. Save changes that copy and then hands the
 * text of the whole file to a background write. Load gives a value to a callback and treats an
 * exception from it as a damaged file. Byte arrays travel the same way as hex strings.
 */
#include "platform/storage/SaveStore.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/storage/Files.h"

namespace sky::SaveStore {
namespace {

/// Each file is one JSON object, read once a run. It stays right in memory when a write fails, so the next
/// save that succeeds makes up for it.
RunLocal<std::map<std::string, nlohmann::json, std::less<>>> openFiles;

nlohmann::json& Open(std::string_view file) {
  const auto [entry, isNew] = openFiles->try_emplace(std::string(file), nlohmann::json::object());
  nlohmann::json& values = entry->second;
  // A name that is not safe still gets an empty object in memory, but nothing is read for it.
  if (isNew && Files::IsSafeName(file)) {
    Files::ReadOrMoveAside(file, [&values](std::string_view text) {
      nlohmann::json parsed = ParseJson(text);
      if (!parsed.is_object()) throw std::runtime_error("expected an object");
      // Assigned last, so text that fails to parse or is no object leaves the empty object in
      // place.
      values = std::move(parsed);
    });
  }
  return values;
}

std::string ToHex(std::span<const uint8_t> bytes) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t byte : bytes) {
    // High half first: 0xAF becomes "af".
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
  }
  return text;
}

std::vector<uint8_t> FromHex(const JsonEntry& entry) {
  const auto text = entry.As<std::string>();
  if (text.size() % 2 != 0) entry.Fail("expected pairs of hex digits");
  std::vector<uint8_t> bytes(text.size() / 2);
  const char* pair = text.data();
  for (uint8_t& byte : bytes) {
    // Parsing stops at the first character that is no hex digit, so "4g" ends one short of the
    // pair and fails.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) entry.Fail("expected hex digits");
    pair += 2;
  }
  return bytes;
}

}  // namespace

bool KeyExists(std::string_view key, std::string_view file) { return Open(file).contains(key); }

void Save(std::string_view key, nlohmann::json value, std::string_view file) {
  nlohmann::json& values = Open(file);
  // Memory changes before the write is tried, so Load sees the new value even if that fails.
  values[std::string(key)] = std::move(value);
  try {
    // Saves come while playing, and the disk may take longer than a frame.
    Files::WriteInBackground(file, JsonText(values));
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

bool Load(std::string_view key, const std::function<void(const JsonEntry&)>& read, std::string_view file) {
  nlohmann::json& values = Open(file);
  const auto found = values.find(key);
  if (found == values.end()) return false;
  try {
    // The callback gets a copy under the key's name, so error messages begin with the key.
    read(JsonEntry(std::string(key), std::make_shared<nlohmann::json>(*found)));
    return true;
  } catch (const std::exception& error) {
    Files::MoveAside(file, error.what());
    // Only this key is dropped. The others stay in memory, and the next Save writes them to a new
    // file.
    values.erase(std::string(key));
    return false;
  }
}

void SaveBytes(std::string_view key, std::span<const uint8_t> bytes, std::string_view file) {
  Save(key, ToHex(bytes), file);
}

std::optional<std::vector<uint8_t>> LoadBytes(std::string_view key, std::string_view file) {
  std::optional<std::vector<uint8_t>> bytes;
  // `bytes` is set only when the decoding succeeds, so Load's answer is not needed.
  const auto read = [&bytes](const JsonEntry& entry) { bytes = FromHex(entry); };
  Load(key, read, file);
  return bytes;
}

}  // namespace sky::SaveStore
