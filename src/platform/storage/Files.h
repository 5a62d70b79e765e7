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

/// As `Write`, but on a thread of its own, so that the frame never waits for the disk. The writes reach the disk in
/// the order given, and one that has not begun gives way to a later one of the same file. A failure leaves the old
/// file whole and is logged by the next call of this namespace that waits for them. Every call here that reads, moves
/// or writes a file first waits for them, so it finds the files as if they had been written at once; a name that is
/// not safe throws at once.
void WriteInBackground(std::string_view name, std::string content);

/// Waits until every write handed to the background has reached the disk or failed, and logs the failures. Without a
/// running app there are none.
void Settle();

/// Does nothing when there is no such file. Throws on failure.
void Delete(std::string_view name);

/// Adds one line to a file of JSON lines. A file that would pass `maxBytes` first becomes NAME.old, in place of
/// the one before. A failure is logged and leaves no part of the line behind.
void AppendJsonLine(std::string_view name, const nlohmann::json& value, size_t maxBytes = 1 << 20);

}  // namespace sky::Files
