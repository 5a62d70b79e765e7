#pragma once

#include <string_view>

/// Reports coins that come and go to analytics. `position` is one of `FirebaseEvent::CURRENCY_POSITION_*_VALUE`.
namespace sky::CoinEvents {

void ReportEarned(int coins, std::string_view position);
void ReportSpent(int coins, std::string_view position);

}  // namespace sky::CoinEvents
