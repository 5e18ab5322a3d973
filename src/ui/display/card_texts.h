// The names, counts and colours of cards, the same on every screen.
#pragma once

#include <string>

#include "core/math/color.h"
#include "data/enums/battle.h"
#include "data/rows/champion_card.h"
#include "data/rows/summoner_card.h"
#include "model/user/user_cards.h"

namespace velmor {

class Label;

// The colour in which a grade's names and marks are written.
Color GetGradeColor(CardGradeType grade);

// "Pyra +2". Without an owned card there is no mark, and the colour is the lowest grade's.
std::string GetNameWithGrade(const std::string& name, const UserCard* userCard);
std::string GetGradeColorName(const std::string& name, const UserCard* userCard);

// Writes "+2" in the grade's colour, or hides the label at the first level.
void ShowLevelMark(Label& label, int level);

// The description of the active skill, or else of the passive one, with the figures of that level.
std::string GenerateSkillText(const ChampionCard& card, SkillActionType skillType, int cardLevel);
std::string GenerateSkillText(const SummonerCard& card, SkillActionType skillType, int cardLevel);

namespace VelmorUtility {

std::string MakeFoundCardCountString(int foundCount, int totalCount);
std::string MakeCardCountString(int count, int requiredCount, bool isMaxLevel);
std::string MakeBadgeCountString(int count);
Color GetNotEnoughCostColor(bool isEnough);

}  // namespace VelmorUtility
}  // namespace velmor
