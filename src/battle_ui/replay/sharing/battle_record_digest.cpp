/*
 * Turns a battle record into the short text that a chat message carries for a shared replay, and
 * back. Of picks names, guilds, icons and locales from the two teams as one player sees them,
 * ToText writes them as JSON, and Parse reads such a text again.
 */
#include "battle_ui/replay/sharing/battle_record_digest.h"

#include "battle_ui/flow/players/team_datas.h"
#include "core/records/json_helper.h"

namespace velmor {

VELMOR_FIELDS(BattleRecordDigest, MyName, MyGuildName, MyIconId, MyLocaleCode, MyScore, EnemyName, EnemyGuildName,
              EnemyIconId, EnemyLocaleCode, EnemyScore, ReplayUrl);

// The record must hold the team of myUid and an opponent's. The sides are relative: the same
// battle gives swapped My and Enemy members for the other player.
BattleRecordDigest BattleRecordDigest::Of(const BattleRecord& record, int myUid, std::string replayUrl) {
  const PlayerTeamData& mine = TeamOf(record.TeamDatas, myUid);
  const PlayerTeamData& enemy = OpponentOf(record.TeamDatas, myUid);
  // The chat's text has every member, and a name that is not there as an empty one.
  return {.MyName = mine.Nickname.value_or(""),
          .MyGuildName = mine.GuildName.value_or(""),
          .MyIconId = mine.PlayerIconId,
          .MyLocaleCode = std::string(GuildLocaleCodeHelper::ToLocaleName(mine.LocaleCode)),
          .EnemyName = enemy.Nickname.value_or(""),
          .EnemyGuildName = enemy.GuildName.value_or(""),
          .EnemyIconId = enemy.PlayerIconId,
          .EnemyLocaleCode = std::string(GuildLocaleCodeHelper::ToLocaleName(enemy.LocaleCode)),
          .ReplayUrl = std::move(replayUrl)};
}

std::optional<BattleRecordDigest> BattleRecordDigest::Parse(std::string_view message) {
  try {
    return JsonHelper::DeserializeObject<BattleRecordDigest>(message);
  } catch (const SerializationError&) {
    // A text that is not a valid digest gives no value instead of an exception, so callers have to
    // check the result.
    return std::nullopt;
  }
}

std::string BattleRecordDigest::ToText() const {
  return JsonHelper::SerializeObject(*this, JsonFormat::Compact, {.WriteDefaults = true});
}

}  // namespace velmor
