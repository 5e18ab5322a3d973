/*
 * Battle events are turned into plain notice data by the static builders, and an entry component
 * later draws that data. The builders look up card, unit and spell rows and settle texts, colours
 * and pictures at the time of the event, so nothing of the units is needed while a notice waits.
 * Set then chooses between two layouts, one for casts and messages and one for deaths, depending
 * on whether the data holds kill information.
 */
#include "battle_ui/hud/notices/battle_notice.h"

#include <fmt/format.h>

#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/unit_object.h"
#include "battle_ui/hud/hud_helpers.h"
#include "core/locale/nls.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "model/user/user_cards.h"
#include "ui/display/card_texts.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

using Picture = BattleNoticeData::Picture;

constexpr float kFreshSeconds = 10;

Picture PictureOf(const SpellCard& spell) {
  return {GetSpellSlotResourceCategory(spell), spell.ResourceName(), spell.IsUltimate};
}

Picture PictureOfUnit(int unitId) { return {ResourceCategoryType::IconUnit, std::to_string(unitId)}; }

BattleNoticeData MakeEntry(Picture icon, std::string text) {
  return {.Icon = std::move(icon), .Text = std::move(text), .TextColor = G::Theme().GetColor("feedText")};
}

// "Pyra +2", in the colour of her grade.
void SetChampionHead(BattleNoticeData& entry, const BattleChampionCard& card) {
  // Both the plus and the grade come from the card's level. A plus of 0 is left out, so the name
  // then stands alone.
  const int plus = UserCard::GetPlus(card.Level);
  entry.TextHead = plus > 0 ? fmt::format("{} +{}", card.ChampionCard.Name, plus) : card.ChampionCard.Name;
  entry.TextHeadColor = GetGradeColor(UserCard::GetGrade(card.Level));
}

// The spell comes first: a kill by a spell shows the spell's picture even when an attacker is
// given. Without a spell row the attacker's unit picture is used, provided that its id has a unit
// row. Otherwise there is no killer to show.
std::optional<Picture> KillerOf(const UnitObject* attacker, int spellCardId) {
  if (const SpellCard* spell = SpellCard::Table().TryGet(spellCardId)) return PictureOf(*spell);
  if (attacker && Unit::Table().TryGet(attacker->OriginalUnitId)) return PictureOfUnit(attacker->OriginalUnitId);
  return std::nullopt;
}

void ShowPicture(Image& icon, Image& frame, const Picture& picture) {
  LoadSprite(icon, picture.Category, picture.Name);
  LoadSprite(frame, ResourceCategoryType::UiGameSceneCommon,
             picture.IsUltimate ? "UltimateSpellFrame" : "SpellNoticeIconFrame");
}

}  // namespace

BattleNoticeData BattleNoticeData::CastSpell(const SpellCard& spell, int manaCost) {
  BattleNoticeData entry = MakeEntry(PictureOf(spell), spell.Name);
  // A cost of 4 gives the head "4 마나", before the spell's name in the text.
  entry.TextHead = fmt::format("{} {}", manaCost, Nls::Str("마나"));
  entry.TextHeadColor = G::Theme().GetColor("mana");
  return entry;
}

BattleNoticeData BattleNoticeData::PlayerDisconnected(const std::string& nickname) {
  BattleNoticeData entry = MakeEntry({ResourceCategoryType::IconCommon, "Notice_Event_05"},
                                     fmt::format("{} [{}]", Nls::Str("연결 끊김"), nickname));
  entry.TextHead = Nls::Str("Message");
  return entry;
}

std::optional<BattleNoticeData> BattleNoticeData::CastActive(const UnitObject& actor) {
  // Two ids are at work here. The original unit id finds the card in the team, which gives the
  // name and grade, while the table id picks the skill's icon and name.
  const BattleChampionCard* card = actor.Team().FindChampionCard(actor.OriginalUnitId);
  if (!card) return std::nullopt;
  BattleNoticeData entry = MakeEntry({ResourceCategoryType::IconActiveSkill, std::to_string(actor.TableId)},
                                     Unit::Table()[actor.TableId].ActiveSkillName);
  entry.TextColor = G::Theme().GetColor("feedSkill");
  SetChampionHead(entry, *card);
  return entry;
}

std::optional<BattleNoticeData> BattleNoticeData::SpawnChampion(TeamHandler& team, int unitId) {
  const BattleChampionCard* card = team.FindChampionCard(unitId);
  // A unit without a champion card in this team gets no entry.
  if (!card) return std::nullopt;
  BattleNoticeData entry = MakeEntry(PictureOfUnit(unitId), card->ChampionCard.InGameSlotGuide);
  SetChampionHead(entry, *card);
  return entry;
}

std::optional<BattleNoticeData> BattleNoticeData::Death(const UnitObject& dead, const UnitObject* attacker,
                                                        int spellCardId) {
  // The text key also serves as the text's lookup in the locale, and the mark is the sprite for
  // the kind of death. The picture is that of the dead unit; the killer goes into the kill
  // information and may be absent.
  const auto describe = [&](std::string_view textKey, std::string markName) {
    BattleNoticeData entry = MakeEntry(PictureOfUnit(dead.OriginalUnitId), Nls::Str(textKey));
    entry.KillInfo = Kill{std::move(markName), KillerOf(attacker, spellCardId)};
    return entry;
  };
  if (IsGuardTower(dead.UnitObjectType)) return describe("Destroy", "Ingame_Destroy_icon");
  if (IsSummoner(dead.UnitObjectType)) return describe("Defeat", "Ingame_Defeat_icon");
  if (IsChampion(dead.UnitObjectType)) return describe("Kill", "Ingame_kill_icon");
  // Deaths of other kinds of unit are not reported.
  return std::nullopt;
}

// The feed uses entries again, so whatever an earlier notice left behind has to be overwritten or
// hidden here. That is why both layouts are switched on each call.
void BattleNotice::Set(const BattleNoticeData& data) {
  const std::optional<BattleNoticeData::Kill>& kill = data.KillInfo;
  ShowPicture(*Accessor.Icon, *Accessor.Icon_Frame, data.Icon);
  Accessor.CastingInfo->SetActive(!kill);
  Accessor.KillInfo->SetActive(kill.has_value());
  Accessor.Icon_DeadMark->SetActive(kill.has_value());

  Label& text = kill ? *Accessor.KillInfo_Text : *Accessor.CastingInfo_Text;
  text.Text = data.Text;
  text.Color = data.TextColor;
  Accessor.CastingInfo_TextHead->Text = data.TextHead;
  Accessor.CastingInfo_TextHead->Color = data.TextHeadColor;
  if (kill) {
    LoadSprite(*Accessor.KillInfo_Icon, ResourceCategoryType::UiGameSceneCommon, kill->MarkName);
    // Without a killer the picture is hidden, or a reused entry would go on showing the killer of
    // an earlier death.
    Accessor.KillInfo_KillerIcon->SetActive(kill->Killer.has_value());
    if (kill->Killer) ShowPicture(*Accessor.KillInfo_KillerIcon, *Accessor.KillInfo_KillerIcon_Frame, *kill->Killer);
  }

  // The old fade has to end before alpha is set back, or it would go on lowering the alpha of the
  // new notice.
  _freshness.Kill();
  Accessor.Freshness->SetAlpha(1);
  // The ease follows the fourth power of time, so the highlight stays strong and drops late: after
  // 5 of the 10 seconds 0.5^4 = 0.0625 of the fade is done and alpha is still about 0.94.
  _freshness = Tweens::Fade(*Accessor.Freshness, 0, kFreshSeconds).SetEase(Ease::InQuart);
}

}  // namespace velmor
