/*
 * Replaces the tags in braces in a card's text with values worked out from its skills. The two
 * general functions differ only in where the caster's statuses come from: each wraps its source in
 * a callback for `Expand`, which walks the text from left to right. `ExpandTag` splits one tag
 * into code, index and skill key, and `GetTagValue` words the result. The spell overloads end in
 * the same two functions.
 */
#include "battle/skills/texts/skill_text.h"

#include "battle/simulation/units/unit_object.h"
#include "battle/skills/spell_cards.h"
#include "battle/skills/status/status_system.h"
#include "battle/skills/texts/skill_text_values.h"
#include "core/log.h"
#include "core/text/strings.h"
#include "core/text/utf.h"
#include "data/rows/summoner_card.h"

namespace velmor::SkillTextHelper {
namespace {

constexpr Logger kLog("SkillTextHelper");

// How much of the text the message about an unclosed tag quotes.
constexpr int kQuotedCharacters = 10;

std::optional<std::string> ExpandTag(std::string_view logTag, std::string_view tagText, const SkillMap& skills,
                                     const SkillTextPieces& pieces) {
  const auto fail = [&](std::string_view problem) {
    kLog.GameErrorFormat("GenerateSkillText", "Invalid Skill Text", "{}-{}: ({})", logTag, tagText, problem);
    return std::nullopt;
  };
  if (tagText.empty()) return fail("codeString is empty");

  const std::vector<std::string_view> parts = Split(tagText, ':');
  // A part that is absent or not a number takes the fallback, so `Damage:2` means index 2 of the
  // skill under key 0.
  const auto number = [&](size_t part, int fallback) {
    return part < parts.size() ? ParseNumber<int>(Trim(parts[part])).value_or(fallback) : fallback;
  };
  const auto code = ParseEnum<SkillTextCode>(parts[0]);
  // The code must be spelled exactly as the enum has it. Unlike the two numbers it is not trimmed,
  // so a space before the colon is refused.
  if (!code || !IsDefined(*code) || EnumName(*code) != parts[0]) return fail("wrong Code");
  const auto skill = skills.find(number(2, 0));
  if (skill == skills.end() || !skill->second) return fail("wrong skill index");
  return GetTagValue({*code, number(1, 1), tagText}, *skill->second, pieces);
}

std::string Expand(std::string_view logTag, std::string_view text, const SkillMap& skills,
                   SkillTextPieces::StatusSource status) {
  if (text.empty()) return "Skill Description is null or empty!";
  const SkillTextPieces pieces(std::move(status));

  std::string expanded;
  // `text` holds what is still to be read: for `Deals {Damage} now`, `Deals ` and the value move
  // to `expanded` and ` now` remains.
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == text.npos) {
      kLog.GameErrorFormat("GenerateSkillText", "Invalid Skill Text", "{}: (can not found codeEndTag '}}' near by {})",
                           logTag, Utf16Prefix(text.substr(open), kQuotedCharacters));
      break;
    }
    const std::optional<std::string> value = ExpandTag(logTag, text.substr(open + 1, close - open - 1), skills, pieces);
    // Nothing has been cut from `text` for this tag yet, so the append after the loop puts it back
    // whole.
    if (!value) break;
    expanded.append(text.substr(0, open)).append(*value);
    text.remove_prefix(close + 1);
  }
  return expanded.append(text);
}

}  // namespace

std::string GenerateSkillTextByInGameUnitObject(std::string_view logTag, std::string_view text, const SkillMap& skills,
                                                const UnitObject& unit) {
  // The callback borrows `unit`, which is enough because the pieces that hold it are gone when
  // `Expand` returns.
  return Expand(logTag, text, skills, [&](StatusType type) { return unit.GetStatusValue(type); });
}

std::string GenerateSkillTextByPreGameUnitInfo(std::string_view logTag, std::string_view text, const SkillMap& skills,
                                               const Unit& row, int cardLevel) {
  return Expand(logTag, text, skills, [&](StatusType type) { return GetUnitStatus(row, type, cardLevel); });
}

std::string GenerateSkillText(const SpellCard& card, int summonerCardId, int summonerCardLevel, bool isSimple) {
  const SummonerCard* summoner = SummonerCard::Table().TryGet(summonerCardId);
  const Unit* row = summoner ? Unit::Table().TryGet(summoner->SummonerUnitId) : nullptr;
  if (!row) return {};
  // The map has the key 0 alone, so a spell's tag that names another key counts as faulty.
  return GenerateSkillTextByPreGameUnitInfo(card.Name, isSimple ? card.SimpleDescription : card.Description,
                                            {{0, LoadSkillDescription(card)}}, *row, summonerCardLevel);
}

std::string GenerateSkillText(const SpellCard& card, const UnitObject& summoner) {
  return GenerateSkillTextByInGameUnitObject(card.Name, card.SimpleDescription, {{0, LoadSkillDescription(card)}},
                                             summoner);
}

}  // namespace velmor::SkillTextHelper
