// Knows what is new to the player and what can be acted on, and tells the screens when a badge must be drawn again. It
// counts from the user, the guild and the festivals, and remembers in the preferences, per user, what has been seen.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "core/events/signal.h"
#include "core/service.h"
#include "data/rows/rune.h"
#include "data/user_team.h"
#include "net/session/badge_sink.h"
#include "ui/badges/badge_storage.h"

namespace velmor {

class BadgeContext : public BadgeSink {
 public:
  Signal<> OnRefreshBadgeOnCardCountUis, OnRefreshBadgeOnCampaignCountUis, OnRefreshBadgeOnPlayerIconUis;
  Signal<> OnRefreshBadgeOnDeckMenu, OnRefreshBadgeOnSocialMenu, OnRefreshBadgeOnShopMenu;
  Signal<> OnRefreshBadgeOnOptionButton, OnRefreshBadgeOnMailButton, OnRefreshBadgeOnAchievementButton;
  Signal<> OnRefreshBadgeOnNewsButton;

  // Loads what is stored for the current user and counts everything again.
  void UpdateInfoOnLogin();
  void InitFromPayerPref();
  void UpdateInfoOnDynDataReady();

  void AddNewCardId(CardType type, int cardId) override;
  void RemoveNewCardId(CardType type, int cardId);
  bool IsNewCard(CardType type, int cardId) const { return NewCards(type).Contains(cardId); }
  int GetNewCardCountGroupByCardType(CardType type) const { return static_cast<int>(NewCards(type).Ids().size()); }
  int GetAllNewCardCount() const;
  int GetNewSpellCardCountGroupBySummoner(int summonerCardId, bool excludeCommonSummoner) const;
  int GetNewRuneCardCountGroupByRuneType(RuneType type) const;
  void RefreshBadgeForNewCards(CardType type) const;

  bool IsNeedShowUnlockAnimation(int cardId) const { return !_shownUnlockAnimations.Contains(cardId); }
  void AddAlreadyShowUnlockAnimationCardId(int cardId) { _shownUnlockAnimations.Add(cardId); }

  static int GetUpgradableCardCountGroupByCardType(CardType type);
  static int GetAllUpgradableCardCount();
  static int GetUpgradableCardCountInUserTeamGroupByCardType(const UserTeam& team, CardType type);
  static int GetUpgradableCardCountInUserTeam(const UserTeam& team);
  void OnCardUpgrade() const { OnRefreshBadgeOnCardCountUis(); }

  // The stages that can be played and have not been cleared.
  void UpdateUnlockedCampaignCount() override;
  int GetUnlockedCampaignCountGroupByCampaignGroup(int groupId) const;
  int GetAllUnlockedCampaignCount() const;

  void AddNewPlayerIconId(int iconId) override;
  void RemoveAllNewPlayerIconId();
  bool IsExistNewPlayerIcon() const { return !_newPlayerIconIds.Ids().empty(); }
  bool IsNewPlayerIcon(int iconId) const { return _newPlayerIconIds.Contains(iconId); }
  void RefreshBadgeForPlayerIconUis() const { OnRefreshBadgeOnPlayerIconUis(); }

  // A gift counts until it is taken, a letter until it has been seen.
  int NewMailCount() const { return _newMailCount; }
  void UpdateNewPostCount();
  void SetLastPostId(int lastPostId, bool save);
  void IncreasePostArrivalNoticeCount();
  void ResetPostArrivalNoticeCount() override;
  bool IsNewPostArrived() const { return _postArrivalNoticeCount > 0; }
  bool IsNewPost(int postId) const { return postId > _lastPostId; }

  int ClaimableAchievementCount() const { return _claimableAchievementCount; }
  void UpdateClaimableAchievementCount() override;

  int NewNewsCount() const { return _newNewsCount; }
  void UpdateNewNewsCount();
  void ResetNewNewsCount();

  // Each of the option menu's entries, and then the option button.
  void RefreshBadgeOnNewButton() const;
  void RefreshBadgeOnMailButton() const;
  void RefreshBadgeOnAchievementButton() const;
  bool IsShowMenuBadge() const { return _newNewsCount > 0 || _newMailCount > 0 || _claimableAchievementCount > 0; }

  int NewGuildRequestCount() const { return _newGuildRequestCount; }
  bool ShowNewBadgeOnGuildMenu() const { return _showNewBadgeOnGuildMenu; }
  // Leaves the count alone outside the main menu, and while the player is looking at the requests.
  void UpdateNewGuildRequestCount() override;
  void ResetNewGuildRequestCount() override;
  void SetNewBadgeOnGuildMenu(bool show) override;

  int NewSpecialProductCount() const { return _newSpecialProductCount; }
  bool ShowNewBadgeOnShopMenu() const { return _showNewBadgeOnShopMenu; }
  void UpdateNewSpecialProductCount() override;
  void ResetNewSpecialProductCount();
  void SetNewBadgeOnShopMenu(bool show) override;
  // 1 for an arena package that has not been looked at, or not for as long as one lasts.
  int GetNewArenaPackageCount() const;

 private:
  const StoredIds& NewCards(CardType type) const { return _newCardIds.at(static_cast<size_t>(type)); }
  StoredIds& NewCards(CardType type) { return _newCardIds.at(static_cast<size_t>(type)); }
  static std::optional<int> ArenaProductOnOffer();

  std::array<StoredIds, 4> _newCardIds{StoredIds("NewCardIds_Summoner_{0}"), StoredIds("NewCardIds_Champion_{0}"),
                                       StoredIds("NewCardIds_Spell_{0}"), StoredIds("NewCardIds_Rune_{0}")};
  StoredIds _shownUnlockAnimations{"AlreadyShowUnlock_{0}"};
  StoredIds _newPlayerIconIds{"NewPlayerIconIds_{0}"};
  std::map<int, int> _unlockedCampaignCountMap;

  int _lastPostId = 0;
  int _postArrivalNoticeCount = 0;
  int _newMailCount = 0;
  int _claimableAchievementCount = 0;
  int _newNewsCount = 0;
  int _newGuildRequestCount = 0;
  int _newSpecialProductCount = 0;
  int _lastArenaProductId = 0;
  bool _showNewBadgeOnGuildMenu = false;
  bool _showNewBadgeOnShopMenu = false;

  // Each is on the clock of the times that it is compared with: UTC for the first two, the service's for the others.
  DateTime _lastCheckedNewsTime;
  DateTime _lastCheckedSpecialProductTime;
  DateTime _lastCheckedGuildRequestTime;
  DateTime _lastCheckedArenaProductTime;

  Installed<BadgeSink> _installedSink{*this};
};

namespace G {
inline velmor::BadgeContext& BadgeContext() { return Installed<velmor::BadgeContext>::Get(); }
}  // namespace G

}  // namespace velmor
