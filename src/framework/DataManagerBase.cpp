/*
 * Reads, writes and deletes records in named files. The extension is added in one place, so all
 * three paths agree on the file. Loading answers whether a record was read, whereas saving catches
 * exceptions and hands them on.
 */
#include "framework/DataManagerBase.h"

#include <chrono>
#include <filesystem>

#include "platform/core/App.h"
#include "platform/core/Format.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"

namespace sky {
namespace {

std::string WithExtension(std::string_view fileName) { return std::string(fileName) + ".gd"; }

}  // namespace

bool FileData::LoadRecord(std::string_view fileName, const NrbfRecord& record, bool debugLog) {
  // Set inside the callback, so a file that was reached but did not parse is not logged as
  // missing.
  bool isFound = false;
  const bool isRead = Files::ReadOrMoveAside(WithExtension(fileName), [&](std::string_view bytes) {
    isFound = true;
    ReadNrbf(bytes, record);
  });
  if (debugLog && isRead) Log::Info(fmt::format("[LoadData] Done: {}", fileName));
  if (debugLog && !isFound) Log::Warning(fmt::format("[LoadData] Error {} NOT found", fileName));
  return isRead;
}

void FileData::SaveRecord(std::string_view fileName, const NrbfRecord& record, const ErrorHandler& error,
                          bool debugLog) {
  try {
    const std::string name = WithExtension(fileName);
    const std::filesystem::path path = Files::PathOf(name);
    // Asked before the write creates the file; only a replaced save gets a time in the log.
    const bool existed = std::filesystem::exists(path);
    // The record is turned into bytes before `Write` is entered, so a failure there leaves the old
    // file untouched.
    Files::Write(name, WriteNrbf(record));
    if (debugLog) {
      const std::string when = existed ? " " + DateTimeText(App::Current().Now()) : "";
      Log::Info(fmt::format("[FileData] Save Done: {}{}\n{}", fileName, when, path.string()));
    }
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    CallIfSet(error, failure);
  }
}

void FileData::Delete(std::string_view fileName) { Files::Delete(WithExtension(fileName)); }

void DataManagerBase::Reset() {
  SettingsStore::DeleteAll();
  FileData::Delete(*SAVEFILE);
}

}  // namespace sky
