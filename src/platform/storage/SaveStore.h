#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/storage/JsonEntry.h"

/// Records and byte arrays by key, in files of the data folder. Every save is written through, in the background.
/// Nothing here throws: a failed save is logged (once the background writes have settled) and leaves the old file,
/// and an unreadable file is moved aside.
namespace sky::SaveStore {

inline constexpr std::string_view DEFAULT_FILE = "save.json";

bool KeyExists(std::string_view key, std::string_view file = DEFAULT_FILE);

void Save(std::string_view key, nlohmann::json value, std::string_view file = DEFAULT_FILE);
/// Hands the key's value to `read`; if that throws, the file counts as unreadable.
/// Answers whether the key exists and `read` ran to its end.
bool Load(std::string_view key, const std::function<void(const JsonEntry&)>& read,
          std::string_view file = DEFAULT_FILE);

void SaveBytes(std::string_view key, std::span<const uint8_t> bytes, std::string_view file = DEFAULT_FILE);
std::optional<std::vector<uint8_t>> LoadBytes(std::string_view key, std::string_view file = DEFAULT_FILE);

}  // namespace sky::SaveStore
