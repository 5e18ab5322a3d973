// The names of the game's analytics events, and the form of their parameters.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/records/enum_table.h"

namespace velmor {

VELMOR_ENUM(CustomEventName, int, None, Installation, EndGrantingPermissions, StartLogin, EndLogin, StartLoginFB,
            EndLoginFB, StartLoginGoogle, EndLoginGoogle, EndRegister, StartConvert, EndDataLoading, EndAssetLoading,
            StartTutorial, EndTutorial, StartTutorialGame, StartMatching, EndMatching, StartMultiplay,
            UsingMultiDeckCard, UsingMultiDeckSpell, UsingMultiDeckRune, EndMultiplay, EndMultiCardUsage,
            EndMultiSpellUsage, EndMultiState, UsingSingleDeckCard, UsingSingleDeckSpell, UsingSingleDeckRune,
            EndSingleplay, EndSingleState, UpgradeCard, UpdateDeck, ChangeDeck, Purchase, TimeOnPage, GainGem, SpendGem,
            GainGold, SpendGold, GainDust, SpendDust, GainSummoner, GainChampion, GainSpell, GainRune, Ping, Fps,
            Device, TrainingPlayPatterns, CampaignPlayPatterns, PvpPlayPatterns, FunnelPvpCount, FunnelPlayTime,
            FunnelTierLevel, FunnelTierRating, FunnelCampaign);

// A value keeps its type; bytes and shorts travel as `int`, and an enum as its name.
struct AnalyticsParameter {
  using ValueType = std::variant<bool, int, float, double, std::string>;

  AnalyticsParameter(std::string_view name, ValueType value) : Name(name), Value(std::move(value)) {}
  template <std::same_as<std::string_view> Text>
  AnalyticsParameter(std::string_view name, Text text) : Name(name), Value(std::string(text)) {}
  template <TabledEnum E>
  AnalyticsParameter(std::string_view name, E value) : Name(name), Value(std::string(EnumName(value))) {}

  std::string Name;
  ValueType Value;

  bool operator==(const AnalyticsParameter&) const = default;
};

// In the order in which they are sent.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The device's model as events carry it: trimmed, and cut to 40 characters.
std::string AnalyticsDeviceModel();

}  // namespace velmor
