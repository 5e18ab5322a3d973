/*
 * Fills the rows for guilds and members from their digests. Texts are written at once while the
 * pictures load on, and the returned group handle lets the caller wait for those pictures
 * together. A name that a digest lacks shows as empty text.
 */
#include "screens/guild/guild_rows.h"

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/enums/guild.h"
#include "data/rules/game_rule.h"
#include "model/player_state.h"
#include "screens/social/social_people.h"
#include "ui/display/emblems.h"
#include "ui/display/rank_texts.h"

namespace velmor {

// The grade arrives as a bare number, so it is checked against the enum before its text is looked
// up.
std::string GradeText(int16_t grade) {
  const auto value = static_cast<GuildMemberGrade>(grade);
  return Nls::Str(IsDefined(value) ? value : GuildMemberGrade::None);
}

AsyncGroupHandle GuildSlot::Set(const GuildDigestData& guild) {
  AsyncGroupHandle pictures;
  GuildMasterName->Text = CachedName(guild.LeaderUid);
  pictures.Add(LoadGuildIconAsync(*Icon, guild.IconIndex));
  Name->Text = guild.Name.value_or("");
  pictures.Add(LoadFlagAsync(*Locale, static_cast<LocaleCode>(guild.Locale)));
  MemberCount->Text = std::to_string(guild.MemberCount);
  MemberMaxCount->Text = Format("/ {0}", GameRule::Data().GuildMemberCountMax);
  Rating->Text = std::to_string(guild.Rating);
  return pictures;
}

AsyncGroupHandle GuildMemberSlot::SetAsync(const UserDigestData& memberDigest, int rank, int16_t grade,
                                           int weeklyDonationScore) {
  Uid = memberDigest.Uid;
  AsyncGroupHandle pictures;
  Name->Text = memberDigest.Name.value_or("");
  Rating->Text = std::to_string(memberDigest.TierRating);
  pictures.Add(LoadTierIconAsync(*TierIcon, memberDigest.TierLevel));
  Grade->Text = GradeText(grade);
  WeeklyDonation_Text->Text = std::to_string(weeklyDonationScore);
  // The extra background marks the viewer's own row in the list.
  MyBackground->SetActive(Uid == G::Uid());
  Rank->Text = RankExtension::ToOrdinal(rank);
  // A new row starts unselected.
  SetSlotGlow(false);
  return pictures;
}

}  // namespace velmor
