#pragma once

#include <functional>
#include <string>

#include "platform/core/RunLocal.h"

// Each outside service is an interface, such as `Analytics`, whose static `Get` names the implementation in
// use. That is the one line to change for a real SDK. What ships is a local stand-in for each:
//
//     StandIn<LocalRemoteConfig>().fetch.answer = Answer::Never;  // a test sets how it answers
//     StandIn<LocalAnalytics>().Count("level_start_all");         // and reads what it was sent
namespace sky {

enum class Answer {
  AtOnce,  ///< succeeds on a later frame, as the fastest network would
  Late,    ///< succeeds after `Responder::lateSeconds`
  Never,
  Error,
  NoAd,  ///< an ad service has nothing to offer; any other service takes it as an error
};

/// How a stand-in answers one kind of request.
struct Responder {
  Answer answer = Answer::AtOnce;
  float lateSeconds = 30;  ///< real time; by default beyond every time limit of the game

  /// Calls `reply` on a later frame with whether the request succeeded, or never.
  /// `answer` counts as it is now; a request that needs the network fails while the app is offline.
  void Reply(std::function<void(bool succeeded)> reply, bool needsNetwork = true) const;
};

/// An id that is made up on first use and then kept in the settings store under `key`.
std::string InstallationId(const std::string& key);

/// This run's stand-in of that type, made on first use.
template <class Local>
Local& StandIn() {
  static RunLocal<Local> standIn;
  return *standIn;
}

}  // namespace sky
