// What this layer's tests share: the starter tables, a clock that stands still, and a record of what the layer shows.
#pragma once

#include <gmock/gmock.h>

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/math/random.h"
#include "net/requests/request_view.h"
#include "net/session/badge_sink.h"
#include "support/core/fake_clock.h"
#include "support/data/starter_data.h"
#include "support/data/table_draws.h"
#include "support/net/offline_player.h"
#include "support/net/online_player.h"

namespace velmor {

using testing::ElementsAre;
using testing::IsEmpty;

// Implements the layer's views itself, so that messages, indicators and badges end up in the
// fields below instead of on a screen. Being `Referable` lets it own the event listeners.
class NetTest : public EngineTest, public Referable, private RequestView, private BadgeSink {
 protected:
  NetTest() {
    // A false flag holds back the goods bar and a true one releases it; a change is expected to be
    // framed by the pair.
    G::EventSystem().RegisterListener<SetUserDataChangeFlagEvent>(
        this, [this](const auto& event) { Seen.push_back(event.ChangeFlag ? "release" : "hold"); });
    Note<RefreshCurrentGoodsEvent>("refresh");
    G::EventSystem().RegisterListener<RequestAnalyticsEvent>(this, [this](const RequestAnalyticsEvent& event) {
      std::string& line = Analytics.emplace_back(event.Name);
      for (const auto& [key, value] : event.Parameters) {
        // The values are of several types, so each is printed by visiting it, giving a line such
        // as `name key=value`.
        std::visit([&](const auto& shown) { line += fmt::format(" {}={}", key, shown); }, value);
      }
    });
  }

  template <class Event>
  void Note(std::string name) {
    // Each listener keeps its own copy of the name; the event's content is not recorded.
    G::EventSystem().RegisterListener<Event>(this, [this, name = std::move(name)] { Seen.push_back(name); });
  }

  // What awaiting it would give.
  template <class T>
  std::optional<T> Finish(const Operation<T>& operation) {
    // Steps the engine until the operation is over, and gives an empty result if it failed.
    StepUntil([&] { return operation.IsOver(); });
    return operation.TakeResult();
  }

  FakeClock Time;
  StarterData Data;
  Service<Random> Chance{7};
  SeededTableDraws TableDraws{7};
  Service<EventSystem> Events;

  // The goods bar's notices, and the events that were asked for with `Note`.
  std::vector<std::string> Seen;
  std::vector<std::string> Toasts;
  std::vector<std::string> Analytics;
  std::vector<int> NewCards;
  std::optional<bool> GuildBadge;
  // Goes up with each show and down with each hide, so 0 means that none is left on the screen.
  int Indicators = 0;

 private:
  void ShowCalling() override { ++Indicators; }
  void HideCalling() override { --Indicators; }
  void ShowSimpleMessageBox(const std::string& text, float) override { Toasts.push_back(text); }
  void AddNewCardId(CardType, int cardId) override { NewCards.push_back(cardId); }
  void SetNewBadgeOnGuildMenu(bool show) override { GuildBadge = show; }

  // Installed after the fields that the views write to, and removed before they are destroyed.
  Installed<RequestView> _view{*this};
  Installed<BadgeSink> _badges{*this};
};

class OfflineTest : public NetTest {
 protected:
  // Has to come before `Uc`, which refers to the context that is current once the player exists.
  OfflinePlayer Player;
  TrackableUserContext& Uc = G::Uc();
};

class OnlineTest : public NetTest {
 protected:
  using State = Communicator::StateType;
  using Reason = Communicator::StopReasonType;

  // The newest connection, which after a reconnect is not the first.
  server::Link& Line() { return *Server.Links().back(); }
  // Lets that much time pass in one jump, and then what follows from it.
  void Jump(double seconds) {
    Time.AdvanceSeconds(seconds);
    Step(4);
  }
  Reason WaitForStop() {
    StepUntil([] { return G::Comm()->IsStopped(); });
    return G::Comm()->StopReason();
  }

  // Declared before `Server`, which refers into it.
  OnlinePlayer Player{*this};
  HostedServer& Server = Player.Server;
};

}  // namespace velmor
