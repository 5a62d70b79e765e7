/*
 * Sends coins gained and coins spent to analytics as virtual-currency events; both public
 * functions go through one helper, so the two events carry the same parameters.
 */
#include "ui/CoinEvents.h"

#include "platform/services/Analytics.h"
#include "startup/FirebaseEvent.h"
#include "startup/FirebaseManager.h"

namespace sky::CoinEvents {
namespace {

void Report(const char* event, int coins, std::string_view position) {
  FirebaseManager::LogEvent(event,
                            {{FirebaseAnalytics::ParameterVirtualCurrencyName, FirebaseEvent::COINS_CURRENCY_VALUE},
                             {FirebaseAnalytics::ParameterValue, coins},
                             {FirebaseEvent::CURRENCY_POSITION_PARAM, position}});
}

}  // namespace

void ReportEarned(int coins, std::string_view position) {
  Report(FirebaseAnalytics::EventEarnVirtualCurrency, coins, position);
}

// The event name alone marks the direction: a purchase of 500 is passed as 500, not -500.
void ReportSpent(int coins, std::string_view position) {
  Report(FirebaseAnalytics::EventSpendVirtualCurrency, coins, position);
}

}  // namespace sky::CoinEvents
