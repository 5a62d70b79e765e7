/*
 * Carries the tunable values between the game configuration and remote configuration, in both
 * directions. ExchangeValues is the single walk over those values: CurrentValues uses it to read
 * them out as defaults for Init, and Apply uses it to write the fetched ones back after Get. Init
 * has to come first, since it checks the service and installs the defaults that Get's fetch builds
 * on.
 */
#include "startup/FirebaseRemote.h"

#include <string_view>
#include <type_traits>

#include "gameplay/Constant.h"
#include "shell/DataManager.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

constexpr float TIME_OUT = 2.5f;  // seconds, for each phase
constexpr int CACHE_HOURS = 0;

/// Replaces every value that has a remote default by `exchange(key, value, range)`.
template <class Exchange>
void ExchangeValues(GameConfig& config, Exchange exchange) {
  // Enum fields are left out at compile time, and fields with an empty remote name at run time. A
  // getter or setter, where the field has one, takes the place of direct access to the member.
  config.ForEachField([&]<class T>(const ConfigField<T>& field) {
    // A remote value is a number, a flag or a text.
    if constexpr (!std::is_enum_v<T>) {
      if (field.RemoteName().empty()) return;
      T value = exchange(field.RemoteName(), field.get ? (config.*field.get)() : field.member, field.range);
      if (field.set) {
        (config.*field.set)(std::move(value));
      } else {
        field.member = std::move(value);
      }
    }
  });
  // These two live in Constant and not in GameConfig, so the field walk does not reach them.
  const auto tie = [&](std::string_view key, auto& value) { value = exchange(key, value, RemoteRange::NotNegative); };
  tie(Constant::REMOTE_TIME_WAIT_COMPLETE_SPCITY, *Constant::SPCTIY_TIME_WAIT_COMPLETE);
  tie(Constant::REMOTE_TIME_REMAIN_SPCITY, *Constant::SPCITY_PLAY_SESSION_TIME);
}

/// The fetched value, or `now` when the key is unknown or the value is not one that the range allows.
struct ReadRemote {
  template <class T>
  T operator()(std::string_view key, const T& now, RemoteRange range) const {
    const std::string title(key);
    T fetched = Fetch(title, now);
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      // Zero passes. With NotNegative, a fetched -3 is logged and the current value stays.
      if (range == RemoteRange::NotNegative && fetched < 0) {
        Log::Warning(FirebaseManager::TAG + "Remote: " + title + " " + EventValue(fetched).Text() +
                     " is out of range, keeps " + EventValue(now).Text());
        return now;
      }
    }
    return fetched;
  }

  // The type of the current value picks the overload and so the typed getter. Passing that value
  // as the default makes an unknown key leave it unchanged.
  static int Fetch(const std::string& key, int now) { return FirebaseManager::RemoteGetValueInt(key, now); }
  static bool Fetch(const std::string& key, bool now) { return FirebaseManager::RemoteGetValueBoolean(key, now); }
  static float Fetch(const std::string& key, float now) { return FirebaseManager::RemoteGetValueFloat(key, now); }
  static std::string Fetch(const std::string& key, const std::string& now) {
    return FirebaseManager::RemoteGetValueString(key, now);
  }
};

RemoteValues CurrentValues() {
  RemoteValues values;
  ExchangeValues(DataManager::GameConfig(), [&](std::string_view key, const auto& value, RemoteRange) {
    // Each default is stored as text, whatever the field's type. Returning the value unchanged
    // makes the walk write back what it read.
    values[std::string(key)] = {EventValue(value).Text()};
    return value;
  });
  return values;
}

void Apply(FirebaseStatus status) {
  // Any other status leaves the configuration as it was, with nothing saved or logged here.
  if (status != FirebaseStatus::Success) return;
  try {
    ExchangeValues(DataManager::GameConfig(), ReadRemote());
    // Not part of ExchangeValues, so CurrentValues lists no default for it; the fallback is the
    // constant's present value.
    Constant::COIN_REPAIR =
        ReadRemote()(Constant::REMOTE_COIN_REPAIR, *Constant::COIN_REPAIR, RemoteRange::NotNegative);
    DataManager::Save();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  // Reached after an exception too, although the save is then skipped.
  FirebaseManager::LogStatus();
}

}  // namespace

GameConfig& FirebaseRemote::gameConfig() { return DataManager::GameConfig(); }

Routine FirebaseRemote::Init() { co_await FirebaseManager::DoCheckStatus(CurrentValues(), TIME_OUT); }

Routine FirebaseRemote::Get() { return FirebaseManager::DoFetchRemoteData(Apply, CACHE_HOURS, TIME_OUT); }

}  // namespace sky
