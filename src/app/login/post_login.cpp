/*
 * Once the player is known, this code fetches what a session needs around the game itself: posts,
 * battle records, guild chat and the digests behind the names. ProcessPostLogin drives it in a
 * fixed order and moves the loading bar between the steps, while the warm-up of the first battle
 * runs beside the requests. The fetches write into shared state such as the user context, the chat
 * context and the digest caches. Most can also be run alone, so each deals with its own refusal.
 */
#include "app/login/post_login.h"

#include "app/login/battle_hooks.h"
#include "app/login/push_events.h"
#include "app/login/refusal.h"
#include "core/events/event_system.h"
#include "data/rules/tutorial_sequence.h"
#include "net/caches/caches.h"
#include "net/requests/request_channel.h"
#include "net/session/session.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/posts.h"
#include "resources/data_files.h"
#include "resources/settings/application_config.h"
#include "resources/settings/localization_manager.h"
#include "ui/badges/badge_context.h"
#include "ui/widgets/bars/loading_bar.h"

namespace velmor::LoginTaskProcessor {
namespace {

bool HasLessonsAhead() {
  return !TutorialSequenceManager::IsAllInGameTutorialIncludeTrainingCompeted(G::Uc().User->Tutorial);
}

// A lesson on the main screen can still be open after the trainings, and it reads its texts from these tables too.
bool NeedsTutorialTables() {
  return HasLessonsAhead() ||
         TutorialSequenceManager::GetOpenedPreGameTutorial(G::Uc().User->Tutorial) != UserTutorial::None;
}

// The steps run one after another. The result of joining the chat is dropped, so a failed join
// does not keep the members' digests from being fetched.
Task ProcessLoadSocialData() {
  co_await ProcessReloadPostData();
  co_await ProcessGetBattleRecords();
  const int guildId = G::Uc().User->GuildId;
  // Ids below 1 mean no guild, so there is no channel to join and there are no members to look up.
  if (guildId < 1) co_return;
  co_await ProcessJoinChatChannel(guildId);

  std::vector<int> members;
  for (const auto& [uid, member] : G::Gc().Members) members.push_back(uid);
  co_await G::UserDigestCache().Ensure(members);
}

}  // namespace

ValueTask<bool> ProcessLoadTutorialTables() {
  if (!NeedsTutorialTables()) co_return true;
  // An awaited task gives an optional, which is empty if the task threw. Comparing with true turns
  // that case into false as well.
  co_return co_await DataFiles::ProcessLoadTutorialTableData() == true;
}

Task ProcessPostLogin(Ref<LoadingBar> loadingBar) {
  if (!G::HasUc()) co_return;
  BattlePreloader& preloader = Installed<BattlePreloader>::GetOrDefault();
  loadingBar->UpdateProgress(0.3f, 1);
  loadingBar->UpdateProgress(0.35f, 0.2f);
  // Started before the requests and not awaited, so that it can go on while they wait for the
  // server.
  preloader.StartPreloadingToSpeedUp();
  loadingBar->UpdateProgress(0.45f, 1);

  // A different check from HasLessonsAhead, which counts the trainings too. The two blocks are
  // therefore decided separately, and neither may be taken as the opposite of the other.
  if (TutorialSequenceManager::IsAllInGameTutorialCompeted(G::Uc().User->Tutorial)) co_await ProcessLoadSocialData();
  loadingBar->UpdateProgress(0.85f, 3);

  if (HasLessonsAhead()) {
    co_await WaitWhile{[&] { return preloader.IsPreloadingMainDeck(); }};
    loadingBar->UpdateProgress(0.95f, 2);
  }
  G::Localization().SetLanguage(G::Config().LanguageCode, true);
  G::BadgeContext().UpdateInfoOnLogin();
  EnsureOwnCacheEntries();
  loadingBar->OnCompleted();
  // Lets a frame pass after the bar is completed, before the caller goes on.
  co_await NextFrame{};
}

Task ProcessReloadPostData() {
  if (!G::Comm()) co_await NextFrame{};
  const CallPtr call = G::ChannelSend(PqReloadPostData{});
  co_await call;
  if (IsRefused(*call)) co_return;

  std::vector<int> senders;
  for (const auto& [id, post] : G::Uc().Posts) {
    // A sender of 0 has no digest to look up. A sender of several posts is listed several times.
    if (post.SenderUid != 0) senders.push_back(post.SenderUid);
  }
  // Has to finish before the loop below, which reads each sender's guild out of the digest. A
  // sender whose digest is still absent is skipped there.
  co_await G::UserDigestCache().Ensure(senders);

  std::vector<int> guilds;
  for (const int uid : senders) {
    if (const auto digest = G::UserDigestCache().Get(uid)) guilds.push_back(digest->GuildId);
  }
  co_await G::GuildDigestCache().Ensure(guilds);
}

Task ProcessGetBattleRecords() {
  BattleRecordStore& store = Installed<BattleRecordStore>::GetOrDefault();
  // With nothing stored, the request asks from the start of 1970, which takes in every record.
  const DateTime since = store.LoadStoredRecords().value_or(DateTime::UnixEpoch());
  const CallPtr call = G::ChannelSend(PqGetBattleRecords{.LastRecordStartTime = since});
  co_await call;
  if (!call->Succeeded()) co_return;
  const auto* reply = call->As<PrGetBattleRecords>();
  // A success without a readable reply still merges, with an empty list.
  store.MergeServerRecords(reply ? reply->BattleRecords : std::vector<BattleRecord>{});
}

ValueTask<bool> ProcessJoinChatChannel(int guildId) {
  // Cleared before the guild is checked and before the request goes out, so a player who has left
  // a guild loses its lines even though nothing is sent.
  G::ChatContext() = {};
  if (guildId < 1) co_return false;

  const CallPtr call = G::ChannelSend(PqJoinChatChannel{});
  co_await call;
  const auto* reply = call->As<PrJoinChatChannel>();
  if (IsRefused(*call) || !reply) co_return false;

  // The history goes after any line pushed while the reply was on its way, in the order they came. The chat orders its
  // balloons by the server's stamps, so this order shows only between lines stamped in the same tick.
  std::vector<ChatMessageInfo>& lines = G::ChatContext().MessageInofs;
  lines.insert(lines.end(), reply->MessageInfos.begin(), reply->MessageInfos.end());
  // Raised after the history is in, because listeners read the lines from the chat context and not
  // from the event.
  G::EventSystem().Trigger(ChatChannelJoinedEvent{});
  co_return true;
}

}  // namespace velmor::LoginTaskProcessor
