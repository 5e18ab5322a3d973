// How the goods bar shows a gain: the amount floats up from the reward, icons fly from there to the counter, and the
// counter climbs as they land.
#include <algorithm>

#include "core/guard.h"
#include "core/math/random.h"
#include "core/text/format.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "model/player_state.h"
#include "resources/constants.h"
#include "resources/resource_manager.h"
#include "ui/widgets/bars/stat_bar.h"
#include "ui/widgets/bars/user_levels.h"

namespace velmor {
namespace {

// An icon lingers and then flies, so the first one lands just as the count begins.
constexpr float kLingerSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsPerIcon = 0.1f;
constexpr float kSecondsPerLevel = 0.5f;
constexpr float kPulseSeconds = 0.05f;
constexpr float kPulseScale = 1.1f;
constexpr float kRestSeconds = 0.2f;
constexpr int kScatterX = 80;
constexpr int kScatterY = 40;
constexpr float kTextRise = 20;
constexpr float kTextSeconds = 1;
constexpr float kLevelPanelY = 13;
constexpr float kLevelPanelSeconds = 0.3f;

int IconCount(int amount) { return std::clamp(amount / 100, 5, 10); }

Vec3 Scatter(Vec3 position) {
  const int x = RandomUtility::GetRandomInt(-kScatterX, kScatterX);
  return position + Vec3(x, RandomUtility::GetRandomInt(-kScatterY, kScatterY), 0);
}

ValueTask<ObjectTemplatePtr> LoadIcon(const char* iconTemplate) {
  return G::ResourceManager().ProcessLoad<ObjectTemplate>(ResourceCategoryType::EffectUiCommon, iconTemplate);
}

}  // namespace

StatBar::Gain StatBar::GainOf(GoodsType type) const {
  namespace Sound = Constant::Sound;
  const StatBarAccessor& ui = Accessor;
  switch (type) {
    case GoodsType::Gold:
      return {"ui_coin", "gainGold", Sound::GainGold, &ui.Gold_Icon->GetNode(), &ui.Gold->GetNode()};
    case GoodsType::Gem:
      return {"ui_gem", "gainGem", Sound::GainGem, &ui.Gem_Icon->GetNode(), &ui.Gem->GetNode()};
    case GoodsType::Dust:
      return {"ui_dust", "gainDust", Sound::GainDust, &ui.Dust_Icon->GetNode(), &ui.Dust->GetNode()};
    default:
      return {"ui_exp", "gainExp", Sound::GainExp, &ui.Level_ExpText->GetNode(), &ui.Level_Progress->GetNode()};
  }
}

void StatBar::ShowGoodsAnimation(GoodsType type, int amount, Vec3 position, float gainGoodsAmountOffsetX,
                                 bool showAmountText) {
  if (type != GoodsType::Gold && type != GoodsType::Gem && type != GoodsType::Dust) return;
  if (!IsActiveAndEnabled()) return;
  if (showAmountText) {
    ShowGainGoodsText(amount, position, G::Theme().GetColor(GainOf(type).ColorName), gainGoodsAmountOffsetX);
  }
  StartTask(ProcessShowGoodsAnimation(type, amount, position));
}

void StatBar::ShowExpAnimation(int amount, Vec3 position, float gainGoodsAmountOffsetX) {
  if (IsActiveAndEnabled()) StartTask(ProcessShowExpAnimation(amount, position, gainGoodsAmountOffsetX));
}

Task StatBar::ProcessShowGoodsAnimation(GoodsType type, int amount, Vec3 position) {
  Release(type, amount);
  const int to = AmountToShow(type);
  SetCountBack(type, to - amount);
  const Gain gain = GainOf(type);
  const ObjectTemplatePtr icon = (co_await LoadIcon(gain.IconTemplate)).value_or(nullptr);
  StartCount(type, to).Append(Count(type, to - amount, to, IconCount(amount) * kSecondsPerIcon));
  co_await ProcessFlyIcons(gain, icon, amount, position);
}

Task StatBar::ProcessShowExpAnimation(int amount, Vec3 position, float gainGoodsAmountOffsetX) {
  constexpr GoodsType kExp = GoodsType::Exp;
  ShowGainGoodsText(amount, position, G::Theme().GetColor(GainOf(kExp).ColorName), gainGoodsAmountOffsetX);
  // The panel stays where it was moved to, also when the move is stopped half-way.
  _tweens.RegisterTweener(Tweens::AnchoredMoveY(*Accessor.Level, kLevelPanelY, kLevelPanelSeconds).OnKill(this, [this] {
    Accessor.Level->SetAnchoredPosition({Accessor.Level->AnchoredPosition().x, kLevelPanelY});
  }));

  const int to = AmountOwned(kExp);
  int from = to - amount;
  SetCountBack(kExp, from);
  const Gain gain = GainOf(kExp);
  const ObjectTemplatePtr icon = (co_await LoadIcon(gain.IconTemplate)).value_or(nullptr);
  const Sequence count = StartCount(kExp, to);
  for (int level = LevelOfExp(from) + 1; level <= LevelOfExp(to); ++level) {
    count.Append(Count(kExp, from, RequiredExpOfLevel(level), kSecondsPerLevel));
    from = RequiredExpOfLevel(level);
  }
  count.Append(Count(kExp, from, to, kSecondsPerLevel));
  co_await ProcessFlyIcons(gain, icon, amount, position);
}

void StatBar::ShowGainGoodsText(int amount, Vec3 position, Color color, float offsetX) {
  Node& node = Accessor.GainGoodsTextTemplate->Clone(&GetNode());
  auto& label = node.Require<Label>();
  label.Text = Format("+{0}", amount);
  label.Color = color;
  node.SetActive(true);
  node.SetPosition(position + Vec3(offsetX, 0, 0));
  Tweens::LocalMoveY(node, node.LocalPosition().y + kTextRise, kTextSeconds).SetEase(Ease::OutCubic);
  // Also when a screen left at once cuts the fade short: a "+730" must not stay on the bar.
  Tweens::Fade(label, 0, kTextSeconds).SetEase(Ease::InCubic).OnKill(&node, &Node::Destroy);
}

// Stops the count that is running, which shows where it was going, and shows the amount before the gain.
void StatBar::SetCountBack(GoodsType type, int from) {
  G::Audio().Play(GainOf(type).Sound);
  GetNode().SetAsLastSibling();
  _tweens.RemoveSequence(_valueChangeSequenceMap[type]);
  ShowCount(type, from);
}

// Gives the sequence, in place of any earlier one, to which the caller adds the counting.
Sequence StatBar::StartCount(GoodsType type, int to) {
  Sequence& current = _valueChangeSequenceMap[type];
  _tweens.RemoveSequence(current);
  const Sequence count = Tweens::Sequence(this).AppendInterval(kLingerSeconds + kFlightSeconds);
  // However the count ends, even stopped half-way by a whole screen left at once, the counter ends at the amount: the
  // player may have spent some of it meanwhile.
  count.OnKill(this, [this, type, to] {
    // Nobody is signed in any more: the count ends where it was going.
    if (!G::HasUc()) return ShowCount(type, to);
    if (type != GoodsType::Exp) return ShowCount(type, AmountToShow(type));
    if (_showsGainsAtOnce) return RefreshCurrentGoods(type);
    ShowCount(type, to);
  });
  current = _tweens.RegisterSequence(count);
  return count;
}

// In whole numbers, since a float cannot hold a large purse exactly.
Tween StatBar::Count(GoodsType type, int from, int to, float seconds) {
  return Tweens::Number(*this, 0, 1, seconds, [=, this](float progress) {
    ShowCount(type, from + static_cast<int>(static_cast<double>(progress) * (to - from)));
  });
}

// Without its icon, the gain only counts.
Task StatBar::ProcessFlyIcons(Gain gain, ObjectTemplatePtr loaded, int amount, Vec3 position) {
  if (!loaded) co_return;

  const Ref<Node> flock = &Node::Create("FlyingIcons", &GetNode());
  Tween lastFlight;
  {
    const ScopeExit removeIcons([flock] {
      if (flock) flock->Destroy();
    });
    for (int i = 0; i < IconCount(amount); ++i) {
      Node& icon = loaded->Instantiate(flock.Get());
      icon.SetPosition(Scatter(position));
      lastFlight = Fly(icon, gain);
      co_await WaitForSeconds{RandomUtility::GetRandomFloat() * kSecondsPerIcon};
    }
    co_await lastFlight;
  }
  co_await WaitForSeconds{kRestSeconds};
}

Tween StatBar::Fly(Node& icon, const Gain& gain) {
  return Tweens::Sequence(&icon)
      .AppendInterval(kLingerSeconds)
      .Append(Tweens::Move(icon, gain.FlyTarget->Position(), kFlightSeconds).SetEase(Ease::InCubic))
      .Append(Tweens::Scale(*gain.PulseTarget, kPulseScale, kPulseSeconds))
      .OnKill([pulsed = gain.PulseTarget] {
        if (pulsed) pulsed->SetLocalScale(1);
      });
}

}  // namespace velmor
