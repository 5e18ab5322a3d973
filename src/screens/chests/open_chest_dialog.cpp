/*
 * Plays the opening of a chest, reveals its rewards one by one and then shows them all together.
 * Preparation builds the chest model and a sorted list of slots. When the opening animation is
 * over the first card appears, and taps on the background lead through the rest until ShowNext
 * finds none left and turns to the summary. _stage decides what a tap or the escape button may do:
 * it goes from Opening through Revealing and Summary to Completed, and OnHide sets it back. The
 * slots change parents on the way, and OnHide destroys them.
 */
#include "screens/chests/open_chest_dialog.h"

#include <algorithm>

#include "core/events/event_system.h"
#include "core/log.h"
#include "core/text/format.h"
#include "data/rows/chest.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "engine/animation/animation.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/scene/hierarchy.h"
#include "model/player_state.h"
#include "resources/constants.h"
#include "resources/pre_loader.h"
#include "resources/resource_manager.h"
#include "screens/chests/chest_goods_slot.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {
namespace {

using enum ResourceCategoryType;

constexpr Logger kLog("OpenChestDialog");

// The opening clip darkens it from here.
constexpr float kFirstBackgroundAlpha = 0.1f;

constexpr int kMostInOneRow = 6;
constexpr float kTwoRowsScale = 0.8f;
// A single row grows, and spreads out, for each place that it leaves empty.
constexpr float kFullRowScale = 0.9f;
constexpr float kScalePerEmptyPlace = 0.1f;
constexpr float kFullRowSpacing = 25;
constexpr float kSpacingPerEmptyPlace = 15;

constexpr float kSummaryFirstScale = 0.2f;
constexpr float kSummaryGrowSeconds = 0.5f;
constexpr float kResultPauseSeconds = 0.2f;

// Other goods come after these.
constexpr GoodsType kRevealOrder[] = {GoodsType::Gold,         GoodsType::Gem,          GoodsType::Dust,
                                      GoodsType::SummonerCard, GoodsType::ChampionCard, GoodsType::SpellCard,
                                      GoodsType::Rune};

// The rank is a position in kRevealOrder, so earlier entries sort first; a type that is not listed
// gets the end position and sorts last.
auto RevealRank(const Ref<ChestGoodsSlot>& slot) { return std::ranges::find(kRevealOrder, slot->Goods().Type); }

// The account holds the rewards already, so a card is new when these copies are all that it has ever had.
bool IsNew(Goods goods, bool isGrinded) {
  // A spell or rune is new unless it was ground to dust; currencies and player icons never count
  // as new.
  if (!IsUnitCard(goods)) return IsSpellOrRune(goods) && !isGrinded;
  const UserCard* card = G::Uc().ChampionCards.TryGetValue(goods.Value);
  if (goods.Type == GoodsType::SummonerCard) card = G::Uc().SummonerCards.TryGetValue(goods.Value);
  // With three copies gained, a count of 3 at level 1 means new, while 5 means that two were there
  // before. A higher level shows earlier ownership whatever the count.
  return card && card->Level == 1 && card->Count == goods.ValueExtra;
}

// Only spells and runes have their grade looked up. A champion or summoner passes as Common, and
// so never gets the clip for valuable cards.
CardGradeType GradeOf(Goods goods) {
  if (goods.Type == GoodsType::SpellCard) return SpellCard::Table()[goods.Value].Grade;
  if (goods.Type == GoodsType::Rune) return Rune::Table()[goods.Value].Grade;
  return CardGradeType::Common;
}

std::string CardEffectName(const ChestGoodsSlot& slot) {
  const int grade = static_cast<int>(GradeOf(slot.Goods()));
  // Grade 3 gives "OpenChestCard_03" for a new card and "OpenChestCard_Exist_03" for one that is
  // not.
  return Format(slot.IsNew() ? "OpenChestCard_{0:00}" : "OpenChestCard_Exist_{0:00}", grade);
}

const char* CardClipName(const ChestGoodsSlot& slot) {
  if (!slot.IsNew()) return "OpenChestDialog_AppearCard_Exist";
  const bool isValuable = GradeOf(slot.Goods()) >= CardGradeType::Epic;
  return isValuable ? "OpenChestDialog_AppearCard_Valuable" : "OpenChestDialog_AppearCard";
}

void Attach(Node& parent, ChestGoodsSlot& slot, bool isShown) {
  slot.GetNode().SetParent(&parent, false);
  slot.SetActive(isShown);
}

}  // namespace

UiDialogHandle OpenChestDialog::Present(ChestOpenResult result) {
  return G::UiManager().ShowModal("OpenChestDialog", Argument{std::move(result)}, Constant::Sound::PopupNormal);
}

void OpenChestDialog::OnEscapeButtonClick() {
  // Counts on the order of the stages: escape does nothing until the summary has been reached.
  if (_stage >= Stage::Summary) Hide();
}

void OpenChestDialog::OnEnable() {
  G::EventSystem().RegisterListener<TutorialShowOpenChestTextEvent>(this, &OpenChestDialog::OnShowOpenChestText);
  G::EventSystem().RegisterListener<TutorialHideOpenChestTextEvent>(
      this, [](const TutorialHideOpenChestTextEvent&) { TutorialHelper::HideOpenChestGuideText(); });
}

void OpenChestDialog::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

Task OpenChestDialog::ProcessPrepareShow(std::any param) {
  const ChestOpenResult& result = ArgumentOf<Argument>(param).ChestOpenResult;
  _stage = Stage::Opening;
  // OnHide does not reset this index, so each showing has to start it again.
  _nextGoodsSlotIndex = 0;
  Accessor.CloseButton->SetActive(false);
  Accessor.TapHint->SetActive(false);

  const int rarity = static_cast<int>(Chest::Table()[result.ChestId].Rarity);
  _chestModel = G::ResourceManager().Instantiate<velmor::Animation>(UiModelChest, Format("chest_{0:00}", rarity),
                                                                    Accessor.Chest.Get());
  // The slots must exist before the loop below, which reads their goods to choose the effects.
  AsyncGroupHandle loads = BuildChestGoodsSlots(result);
  // The effects of the spells and runes, which go by grade; the rest share the plainest one.
  for (const auto& slot : _goodsSlots) {
    if (IsSpellOrRune(slot->Goods())) {
      // ShowNextCard asks for its effect through the same CardEffectName, so what is loaded here
      // is what it will use.
      loads.Add(G::PreLoader().PreloadAsync<ObjectTemplate>(EffectUiCommon, CardEffectName(*slot)));
    }
  }
  co_await loads;
}

void OpenChestDialog::OnShow(const std::any&) {
  Background->SetAlpha(kFirstBackgroundAlpha);
  Accessor.Chest->SetActive(true);
  PlayOnChest("Open");
  Animation->Play("OpenChestDialog_OpenChest");
  G::Audio().Play(Constant::Sound::ChestOpen);
}

void OpenChestDialog::OnHide() {
  if (StatBar* bar = G::StatBar()) bar->RefreshCurrentGoods();
  // Closed early, the summary shows nothing more.
  _stage = Stage::Opening;
  // Killing the sequence runs CompleteSummary, which returns at once because the stage is no
  // longer Summary. Were the stage changed afterwards, the remaining marks would be shown on slots
  // about to be destroyed.
  _summary.Kill();
  _resultSlots.clear();
  ClearCardEffect();
  DestroyChildAll(*Accessor.Chest);
  // Each slot is destroyed by itself, since it may be under CurrentSlot, GoodsSlots or one of the
  // lines, depending on how far the reveal got. The list is emptied first, so it never holds
  // destroyed slots.
  for (const auto& slot : std::exchange(_goodsSlots, {})) {
    if (slot) slot->GetNode().Destroy();
  }
  Accessor.GoodsSlots->SetActive(false);
  Accessor.OpenChestEffect->SetActive(false);
  UiDialogHelper::ShowMainSceneDialogs();
}

AsyncGroupHandle OpenChestDialog::BuildChestGoodsSlots(const ChestOpenResult& result) {
  AsyncGroupHandle loads;
  const auto add = [&](Goods goods, bool isGrinded) {
    // Goods without a card view get no slot, so the list can be shorter than the rewards, or even
    // empty.
    if (!ChestGoodsSlot::HasCardView(goods.Type)) return;
    Node& node = Accessor.ChestGoodsSlotTemplate->Clone(Accessor.GoodsSlots.Get());
    node.Name = "GoodsSlot";
    loads.Add(_goodsSlots.emplace_back(&node.Require<ChestGoodsSlot>())->SetAsync(goods, IsNew(goods, isGrinded)));
  };
  for (const Goods goods : result.Rewards) add(goods, false);
  for (const Goods goods : result.GrindedRewards) add(goods, true);
  // Sorted after all slots have their goods, which the rank reads. Being stable, it keeps goods of
  // one type in the order they were added, with the ground ones last.
  std::ranges::stable_sort(_goodsSlots, {}, RevealRank);
  return loads;
}

// Gives the first slot of the type in reveal order, or null when the chest held none.
Node* OpenChestDialog::FindSlot(GoodsType type) const {
  const auto slot = std::ranges::find(_goodsSlots, type, [](const auto& each) { return each->Goods().Type; });
  return slot == _goodsSlots.end() ? nullptr : &(*slot)->GetNode();
}

void OpenChestDialog::OnShowOpenChestText(const TutorialShowOpenChestTextEvent& event) {
  if (const Node* slot = FindSlot(event.GoodsType)) {
    return TutorialHelper::ShowOpenChestGuideText(*slot, event.TextId, event.Offset);
  }
  kLog.GameErrorFormat(__func__, "Tutorial terminated because specific card is not exist.", "GoodsType={0}",
                       EnumName(event.GoodsType));
  // Without the card there is nothing for the guide text to point at, so the lesson is ended.
  TutorialHelper::TerminateTutorial();
}

void OpenChestDialog::OnChestAnimationCompleted() {
  _stage = Stage::Revealing;
  Accessor.TapHint->SetActive(true);
  // The first card needs no tap. With no slots at all, this goes straight to the summary.
  ShowNext();
}

void OpenChestDialog::OnBackgroundClick() {
  if (_stage != Stage::Revealing) return;
  if (!Animation->IsPlaying()) return ShowNext();
  // A tap during a clip only jumps to its end and silences its sound; the next tap brings the next
  // card.
  Animation->SetNormalizedTime(1);
  if (_audioObject) _audioObject->Stop();
}

void OpenChestDialog::ShowNext() {
  ClearCardEffect();
  if (_nextGoodsSlotIndex < _goodsSlots.size()) {
    ShowNextCard();
  } else {
    ShowAllCards();
  }
}

void OpenChestDialog::ShowNextCard() {
  // The card shown before goes back under GoodsSlots, hidden until the summary. The last card is
  // not moved here but by ArrangeSummary.
  if (_nextGoodsSlotIndex > 0) Attach(*Accessor.GoodsSlots, *_goodsSlots[_nextGoodsSlotIndex - 1], false);
  // From here on the index is one past the card on show, which is why the line above subtracts
  // one.
  ChestGoodsSlot& slot = *_goodsSlots[_nextGoodsSlotIndex++];
  Attach(*Accessor.CurrentSlot, slot, true);

  _currentCardEffect = G::ResourceManager().Instantiate(EffectUiCommon, CardEffectName(slot), Contents.Get());
  if (_currentCardEffect) {
    _currentCardEffect->Name = "OpenChestCard";
    _currentCardEffect->SetAsFirstSibling();
  }
  PlayOnChest("Click");
  Animation->Play(CardClipName(slot));
  _audioObject = G::Audio().Play(slot.IsNew() ? Constant::Sound::GainNewCard : Constant::Sound::GainCard);
}

void OpenChestDialog::PlayOnChest(std::string_view clip) const {
  // The opening goes on without a chest model when none could be instantiated.
  if (!_chestModel) return;
  _chestModel->Stop();
  _chestModel->Play(clip);
}

void OpenChestDialog::ClearCardEffect() {
  if (const Ref<Node> effect = std::exchange(_currentCardEffect, nullptr)) effect->Destroy();
}

void OpenChestDialog::ShowAllCards() {
  _stage = Stage::Summary;
  G::Audio().Play(Constant::Sound::GainChestCard);
  // Places the slots before their parent becomes active, so they appear already in their lines.
  ArrangeSummary();
  Accessor.GoodsSlots->SetActive(true);
  Accessor.Chest->SetActive(false);
  Accessor.TapHint->SetActive(false);
  Accessor.CloseButton->SetActive(true);

  Accessor.GoodsSlots->SetLocalScale(kSummaryFirstScale);
  const Sequence summary = Tweens::Sequence(this);
  // Grows from 0.2 to full size in half a second, going slightly beyond it before settling.
  summary.Append(Tweens::Scale(*Accessor.GoodsSlots, 1, kSummaryGrowSeconds).SetEase(Ease::OutBack));
  _resultSlots.clear();
  _nextResultIndex = 0;
  for (const auto& slot : _goodsSlots) {
    slot->OnPrepareShowResult();
    if (!slot->HasResult()) continue;
    _resultSlots.push_back(slot);
    // One callback is added for each entry in _resultSlots. With three results the marks come at
    // 0.5, 0.7 and 0.9 seconds, and the sequence ends at 1.1.
    summary.AppendCallback(this, &OpenChestDialog::ShowNextResult).AppendInterval(kResultPauseSeconds);
  }
  _summary = summary.OnKill(this, &OpenChestDialog::CompleteSummary);
}

// A slot that is gone meanwhile is passed over.
void OpenChestDialog::ShowNextResult() {
  if (_nextResultIndex >= _resultSlots.size()) return;
  // The index moves on even when the slot is gone, so the loop in CompleteSummary is sure to end.
  if (const Ref<ChestGoodsSlot>& slot = _resultSlots[_nextResultIndex++]) slot->OnShowResult();
}

// However the summary ends, cut short by a whole screen left at once as well, it ends whole: every mark shown, and the
// lesson that waits for its end goes on.
void OpenChestDialog::CompleteSummary() {
  if (_stage != Stage::Summary) return;
  // Cut short while growing, the slots would otherwise stay at a size in between.
  Accessor.GoodsSlots->SetLocalScale(1);
  while (_nextResultIndex < _resultSlots.size()) ShowNextResult();
  _stage = Stage::Completed;
}

void OpenChestDialog::ArrangeSummary() const {
  // Negative as soon as there are more than six goods, and that selects the two lines.
  const int emptyPlaces = kMostInOneRow - static_cast<int>(_goodsSlots.size());
  if (emptyPlaces < 0) {
    Node* const lines[] = {Accessor.GoodsSlots_Line01.Get(), Accessor.GoodsSlots_Line02.Get()};
    // The goods alternate between the lines: of seven, the first, third, fifth and seventh go to
    // the upper array entry and the other three to the second.
    for (size_t i = 0; i < _goodsSlots.size(); ++i) Attach(*lines[i % 2], *_goodsSlots[i], true);
    for (Node* line : lines) line->SetLocalScale(kTwoRowsScale);
    return;
  }
  Row& line = *Accessor.GoodsSlots_MiddleLine;
  // Four goods leave two places empty, so the spacing is 25 + 2 * 15 = 55 and the scale 0.9 + 2 *
  // 0.1 = 1.1; six goods keep 25 and 0.9.
  line.Spacing = kFullRowSpacing + emptyPlaces * kSpacingPerEmptyPlace;
  line.GetNode().SetLocalScale(kFullRowScale + emptyPlaces * kScalePerEmptyPlace);
  for (const auto& slot : _goodsSlots) Attach(line.GetNode(), *slot, true);
}

}  // namespace velmor
