/*
 * Fills one row of a player or guild ranking from a digest that may be missing. SetAsync keeps the
 * id for the tap, writes the texts at once and gathers the picture loads in the group it returns,
 * so that the caller can wait for them together. Without a digest a default one holding just the
 * id takes its place, and the parts that would show its empty values are hidden.
 */
#include "screens/rankings/ranking_slots.h"

#include "core/locale/nls.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "resources/constants.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"
#include "ui/display/rank_texts.h"

namespace velmor {
namespace {

// ShowRank builds a sprite name from each of these places, so a higher limit needs more
// Ranking_Icon pictures.
constexpr int kMedalledRanks = 3;

// The first three have medals, the others their ordinal.
AsyncHandle ShowRank(Image& icon, Label& text, int rank) {
  // Rank 2 loads "Ranking_Icon_02" and empties the text; rank 4 hides the icon, writes "4th" and
  // returns a finished handle, so the group has nothing to wait for.
  const bool hasMedal = rank >= 1 && rank <= kMedalledRanks;
  icon.SetActive(hasMedal);
  text.Text = hasMedal ? "" : RankExtension::ToOrdinal(rank);
  if (!hasMedal) return AsyncHandle().Complete();
  return LoadSpriteAsync(icon, ResourceCategoryType::IconCommon, Format("Ranking_Icon_{0:00}", rank));
}

AsyncHandle ShowFrame(Image& frame, bool isOwn) {
  return LoadSpriteAsync(frame, ResourceCategoryType::UiCommon, isOwn ? "List_Slot_Frame_03" : "List_Slot_Frame_01");
}

// A missing digest gives the text for unknown, but a digest without a name gives an empty one.
std::string NameOf(const std::optional<UserDigestData>& user) {
  return user ? user->Name.value_or("") : Nls::Str("알수없음");
}

}  // namespace

AsyncGroupHandle RankingUserSlot::SetAsync(int uid, int rank, const std::optional<UserDigestData>& userData) {
  _uid = uid;
  const UserDigestData user = userData.value_or(UserDigestData{.Uid = uid});
  const bool isOwn = uid == G::Uid();
  AsyncGroupHandle pictures;
  pictures.Add(ShowRank(*Accessor.RankingIcon, *Accessor.RankingText, rank));
  // The player's own icon comes from their live data, not from the digest.
  pictures.Add(isOwn ? LoadPlayerIconAsync(*Accessor.Icon, G::Uc().User->PlayerIconId)
                     : LoadOtherPlayerIconAsync(*Accessor.Icon, user.PlayerIconId, user.FacebookUserId));
  pictures.Add(LoadFlagAsync(*Accessor.Flag, user.LocaleCode));
  Accessor.Name->Text = NameOf(userData);
  // An id below 1 means no guild, so the cache is not asked.
  const auto guild = user.GuildId >= 1 ? G::GuildDigestCache().Get(user.GuildId) : std::nullopt;
  Accessor.GuildName->Text = guild ? guild->Name.value_or("") : "";
  Accessor.Rating->SetActive(userData.has_value());
  pictures.Add(LoadTierIconAsync(*Accessor.Rating_Icon, user.TierLevel));
  Accessor.Rating_Text->Text = std::to_string(user.TierRating);
  pictures.Add(ShowFrame(*Accessor.Frame, isOwn));
  return pictures;
}

void RankingUserSlot::OnSlotClicked() { G::UiManager().ShowPopup("ProfileDialog", ProfileDialogArgument{.Uid = _uid}); }

AsyncGroupHandle RankingGuildSlot::SetAsync(int guildId, int rank, const std::optional<GuildDigestData>& guildData) {
  _guildId = guildId;
  const GuildDigestData guild = guildData.value_or(GuildDigestData{.GuildId = guildId});
  AsyncGroupHandle pictures;
  pictures.Add(ShowRank(*Accessor.RankingIcon, *Accessor.RankingText, rank));
  Accessor.Name->Text = guildData ? guild.Name.value_or("") : Nls::Str("알수없음");
  Accessor.LeaderName->Text = guildData ? NameOf(G::UserDigestCache().Get(guild.LeaderUid)) : "";
  pictures.Add(LoadGuildIconAsync(*Accessor.Icon, guildData ? std::optional(guild.IconIndex) : std::nullopt));
  pictures.Add(LoadFlagAsync(*Accessor.Flag, static_cast<LocaleCode>(guild.Locale)));
  Accessor.MemberCount->SetActive(guildData.has_value());
  Accessor.MemberCount_ValueText->Text = std::to_string(guild.MemberCount);
  Accessor.MemberCount_MaxText->Text = Format("/{0}", GameRule::Data().GuildMemberCountMax);
  Accessor.Rating->SetActive(guildData.has_value());
  Accessor.Rating_Text->Text = std::to_string(guild.Rating);
  // Without the test for a positive id, a row with id 0 would be framed as own for a player whose
  // GuildId is 0.
  pictures.Add(ShowFrame(*Accessor.Frame, guildId > 0 && guildId == G::Uc().User->GuildId));
  return pictures;
}

void RankingGuildSlot::OnSlotClicked() {
  if (_guildId > 0) UiDialogHelper::ShowGuildDetailDialog(_guildId);
}

}  // namespace velmor
