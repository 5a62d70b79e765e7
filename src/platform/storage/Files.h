#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

/// The files of the run's data folder, by relative name. A name that could leave the folder is an error.
namespace sky::Files {

/// A larger file counts as unreadable.
inline constexpr size_t MAX_BYTES = 16 << 20;

/// Whether the name is made of ordinary parts joined by "/": none of them empty, "." or "..".
bool IsSafeName(std::string_view name);
/// Throws for a name that is not safe.
std::filesystem::path PathOf(std::string_view name);

/// Nothing when there is no such file. Throws when there is one that cannot be read.
std::optional<std::string> Read(std::string_view name);

/// Hands the file's content to `parse`. If reading or `parse` throws, the file is moved aside.
/// Answers whether `parse` ran to its end.
bool ReadOrMoveAside(std::string_view name, const std::function<void(std::string_view)>& parse);

/// Logs the reason and renames the file to NAME.unreadable, so that no later save overwrites it.
void MoveAside(std::string_view name, std::string_view reason);

/// Replaces the file in one step, making its folders as needed. Throws on failure, and the old file stays whole.
void Write(std::string_view name, std::string_view content);

/// Does nothing when there is no such file. Throws on failure.
void Delete(std::string_view name);

/// Adds one line to a file of JSON lines. A file that would pass `maxBytes` first becomes NAME.old, in place of
/// the one before. A failure is logged and leaves no part of the line behind.
void AppendJsonLine(std::string_view name, const nlohmann::json& value, size_t maxBytes = 1 << 20);

}  // namespace sky::Files
