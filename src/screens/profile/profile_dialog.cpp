/*
 * Fills a profile from either a made-up bot or the server's caches, then handles touches on the
 * icon and the guild. ProcessPrepareShow gets the digest, the main team and the guild in turn,
 * sets _isOwnProfile and _guildId, and only then calls the Init methods, which write the texts at
 * once and hand back their picture loads to be awaited together. The touch handlers later rely on
 * those fields and on _isGuildDetailAlreadyOpened, which InitGuildUis sets. The badge on the icon
 * follows BadgeContext while the dialog is enabled.
 */
#include "screens/profile/profile_dialog.h"

#include "battle_ui/replay/log/battle_log_deck_slot.h"
#include "core/locale/nls.h"
#include "data/rows/champion_card.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "net/requests/families/basic_task_processor.h"
#include "net/requests/families/guild_task_processor.h"
#include "resources/constants.h"
#include "ui/badges/badge_context.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {
namespace {

// Counts only the enabled rows, so a disabled card does not raise the total that the player is
// shown.
template <class Row>
int EnabledCount() {
  return static_cast<int>(std::ranges::count_if(Row::Table(), [](const Row& row) { return row.IsEnable; }));
}

std::string Collected(int count, int total) { return Format("{0}/{1}", count, total); }

// The server leaves the empty places out of the levels, though not always out of the ids: then the levels belong to
// the ids that are not empty, in their order.
std::vector<ChampionCardInfo> ChampionsOf(const UserMainTeamData& team) {
  // With ids {12, 0, 15} and levels {3, 5} the lists differ in size, so the level moves on only at
  // filled places: 12 gets 3 and 15 gets 5. With levels {3, 0, 5} the place itself is the index,
  // to the same result.
  const bool skipsEmpty = team.ChampionCardLevels.size() < team.ChampionCardIds.size();
  std::vector<ChampionCardInfo> champions;
  size_t level = 0;
  for (size_t i = 0; i < team.ChampionCardIds.size(); ++i) {
    const int id = team.ChampionCardIds[i];
    if (id < 1) {
      // An empty place still gets an entry, so that the champions after it keep their places in
      // the deck.
      champions.push_back({});
      continue;
    }
    const size_t index = skipsEmpty ? level++ : i;
    // An id without a level gets 0 instead of a read past the end.
    champions.push_back(
        {.TableId = id, .Level = index < team.ChampionCardLevels.size() ? team.ChampionCardLevels[index] : uint8_t{0}});
  }
  return champions;
}

// Goes on when the profile has closed, and closes it once the members are known.
Task ProcessOpenGuildDetail(int guildId, Ref<ProfileDialog> profile) {
  auto members = co_await GuildTaskProcessor::ProcessGetGuildMemberDigest(guildId);
  // Without an answer the profile stays open. When one comes the profile may already be gone,
  // hence the check of the Ref before hiding it.
  if (!members) co_return;
  if (profile) profile->Hide();
  UiDialogHelper::ShowGuildDetailDialog(guildId, std::move(*members));
}

}  // namespace

Task ProfileDialog::ProcessPrepareShow(std::any param) {
  const Argument argument = ArgumentOf<Argument>(param);
  // Cleared first, because a bot or a failed load does not set it, and OnGuildInfoButtonClicked
  // reads 0 as having no guild.
  _guildId = 0;
  std::optional<UserDigestData> digest;
  std::optional<UserMainTeamData> team;
  std::optional<GuildDigestData> guild;
  // Whatever the opener made up is shown as it is, online or not.
  const bool isBot = argument.BotUserDigestData && argument.BotTeamData;
  if (isBot) {
    digest = argument.BotUserDigestData;
    team = argument.BotTeamData;
  } else {
    // Ensure has to finish before Get reads the cache. Only a missing digest ends the showing; a
    // missing team is drawn as an empty UserMainTeamData.
    co_await G::UserDigestCache().Ensure(argument.Uid);
    digest = G::UserDigestCache().Get(argument.Uid);
    co_await G::UserMainTeamCache().Ensure(argument.Uid);
    team = G::UserMainTeamCache().Get(argument.Uid);
  }
  if (!digest) {
    G::UiManager().ShowSimpleMessageBox(Nls::Str("플레이어 정보를 불러올 수 없습니다."));
    co_return Hide();
  }
  // Offline the player's own id may be that of a bot.
  _isOwnProfile = !isBot && digest->Uid == G::Uid();
  if (!isBot) {
    _guildId = digest->GuildId;
    if (_guildId >= 1) {
      co_await G::GuildDigestCache().Ensure(_guildId);
      guild = G::GuildDigestCache().Get(_guildId);
    }
  }

  // InitAccountUis reads _isOwnProfile, so this has to follow its assignment above.
  AsyncGroupHandle pictures = InitAccountUis(*digest);
  pictures.Add(InitTierUis(*digest));
  pictures.Add(InitGuildUis(guild));
  InitStatsUis(*digest);
  pictures.Add(InitDeckSlots(team.value_or(UserMainTeamData{})));
  co_await pictures;
}

void ProfileDialog::OnEnable() {
  // Refreshes once by hand, since this dialog does not hear of changes made while it is disabled.
  RefreshBadgeOnPlayerIcon();
  G::BadgeContext().OnRefreshBadgeOnPlayerIconUis.Add(this, &ProfileDialog::RefreshBadgeOnPlayerIcon);
}

void ProfileDialog::OnDisable() { G::BadgeContext().OnRefreshBadgeOnPlayerIconUis.Remove(this); }

AsyncGroupHandle ProfileDialog::InitAccountUis(const UserDigestData& userDigest) {
  Accessor.Account_Name->Text = userDigest.Name.value_or("");
  Accessor.Account_Level->Text = Format("Lv.{0}", static_cast<int>(userDigest.Level));
  Accessor.Account_Tag->Text = userDigest.Tag.value_or("");
  AsyncGroupHandle pictures;
  Image& icon = *Accessor.Account_Icon;
  // Somebody else's icon is loaded with the Facebook id from their digest as well; the player's
  // own needs only the icon id.
  pictures.Add(_isOwnProfile ? LoadPlayerIconAsync(icon, userDigest.PlayerIconId)
                             : LoadOtherPlayerIconAsync(icon, userDigest.PlayerIconId, userDigest.FacebookUserId));
  pictures.Add(LoadFlagAsync(*Accessor.Account_Flag, userDigest.LocaleCode));
  return pictures;
}

AsyncGroupHandle ProfileDialog::InitTierUis(const UserDigestData& userDigest) {
  Accessor.Tier_Score->Text = std::to_string(userDigest.TierRating);
  Accessor.Tier_Name->Text = TierName(userDigest.TierLevel);
  AsyncGroupHandle pictures;
  pictures.Add(LoadTierIconAsync(*Accessor.Tier_Icon, userDigest.TierLevel));
  return pictures;
}

AsyncGroupHandle ProfileDialog::InitGuildUis(const std::optional<GuildDigestData>& guildDigest) {
  // Noted once, while the profile is prepared, and not looked up again on a touch. It stays false
  // without a guild, so the two messages in OnGuildInfoButtonClicked do not overlap.
  _isGuildDetailAlreadyOpened = guildDigest && G::UiManager().GetOpenedDialog("GuildDetailDialog").has_value();
  Accessor.Guild_Name->Text = guildDigest ? guildDigest->Name.value_or("") : Nls::Str("No Guild");
  AsyncGroupHandle pictures;
  pictures.Add(
      LoadGuildIconAsync(*Accessor.Guild_Icon, guildDigest ? std::optional(guildDigest->IconIndex) : std::nullopt));
  pictures.Add(Accessor.Guild_Button->SetReady(guildDigest && !_isGuildDetailAlreadyOpened));
  return pictures;
}

void ProfileDialog::InitStatsUis(const UserDigestData& userDigest) {
  Accessor.Wins_Value->Text = std::to_string(userDigest.Win);
  Accessor.HighestScore_Value->Text = std::to_string(userDigest.HighestTierRating);
  Accessor.Donations_Value->Text = std::to_string(userDigest.DonationCount);
  Accessor.Champions_Value->Text = Collected(userDigest.ChampionCount, EnabledCount<ChampionCard>());
  Accessor.Spells_Value->Text = Collected(userDigest.SpellCount, EnabledCount<SpellCard>());
  Accessor.Runes_Value->Text = Collected(userDigest.RuneCount, EnabledCount<Rune>());
}

AsyncGroupHandle ProfileDialog::InitDeckSlots(const UserMainTeamData& teamData) {
  // The summoner's id and level sit in single fields, while the champions' two lists have to be
  // matched by ChampionsOf first.
  return Accessor.Deck->SetAsync({.TableId = teamData.SummonerCardId, .Level = teamData.SummonerCardLevel},
                                 teamData.SpellCardIds, ChampionsOf(teamData));
}

void ProfileDialog::RefreshBadgeOnPlayerIcon() {
  Accessor.Account_Badge->SetRedSmallEmptyBadge();
  Accessor.Account_Badge->SetActive(G::BadgeContext().IsExistNewPlayerIcon());
}

void ProfileDialog::OnAccountIconButtonClicked() {
  if (!_isOwnProfile) return;
  G::UiManager()
      .ShowModal("SelectPlayerIconDialog", {}, Constant::Sound::PopupNormal)
      .Hidden(this, [this](const UiDialogHandle& chooser) {
        // The result holds an id only if the chooser closed through a choice; closing it in
        // another way changes nothing.
        if (const auto id = chooser.Result<int>()) StartTask(ProcessChangePlayerIcon(*id));
      });
}

Task ProfileDialog::ProcessChangePlayerIcon(int playerIconId) {
  // The picture changes only after the request has succeeded, so a refused one leaves the old icon
  // in place.
  if (!co_await BasicTaskProcessor::ProcessChangePlayerIconId(playerIconId)) co_return;
  co_await LoadPlayerIconAsync(*Accessor.Account_Icon, playerIconId);
}

void ProfileDialog::OnGuildInfoButtonClicked() {
  if (_guildId < 1) return G::UiManager().ShowSimpleMessageBox(Nls::Str("길드에 소속되지 않았습니다."));
  if (_isGuildDetailAlreadyOpened) {
    return G::UiManager().ShowSimpleMessageBox(Nls::Str("이미 길드 정보 가 열려 있습니다."));
  }
  // Started with the app's tasks rather than the dialog's own StartTask, because the task hides
  // this profile and then still has to open the guild's dialog.
  G::AppTasks().Start(ProcessOpenGuildDetail(_guildId, this));
}

}  // namespace velmor
