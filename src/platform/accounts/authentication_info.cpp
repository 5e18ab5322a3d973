/*
 * Stores the account record as JSON in the preferences, under a key made of a prefix and the name
 * of the current server profile. The key is worked out anew on each access, so a change of server
 * profile switches to another record. Loading falls back to an empty record, and saving replaces
 * the whole record, so a caller that changes one field has to load first.
 */
#include "platform/accounts/authentication_info.h"

#include "core/log.h"
#include "core/records/json_helper.h"
#include "engine/system/preferences.h"
#include "net/config/server_end_point_data.h"
#include "net/session/session.h"

namespace velmor {

VELMOR_FIELDS(AuthenticationInfo, ActiveGuestAuthToken, AuthTypeForIcon, ConnectedAuthTypeList);

namespace {

constexpr Logger kLog("SocialAuthManager");
constexpr char kAuthenticationInfoKeyPrefix[] = "AuthenticationInfo:";
constexpr char kGuestAuthTokenKeyPrefix[] = "GuestAuthToken:";
constexpr char kInvalidEndPointName[] = "_";

std::string ProfileName() {
  const auto& profile = G::Session().ServerEndPoint;
  // Without a profile the record goes under "AuthenticationInfo:_".
  return profile ? profile->Name : kInvalidEndPointName;
}

std::optional<AuthenticationInfo> Read(const std::string& key) {
  try {
    // A missing key reads as "{}" and gives a default record; nothing is returned only for text
    // that cannot be parsed.
    return JsonHelper::DeserializeObject<AuthenticationInfo>(G::Preferences().GetString(key, "{}"));
  } catch (const SerializationError&) {
    // The parser's message may quote the token.
    kLog.Warn("The record under {} cannot be read", key);
    return std::nullopt;
  }
}

}  // namespace

std::string GetAuthenticationInfoKey() { return kAuthenticationInfoKeyPrefix + ProfileName(); }

std::string GetGuestAuthTokenKey() { return kGuestAuthTokenKeyPrefix + ProfileName(); }

AuthenticationInfo LoadAuthenticationInfo() { return Read(GetAuthenticationInfoKey()).value_or(AuthenticationInfo{}); }

void SaveAuthenticationInfo(AuthenticationInfo info) {
  // A saved record has a list even if it is empty, which tells "no links" apart from "never
  // stored".
  if (!info.ConnectedAuthTypeList) info.ConnectedAuthTypeList.emplace();
  constexpr JsonWriteSettings kStoredForm{.WriteDefaults = true, .EnumsAsNumbers = true};
  G::Preferences().SetString(GetAuthenticationInfoKey(),
                             JsonHelper::SerializeObject(info, JsonFormat::Compact, kStoredForm));
}

void WrongAuthenticationInfoKey::Repair() {
  // The key already has the prefix, so this gives "AuthenticationInfo:AuthenticationInfo:" and the
  // profile name.
  const std::string wrongKey = kAuthenticationInfoKeyPrefix + GetAuthenticationInfoKey();
  if (!G::Preferences().HasKey(wrongKey)) return;
  // A readable record overwrites the one under the right key. An unreadable one is discarded, and
  // the right key stays as it was.
  if (const auto info = Read(wrongKey)) SaveAuthenticationInfo(*info);
  G::Preferences().DeleteKey(wrongKey);
}

}  // namespace velmor
