#pragma once

#include "core/ref.h"
#include "core/service.h"
#include "platform/analytics/collectors/funnel_info_collector.h"
#include "platform/analytics/collectors/time_on_page_collector.h"

namespace velmor {

struct UserContextChangeAppliedEvent;

// Holds the collectors, and listens for what the layers below have to report: changes of the user, finished requests,
// closed pages and downloaded bundles. Higher layers call the collectors themselves.
class AnalyticsContext : public Referable {
 public:
  AnalyticsContext();

  velmor::FunnelInfoCollector FunnelInfoCollector;
  velmor::TimeOnPageCollector TimeOnPageCollector;

 private:
  void ApplyAnalyticsContextChange(const UserContextChangeAppliedEvent& change);
};

namespace G {
inline velmor::AnalyticsContext& AnalyticsContext() { return Installed<velmor::AnalyticsContext>::Get(); }
}  // namespace G

}  // namespace velmor
