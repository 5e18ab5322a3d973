/*
 * Shows one reward of a chest in two phases. SetAsync stores the goods, writes the amount and the
 * tag, and builds the card view for the type, returning the loads for the caller to wait on. Later
 * the summary clears the tag and has the slot show its result from the same stored goods: the
 * marks of a new card, or the dust that a duplicate became.
 */
#include "screens/chests/chest_goods_slot.h"

#include "core/locale/nls.h"
#include "data/goods/goods_names.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/hierarchy.h"
#include "resources/resource_manager.h"
#include "ui/cards/simple_card_slots.h"
#include "ui/display/goods_display.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {
namespace {

constexpr float kCurtainAlpha = 0.8f;
constexpr float kCurtainSeconds = 0.2f;

bool IsCurrency(GoodsType type) { return type == GoodsType::Gold || type == GoodsType::Gem || type == GoodsType::Dust; }

template <class View, class What>
AsyncGroupHandle AddView(const char* name, Node& holder, What what) {
  // Stays empty when the template cannot be instantiated, and the slot is then left without a
  // view.
  AsyncGroupHandle loads;
  if (auto* view = G::ResourceManager().Instantiate<View>(ResourceCategoryType::UiTemplateCommon, name, &holder)) {
    loads.Add(view->SetAsync(what));
  }
  return loads;
}

}  // namespace

bool IsUnitCard(Goods goods) { return goods.Type == GoodsType::SummonerCard || goods.Type == GoodsType::ChampionCard; }

bool IsSpellOrRune(Goods goods) { return goods.Type == GoodsType::SpellCard || goods.Type == GoodsType::Rune; }

bool ChestGoodsSlot::HasCardView(GoodsType type) {
  return IsCurrency(type) || GoodsExtensions::IsCardType({type}) || type == GoodsType::PlayerIcon;
}

AsyncGroupHandle ChestGoodsSlot::SetAsync(velmor::Goods goods, bool isNew) {
  _goods = goods;
  _isNew = isNew;
  // A currency shows its value, a unit card its copies from ValueExtra, and anything else counts
  // as one: 300 gold reads "300", five copies of a champion "x5", a rune "x1".
  AmountText->Text =
      IsCurrency(goods.Type) ? Format("{0}", goods.Value) : Format("x{0}", IsUnitCard(goods) ? goods.ValueExtra : 1);
  TagText->Text = isNew ? Nls::Str("새로운 카드!") : IsSpellOrRune(goods) ? Nls::Str("중복 카드!") : "";
  // Removes the view of an earlier call, which would otherwise stay beside the new one.
  DestroyChildAll(*CardSlot);
  return BuildCardView();
}

AsyncGroupHandle ChestGoodsSlot::BuildCardView() const {
  switch (_goods.Type) {
    case GoodsType::SummonerCard:
      return AddView<SimpleSummonerCardSlot>("SimpleSummonerCardSlot", *CardSlot, _goods.Value);
    case GoodsType::ChampionCard:
      return AddView<SimpleChampionCardSlot>("SimpleChampionCardSlot", *CardSlot, _goods.Value);
    case GoodsType::SpellCard:
      return AddView<SimpleSpellCardSlot>("SimpleSpellCardSlot", *CardSlot, _goods.Value);
    case GoodsType::Rune:
      return AddView<SimpleRuneCardSlot>("SimpleRuneCardSlot", *CardSlot, _goods.Value);
    case GoodsType::PlayerIcon:
      return AddView<SimplePlayerIconCardSlot>("SimplePlayerIconCardSlot", *CardSlot, _goods.Value);
    default:
      return AddView<GoodsCardSlot>("GoodsCardSlot", *CardSlot, _goods);
  }
}

void ChestGoodsSlot::OnPrepareShowResult() const { TagText->Text.clear(); }

// A unit card that the player had before has no result, as its copies just pile up.
bool ChestGoodsSlot::HasResult() const { return _isNew || IsSpellOrRune(_goods); }

// Call it only where HasResult is true: whatever is not new is treated as a duplicate here.
void ChestGoodsSlot::OnShowResult() const {
  if (_isNew) {
    NewCardEffect->SetActive(true);
    NewTag->SetActive(true);
    return;
  }
  const int dust = GoodsExtensions::GetDustOnGrind(_goods);
  DuplicateText->SetActive(true);
  Tweens::Fade(*Curtain, kCurtainAlpha, kCurtainSeconds);
  Dust->SetActive(true);
  DustText->Text = Format("+{0}", dust);
  if (StatBar* bar = G::StatBar()) bar->ShowGoodsAnimation(GoodsType::Dust, dust, GetNode().Position(), 0, false);
}

}  // namespace velmor
