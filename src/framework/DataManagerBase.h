#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/storage/Nrbf.h"

namespace sky {

/// One object graph to a file, NAME.gd in the data folder. A record type has `NrbfRecord SavedRecord()`.
class FileData {
 public:
  using ErrorHandler = std::function<void(const std::exception&)>;

  /// Null when the file is missing or is not a `T`; in the second case it is moved aside.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view fileName, bool debugLog = false) {
    auto data = std::make_shared<T>();
    return LoadRecord(fileName, data->SavedRecord(), debugLog) ? data : nullptr;
  }

  /// A failure is logged and handed to `error`, and leaves the old file.
  template <class T>
  static void Save(std::string_view fileName, T& data, const ErrorHandler& error = {}, bool debugLog = false) {
    SaveRecord(fileName, data.SavedRecord(), error, debugLog);
  }

  static void Delete(std::string_view fileName);

 private:
  static bool LoadRecord(std::string_view fileName, const NrbfRecord& record, bool debugLog);
  static void SaveRecord(std::string_view fileName, const NrbfRecord& record, const ErrorHandler& error, bool debugLog);
};

/// The base of the component that owns the binary save.
class DataManagerBase : public Component {
 public:
  static inline RunLocal<std::string> SAVEFILE{"game"};

  bool loadOnStart = true;
  bool saveOnPause = true;
  bool saveOnQuit = true;

  template <class T>
  static std::shared_ptr<T> Load() {
    return FileData::Load<T>(*SAVEFILE);
  }
  template <class T>
  static void Save(T& saveData, const FileData::ErrorHandler& error = {}) {
    FileData::Save(*SAVEFILE, saveData, error);
  }

  /// Deletes every setting and the save file, but not what is in memory.
  static void Reset();
};

}  // namespace sky
