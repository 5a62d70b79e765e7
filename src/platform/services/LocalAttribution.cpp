/*
 * Records attribution events and ad revenue in the journal and answers the conversion query with a
 * fixed organic result. Init stores the listener and Start delivers the result to it, so Init has
 * to come first for the answer to be heard.
 */
#include "platform/services/LocalAttribution.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace sky {

Attribution& Attribution::Get() { return StandIn<LocalAttribution>(); }

void LocalAttribution::DebugLog(const std::string& method, const std::string& text) {
  if (isLogging) Log::Info(method + " " + text);
}

void LocalAttribution::Init(const std::string& /*devKey*/, const std::string& /*appId*/, Ref<Object> listener) {
  conversionListener = std::move(listener);
}

void LocalAttribution::Start() {
  ++starts;
  conversion.Reply([this](bool succeeded) {
    // The listener is looked up when the reply arrives, not when Start is called. Without one of
    // the right type the result is dropped.
    auto* listener = conversionListener.As<ConversionListener>();
    if (!listener) return;
    if (succeeded) {
      listener->onConversionDataSuccess(R"({"status":"Organic"})");
    } else {
      listener->onConversionDataFail("The attribution service cannot be reached");
    }
  });
}

std::string LocalAttribution::InstallId() { return InstallationId("attributionInstallId"); }

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
  Record({name, {values.begin(), values.end()}});
}

void LocalAttribution::LogAdRevenue(const std::string& monetizationNetwork, AdRevenueNetwork network, double revenue,
                                    const std::string& currency, const AttributionValues& extraValues) {
  AnalyticsParameters parameters{{"monetization_network", monetizationNetwork},
                                 {"mediation_network", EnumName(network)},
                                 {"revenue", revenue},
                                 {"currency", currency}};
  // Extra values follow the four fixed ones. Record assigns them in order, so in the file an extra
  // named "currency" would replace the fixed currency.
  parameters.insert(parameters.end(), extraValues.begin(), extraValues.end());
  Record({"ad_revenue", std::move(parameters)});
  if (isLoggingRevenue) Log::Info("Ad revenue " + NumberText(revenue) + " " + currency);
}

}  // namespace sky
