/*
 * Fills the small deck places for champions, spells and runes, either with a card or with an empty
 * look. The stored card id decides whether a picture is loaded anew and, for champions and spells,
 * whether the place may wobble. A champion place also remembers whether it shows the player's own
 * card, since only then does it follow the player's changes; spell and rune places change only
 * when they are set again.
 */
#include "ui/cards/deck_place_slots.h"

#include "core/events/event_system.h"
#include "core/text/format.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "ui/display/card_texts.h"
#include "ui/display/goods_display.h"
#include "ui/display/images.h"

namespace velmor {

// The number is the grade in two digits, so grade 2 loads Frame_Skillicon_02.
constexpr std::string_view kSpellFrame = "Frame_Skillicon_{0:00}";

AsyncGroupHandle ChampionCardSlotSmall::Set(int championCardId) { return SetOwnCard(championCardId, true); }

AsyncGroupHandle ChampionCardSlotSmall::SetOwnCard(int championCardId, bool completeAfterFadeIn) {
  _isOwnCard = true;
  // Braces evaluate from left to right, so ShowIcon has stored the new id before Refresh looks it
  // up.
  return {{ShowIcon(championCardId, completeAfterFadeIn), Refresh()}};
}

AsyncHandle ChampionCardSlotSmall::Refresh() {
  const UserChampionCard* owned = G::Uc().ChampionCards.TryGetValue(_cardId);
  // A card that the player lacks, or an empty place, is drawn from a default copy, so the code
  // below needs no null case.
  const UserChampionCard card = owned ? *owned : UserChampionCard{};
  CardCount->SetActive(_cardId >= 1);
  CardCount->Show(card.Count, card.NextLevel());
  return ShowLevel(card.Level);
}

AsyncGroupHandle ChampionCardSlotSmall::SetForBattleLogAsync(int championCardId, int level) {
  // Cleared so that a change to the player's own copy of this champion does not overwrite the
  // level given here.
  _isOwnCard = false;
  _cardId = championCardId;
  CardCount->SetActive(false);
  Frame->SetActive(championCardId >= 1);
  if (championCardId < 1) {
    ClearSprite(*Icon);
    Level->SetActive(false);
    return {};
  }
  const std::string icon = ChampionCard::Table()[championCardId].ResourceName();
  return {{LoadSpriteAsync(*Icon, ResourceCategoryType::IconUnit, icon), ShowLevel(level)}};
}

void ChampionCardSlotSmall::OnEnable() {
  G::EventSystem().RegisterListener<UserChampionCardChangeEvent>(
      this, [this](const UserChampionCardChangeEvent& event) {
        // The id is read when the event arrives, so a place given another champion needs no new
        // registration.
        if (_isOwnCard && event.ChampionCardsTracker.ChangeMap.contains(_cardId)) Refresh();
      });
}

void ChampionCardSlotSmall::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

AsyncHandle ChampionCardSlotSmall::ShowIcon(int championCardId, bool completeAfterFadeIn) {
  // Stores the new id and compares it with the previous one in one step; setting the same champion
  // again keeps the icon and does not repeat the fade.
  const bool isOther = std::exchange(_cardId, championCardId) != championCardId;
  if (_cardId < 1) {
    ClearSprite(*Icon);
    ClearSprite(*OldIcon);
  } else if (isOther) {
    return ReplacePicture(*Icon, *OldIcon, ResourceCategoryType::IconUnit,
                          ChampionCard::Table()[_cardId].ResourceName(), completeAfterFadeIn);
  }
  // Nothing to load for an empty place or an unchanged champion, so the handle is complete from
  // the start.
  return AsyncHandle().Complete();
}

AsyncHandle ChampionCardSlotSmall::ShowLevel(int level) {
  ShowLevelMark(*Level, level);
  return LoadFrame(*Frame, "Card_C_S_{0:00}", UserCard::GetGrade(level));
}

AsyncGroupHandle ChampionCardSlotInDeck::Set(int championCardId) {
  // An empty place has no row in the table, so it must not be looked up.
  Name->Text = championCardId < 1 ? "" : ChampionCard::Table()[championCardId].Name;
  return SetOwnCard(championCardId, false);
}

AsyncGroupHandle SpellSlot::SetAsync(int spellCardId, const SpellSlotLook& look) {
  if (spellCardId < 1) return ShowEmpty(look);
  // Only the id is compared, so a different look for the same spell has no effect until the place
  // has been emptied or given another spell.
  if (spellCardId == _cardId) return {};
  const SpellCard& card = SpellCard::Table()[spellCardId];
  _cardId = spellCardId;

  LockUis->SetActive(false);
  GetNode().Require<CustomButton>().SetEnabled(true);
  ManaCost->SetActive(!look.Simplify);
  ManaCost_Text->Text = std::to_string(card.ManaCost);
  DecoBg->SetActive(look.IsUltimate && look.ShowUltimateDecoBg);
  OwnerMark->SetActive(look.ShowOwnerMark);

  const ResourceCategoryType icons = GoodsExtensions::GetIconCategory(Goods::SpellCard(spellCardId));
  AsyncGroupHandle loads{{ReplacePicture(*Icon, *OldIcon, icons, card.ResourceName(), true)}};
  if (!look.IsUltimate) loads.Add(LoadFrame(*Frame, kSpellFrame, card.Grade));
  if (look.ShowOwnerMark) {
    // A common spell has no summoner of its own; a spell of summoner 3 loads SpellOwnerMark_3.
    const std::string mark =
        card.IsCommon() ? "SpellOwnerMark_Common" : Format("SpellOwnerMark_{0}", card.SummonerCardId);
    loads.Add(LoadSpriteAsync(*OwnerMark, ResourceCategoryType::UiCommon, mark));
  }
  return loads;
}

AsyncGroupHandle SpellSlot::ShowEmpty(const SpellSlotLook& look) {
  // Forgetting the id lets the same spell be set again later without being taken for unchanged.
  _cardId = 0;
  ClearSprite(*Icon);
  ClearSprite(*OldIcon);
  LockUis->SetActive(true);
  ManaCost->SetActive(false);
  OwnerMark->SetActive(false);
  if (look.IsUltimate) return {};
  return {{LoadFrame(*Frame, kSpellFrame, CardGradeType::Common)}};
}

AsyncGroupHandle RuneSlot::Set(int slotIndex, int runeId) {
  constexpr auto kFrames = ResourceCategoryType::UiMainSceneDeck;
  // `slotIndex` needs an entry in this list. If the entry is 10, a player at level 9 sees the lock
  // with Lv.10, and at level 10 the place opens.
  const int requiredLevel = GameRule::Data().RuneRequiredUserLevels.at(slotIndex);
  const bool isOpen = G::Uc().User->Level >= requiredLevel;
  const bool hasRune = isOpen && runeId >= 1;
  Lock->SetActive(!isOpen);
  Lock_Text->Text = Format("Lv.{0}", requiredLevel);
  Glow->SetActive(isOpen && !hasRune);
  Icon->SetActive(hasRune);
  // A locked place does not store the rune passed in, so RuneId stays empty for a place that has
  // never been open.
  if (isOpen) {
    _isOpen = true;
    _cardId = runeId;
  }
  // Without a rune, the frame follows the type of the place; with one, it follows the rune's
  // grade.
  if (!hasRune) return {{LoadFrame(*Frame, "RuneSlot_Frame_{0:00}", Rune::GetSlotRuneType(slotIndex), kFrames)}};

  const Rune& rune = Rune::Table()[runeId];
  return {{LoadSpriteAsync(*Icon, ResourceCategoryType::IconRune, rune.ResourceName()),
           LoadFrame(*Frame, "RuneSlot_Frame_G{0:00}", rune.Grade, kFrames)}};
}

}  // namespace velmor
