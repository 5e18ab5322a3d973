/*
 * Works out reminders from the player's chests and hands them to the phone's notification service,
 * each as a text and a delay in seconds. Plan starts with the call to come back and adds at most
 * one reminder each for the honor chest, the free chest and the chest slots.
 */
#include "app/local_notices.h"

#include "core/locale/nls.h"
#include "data/rows/chest.h"
#include "data/rules/game_rule.h"
#include "model/player_state.h"
#include "model/rules/chests.h"
#include "platform/game_service/game_service_manager.h"
#include "platform/platform_settings.h"

namespace velmor::LocalNotices {
namespace {

constexpr int kComeBackSeconds = 3 * 24 * 60 * 60;
constexpr int kLockedChestSeconds = 5 * 60;

int SecondsUntil(DateTime time) { return ToInt((time - Clock::ServiceNow()).TotalSeconds()); }

std::optional<DateTime> NextSpecialChest(const TrackableUserContext& uc, ChestType type, int periodSeconds) {
  // Without a recorded opening time there is nothing to count from. A chest opened at 10:00 with a
  // period of 14400 seconds is due at 14:00.
  if (!uc.SpecialChestOpenTimes.ContainsKey(type)) return std::nullopt;
  return uc.SpecialChestOpenTimes[type] + TimeSpan::FromSeconds(periodSeconds);
}

// One notice serves all slots. The first chest in progress decides it, and the reminder about
// locked chests comes only when none is in progress.
std::optional<Notice> SlotNotice(const TrackableUserContext& uc) {
  bool isAnyLocked = false;
  for (const auto& [slot, chest] : uc.Chests) {
    isAnyLocked |= chest.IsLocked();
    if (!chest.IsInProgress()) continue;
    const Chest* row = Chest::Table().TryGet(chest.ChestId);
    if (!row) return std::nullopt;
    return Notice{Nls::Format("[{0}] 상자가 열렸습니다!", Nls::Str(row->Rarity)), SecondsUntil(chest.OpenableTime)};
  }
  if (!isAnyLocked) return std::nullopt;
  return Notice{Nls::Str("앗, 상자 여는 것을 잊으시지는 않았나요?"), kLockedChestSeconds};
}

}  // namespace

std::vector<Notice> Plan(const TrackableUserContext& uc) {
  const GameRule& rule = GameRule::Data();
  std::vector<Notice> notices{{Nls::Str("가디언들의 전투가 기다리고 있습니다!"), kComeBackSeconds}};

  const auto honor = NextSpecialChest(uc, ChestType::Honor, rule.HonorChestStackableTimeSecond);
  // A time that has passed would give a delay of zero or less, so it is left out.
  if (honor && *honor > Clock::ServiceNow()) {
    notices.push_back({Nls::Str("명예 상자를 획득하였습니다! 전투에 참여하세요!"), SecondsUntil(*honor)});
  }
  const auto free = NextSpecialChest(uc, ChestType::Free, rule.FreeChestOpenableTimeSecond);
  if (free && UserExtensions::GetFreeChestCount(uc) < 1) {
    notices.push_back({Nls::Str("지금 무료 상자를 열 수 있습니다!"), SecondsUntil(*free)});
  }
  if (const auto slot = SlotNotice(uc)) notices.push_back(*slot);
  return notices;
}

void Schedule() {
  // This comes before Cancel, so that without a loaded player the reminders already set stay in
  // place.
  if (!G::PlatformSettings().IsMobile() || !G::HasUc()) return;
  Cancel();
  for (const Notice& notice : Plan(G::Uc())) {
    G::GameServiceManager().ScheduleLocalNotification(Nls::Str("벨모르"), notice.Message, notice.Seconds);
  }
}

void Cancel() {
  if (G::PlatformSettings().IsMobile()) G::GameServiceManager().CancelAllLocalNotification();
}

}  // namespace velmor::LocalNotices
