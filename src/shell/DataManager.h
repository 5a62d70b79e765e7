#pragma once

#include "framework/DataManagerBase.h"
#include "shell/GameData.h"

namespace sky {

/// Owns the binary save: loads it at launch, and writes it on request, on pause and on quit.
class DataManager : public DataManagerBase {
 public:
  using LoadedDelegate = Event<>;

  static inline RunRef<DataManager> instance;
  static inline RunLocal<LoadedDelegate> OnLoaded;

  int bundleVersion = 0;   ///< this build's number
  sky::GameData gameData;  ///< used when there is no save file
  Event<> onLoadCompleted;

  // The live record, changed in place by its users. Until `IsLoaded` it is a default one that the load replaces,
  // so do not keep these references.
  static sky::GameData& GameData();
  static sky::GameConfig& GameConfig() { return *GameData().gameConfig; }
  static sky::UserData& UserData() { return *GameData().userData; }
  static bool IsLoaded();

  /// Ends at once when there is no data owner. When already loaded, it only raises the events again.
  static Routine DOLoad();
  static Routine WaitDataLoaded();
  /// Refused before the load, so that defaults never overwrite the file.
  static void Save();

  /// 0 when there is no data owner.
  static int BundleVersion();
  /// Whether the configured `forceVersion` is above the app's version.
  static bool IsForceUpdate();
  /// Whether this build is newer than the configured `bundleVersion`.
  static bool InReview();
  /// The coins of one ad reward, which grow with the ads seen.
  static int SoftCurrencyByReward();

  void ResetData();
  void UpdateVersionInfo() {}

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  Routine DOLoadData();
  void ReadSave();
};

}  // namespace sky
