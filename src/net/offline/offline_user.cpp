#include "core/guard.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/records/json_helper.h"
#include "data/rows/init_user.h"
#include "engine/system/preferences.h"
#include "model/model_helper.h"
#include "model/user_extensions.h"
#include "net/caches/caches.h"
#include "net/caches/own_digests.h"
#include "net/offline/offline_helper.h"
#include "net/session/context_changes.h"
#include "net/session/session.h"

namespace velmor::OfflineHelper {
namespace {

constexpr Logger kLog("G");
constexpr std::string_view kLastUserNameKey = "LastOfflineUserName";

std::string SaveKey(std::string_view userName) { return fmt::format("{0}_{1}", "UserData:", userName); }

void StartRecording() { G::Uc().SetTracker(std::make_shared<TrackableUserContextTracker>()); }

void SignIn(const TrackableUserContext& uc) {
  G::Player().Uid = 0;
  G::Player().SetUser(uc);
  G::Player().ApplyGuildContextSnapshot(std::nullopt);
  StartRecording();
}

// An earlier damaged save is not overwritten either.
void KeepAside(const std::string& key) {
  Preferences& preferences = G::Preferences();
  std::string asideKey = "Damaged" + key;
  for (int number = 2; preferences.HasKey(asideKey); ++number) asideKey = fmt::format("Damaged{}{}", number, key);
  preferences.SetString(asideKey, preferences.GetString(key));
  preferences.DeleteKey(key);
}

// Throws SerializationError for a damaged save, and then nothing has changed.
void SignInSaved(std::string_view text) {
  TrackableUserContext uc = LoadFromJson(text);
  if (!MakeUserMainTeam(0, uc)) throw SerializationError("The user has no main deck.");
  // A game saved before every default icon came with a new account has them now.
  UserExtensions::UnlockStartingPlayerIcons(uc);
  SignIn(uc);
  EnsureOwnCacheEntries();
}

// The data file's previous version is one change behind, and may hold the save whole.
bool RestorePreviousSave(const std::string& key) {
  const std::optional<std::string> previous = G::Preferences().GetPreviousString(key);
  if (!previous || previous->empty()) return false;
  try {
    SignInSaved(*previous);
  } catch (const SerializationError& error) {
    kLog.Warn("The offline save before it cannot be read either: {}", error.what());
    return false;
  }
  kLog.Warn("The offline save before the damaged one is played instead.");
  SaveUserData();
  return true;
}

}  // namespace

StartResult Init(std::string userName) {
  if (!G::OfflineMode()) return StartResult::NotOffline;
  const std::string savedName = G::Preferences().GetString(kLastUserNameKey, userName);
  StartResult result = StartResult::Created;
  try {
    if (LoadUserData(savedName)) return StartResult::Resumed;
  } catch (const SerializationError& error) {
    kLog.Warn("The offline save cannot be read and is kept aside: {}", error.what());
    KeepAside(SaveKey(savedName));
    if (RestorePreviousSave(SaveKey(savedName))) return StartResult::Restored;
    result = StartResult::Replaced;
  }
  InitUserInfo(std::move(userName));
  return result;
}

std::string GetDamagedSaveMessage(StartResult result) {
  if (result == StartResult::Restored) {
    return Nls::Str(
        "The saved game could not be read. It has been kept aside, and the game saved just before it has been "
        "restored.");
  }
  return Nls::Str("The saved game could not be read. It has been kept aside, and a new game has been started.");
}

void InitUserInfo(std::string userName) {
  TrackableUserContext newUser;
  newUser.User = UserExtensions::MakeInitialUserData(std::move(userName));
  // As the server does: nothing new to them, so before the change is recorded.
  UserExtensions::UnlockStartingPlayerIcons(newUser);
  SignIn(newUser);

  TrackableUserContext& uc = G::Uc();
  UserExtensions::InitSpecialChestOpenTime(uc);
  UserExtensions::InitMainTeam(uc, InitUser::Table().begin()->Deck);
  RefreshShop(uc);
  SaveUserData();
  SendTrackerEvent();
}

bool LoadUserData(std::string_view userName) {
  const std::string text = G::Preferences().GetString(SaveKey(userName));
  if (text.empty()) return false;
  SignInSaved(text);
  return true;
}

void SaveUserData() {
  // An offline account always has the name its player chose.
  const std::string name = G::Uc().User->Name.value_or("");
  Preferences& preferences = G::Preferences();
  preferences.SetString(SaveKey(name), SaveToJson(G::Uc()));
  preferences.SetString(kLastUserNameKey, name);
  preferences.Save();
  EnsureOwnCacheEntries();
}

std::string SaveToJson(const TrackableUserContext& uc) {
  return JsonHelper::SerializeObject(uc, JsonFormat::Compact, ModelHelper::SerializerSettings().Write);
}

TrackableUserContext LoadFromJson(std::string_view text) {
  return JsonHelper::DeserializeObject<TrackableUserContext>(text, ModelHelper::SerializerSettings().Read);
}

void SendTrackerEvent() {
  TrackableUserContext& uc = G::Uc();
  if (!uc.Changed()) return;
  // Taken out first, because a listener may change the user again.
  AppliedUserChange change{*uc.Tracker()};
  uc.Tracker()->Clear();

  TrackableUserContext before = uc;
  change.Tracker.RollbackTo(before);
  change.Before = UserExtensions::GetUserContextSnapshot(before, change.Tracker);
  AnnounceUserChange(change, ChangeOrigin::Offline);
}

bool ChangeUser(std::string_view what, const std::function<void(TrackableUserContext&)>& rule) {
  TrackableUserContext& uc = G::Uc();
  if (!uc.Tracker()) StartRecording();
  const TrackableUserContext before = uc;
  const TrackableUserContextTracker recordedBefore = *uc.Tracker();
  if (!RunGuarded(what, [&] { rule(uc); })) {
    uc = before;
    *uc.Tracker() = recordedBefore;
    return false;
  }
  if (uc.Changed()) SaveUserData();
  RunGuarded(what, SendTrackerEvent);
  return true;
}

}  // namespace velmor::OfflineHelper
