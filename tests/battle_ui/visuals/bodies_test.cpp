/*
 * Checks what the shown battlefield makes of its units: bodies, clips, shader states, status bars,
 * floating texts, ground marks and labels. The fixture shows an idle battle before each test; a
 * test then changes the battle or calls the visuals, lets time pass with Wait, Step or StepUntil,
 * and reads the result from the scene nodes. Battle state and picture are separate, so most checks
 * come only after some time has run. Bodies come from a pool, and several tests depend on the same
 * body being handed out again.
 */
#include <gmock/gmock.h>

#include "battle_ui/visuals/overlays/billboard_text.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "battle_ui/visuals/overlays/mini_text.h"
#include "engine/render/rays/colliders.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_graph.h"
#include "resources/constants.h"
#include "resources/pools/pool_mananger.h"
#include "support/battle_ui/shown_field.h"

namespace velmor {
namespace {

// The footman is spawned as a plain unit, the other through SpawnChampion. The battle's Spawn and
// the tables know them by these ids.
constexpr int kFootman = 200201, kBramble = 200101;

// The constructor already shows a battle, so a test that needs other options calls Show a second
// time, as the test for the right player does. References taken from the earlier battle must not
// be used after that.
class BodiesTest : public ShownFieldTest {
 protected:
  BodiesTest() { Show(IdleBattle()); }

  // Each call spawns another footman for the left side, so a test calls it once and keeps the
  // reference.
  UnitObject& Footman() { return Battle->Spawn(Battle->Left(), kFootman, -10); }
  // Returns the live material, which follows later shader changes. A test that wants to compare
  // with an earlier look has to copy it.
  Material& MaterialOf(const UnitObject& unit) const { return BodyOf(unit).GetNode().Require<Model>().Material; }
  // Reads the form that is selected at the moment, so for a unit under a hex this would be the
  // clip of its second form.
  std::string ClipOf(const UnitObject& unit) const { return BodyOf(unit).SelectedModel().Animation->PlayingClip(); }
  std::vector<FloatingText*> Texts() const { return Field->Overlays->GetComponentsInChildren<FloatingText>(); }
};

TEST_F(BodiesTest, ABodyGlidesEvenlyBetweenSteps) {
  const UnitObject& walker = Footman();
  Wait(1);
  EXPECT_EQ(ClipOf(walker), "walk");
  for (const float frame : {0.007f, 0.05f}) {
    for (int i = 0; i < 20; ++i) {
      const Vec3 before = BodyOf(walker).GetNode().Position();
      G::Engine().Step(frame);
      EXPECT_NEAR(Distance(before, BodyOf(walker).GetNode().Position()) / frame, walker.MoveSpeed(), 0.1f);
    }
  }
}

// Loads one body with a hex, a tint, a scale and an attached effect, lets its unit die, and checks
// that the next unit to get the same node finds none of them.
TEST_F(BodiesTest, AReusedBodyKeepsNothingOfItsLastUnit) {
  UnitObject& first = Footman();
  // The Ref turns false once the body is given up, which is what the wait after the kill looks
  // for. The node is kept only to recognise it when it is handed out again.
  const Ref<UnitBody> body = &BodyOf(first);
  const Node& node = body->GetNode();
  // A copy on purpose: a reference would follow the tint set below and compare the material with
  // itself.
  const Material fresh = MaterialOf(first);
  Battle->ApplyCrowdControl(first, "Polymorphed", 30, R"("PolymorphUnitId": 200206,)");
  Visuals->SetShaderState(first, ShaderTypeFlag::Cold, true);
  Visuals->ScaleModel(first, 2, 0.1f);
  Visuals->AttachEffect("hero_levelup", first, {}, 60);
  Wait(0.5f);
  // Proves that the hex really changed the form. Without this, finding the first form on the
  // reused body would say nothing.
  EXPECT_EQ(&body->SelectedModel(), body->ModelInfos[1].Get());
  Battle->Kill(first);
  StepUntil([&] { return !body; });

  // The second unit joins the other side, so the reused material has to take a new side colour
  // while its ordinary colour returns to the fresh one.
  const UnitObject& second = Battle->Spawn(Battle->Right(), kFootman, 10);
  UnitBody& reused = BodyOf(second);
  // The checks below mean something only if the pool gave out the very same node, so the test
  // stops here otherwise.
  ASSERT_EQ(&reused.GetNode(), &node);
  EXPECT_EQ(&reused.SelectedModel(), reused.ModelInfos[0].Get());
  EXPECT_EQ(node.At("Model").LocalScale(), Vec3(1));
  EXPECT_EQ(node.Find("hero_levelup"), nullptr);
  EXPECT_EQ(MaterialOf(second).Color, fresh.Color);
  EXPECT_NE(MaterialOf(second).SideColor, fresh.SideColor);
}

// Follows one champion's body through death, its time as a ghost at a chosen place, and its
// return. The body belongs to the champion throughout, so the references taken at the start stay
// in use to the end.
TEST_F(BodiesTest, AChampionDissolvesShowsAsAGhostAndComesBackWhole) {
  UnitChampion& champion = Battle->SpawnChampion(Battle->Left(), kBramble, -10);
  UnitBody& body = BodyOf(champion);
  // While the champion lives, the ghost must not drag its body away: the body stays at -10 instead
  // of going to 5.
  body.ShowSpawnReadyMotion({5, 0, 5});
  EXPECT_EQ(body.GetNode().Position().x, -10);
  Battle->Kill(champion);
  // The slice amount grows as the body dissolves. Waiting for it to pass one half catches the
  // dissolve shader while it is still at work.
  StepUntil([&] { return MaterialOf(champion).SliceAmount > 0.5f; });
  EXPECT_EQ(MaterialOf(champion).Shader, MaterialShader::Dissolve);
  StepUntil([&] { return champion.IsDespawned(); });
  EXPECT_FALSE(body.GetNode().ActiveSelf());

  // Now that the champion has despawned the same call does take effect, and the body has to lose
  // both the dissolve and the pose it died in.
  body.ShowSpawnReadyMotion({-5, 0, 5});
  Wait(0.2f);
  EXPECT_EQ(body.GetNode().Position(), Vec3(-5, 0, 5));
  EXPECT_EQ(ClipOf(champion), "attackready");
  EXPECT_EQ(MaterialOf(champion).Shader, MaterialShader::Toon);
  EXPECT_NEAR(Angle(body.TopTf().Parent()->LocalRotation(), Quat(1, 0, 0, 0)), 0, 0.1f) << "It no longer lies down.";
  body.HideSpawnReadyMotion();
  EXPECT_FALSE(body.GetNode().ActiveSelf());

  // Spawning the same id on the same side brings back the same champion with the same body, so the
  // old references must now show the new place and a slice amount of zero.
  Battle->SpawnChampion(Battle->Left(), kBramble, -12);
  EXPECT_EQ(body.GetNode().Position().x, -12);
  EXPECT_EQ(MaterialOf(champion).SliceAmount, 0);
}

// Counts objects in use by the start of their names, since the names go on with a side, as in
// "hero_shadow_Ally".
TEST_F(BodiesTest, OnlyMinionsCastAShadowAndOnlySummonersAndTowersStandInAnAura) {
  const auto count = [](std::string_view prefix) {
    return std::ranges::count_if(ObjectsInUse(), [&](const std::string& name) { return name.starts_with(prefix); });
  };
  const long auras = count("aura_");
  // One aura for each guard tower of both sides, and the two added at the end are for the
  // summoners.
  EXPECT_EQ(auras, std::ssize(Battle->Left().GuardTowers) + std::ssize(Battle->Right().GuardTowers) + 2);
  // After the camera's opening, for a close picture.
  Wait(4);
  Footman();
  Battle->SpawnChampion(Battle->Left(), kBramble, -10);
  Battle->SpawnChampion(Battle->Right(), kBramble, 10);
  Wait(0.2f);
  // Three units were spawned, but only the footman brings a shadow. The unchanged number of auras
  // below shows that neither it nor the champions got one.
  EXPECT_EQ(count("hero_shadow"), 1);
  EXPECT_EQ(count("aura_"), auras);
  EXPECT_EQ(count("hero_indicator"), 0);
  FieldCamera().Preset()->SetFieldOfView(14);
  Wait(0.1f);
  Screenshot("field_ground_marks");
}

// Form 0 is the foundation, which stays visible and facing +z, while the tower's present form is
// shown above it and turned towards +x.
TEST_F(BodiesTest, ATowerTurnsAndGrowsOnAFoundationThatStaysPut) {
  UnitObject& tower = *Battle->Left().GuardTowers[0];
  const auto& forms = BodyOf(tower).ModelInfos;
  Visuals->ChangeModel(tower, 2);
  // Asking for 9 after 2 changes nothing: form 2 remains the one shown beside the foundation.
  Visuals->ChangeModel(tower, 9);
  Step(2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(forms[i]->GetNode().ActiveSelf(), i == 0 || i == 2);
  EXPECT_NEAR(forms[0]->GetNode().Forward().z, 1, 0.001f);
  EXPECT_NEAR(forms[2]->GetNode().Forward().x, 1, 0.001f);
}

// The pause runs the clip down to speed 0 over 2 seconds, so after 1 second it plays at half its
// own speed and after 2.5 seconds it stands.
TEST_F(BodiesTest, APauseSlowsTheClipDownAndFreezesTheTexts) {
  const UnitObject& walker = Footman();
  Wait(0.5f);
  // Shown before the pause because the pause must hold it. A text is otherwise gone within 1.5
  // seconds, yet this one is still there after 2.5 and leaves only once the body resumes.
  Visuals->ShowFloatingText(walker, "12", FloatingTextFont::Heal, HpTextUpdateType::Heal);
  Animation& animation = *BodyOf(walker).SelectedModel().Animation;
  const std::string clip = ClipOf(walker);
  const float own = animation.ClipSpeed(clip);
  ASSERT_GT(own, 0);
  Visuals->PauseBody(walker, 0, 2);
  Wait(1);
  EXPECT_NEAR(animation.ClipSpeed(clip), own * 0.5f, own * 0.05f);
  Wait(1.5f);
  EXPECT_EQ(animation.ClipSpeed(clip), 0);
  // Only that clip: the body as a whole, and any clip that starts now, run at their own speed.
  EXPECT_EQ(animation.Speed, 1);
  EXPECT_EQ(Texts().size(), 1);
  Visuals->ResumeBody(walker);
  EXPECT_EQ(animation.ClipSpeed(clip), own);
  Wait(1.5f);
  EXPECT_EQ(Texts().size(), 0);
}

// Even a forced clip is not started while the battle is paused. The request is kept, and the first
// step after the pause plays it.
TEST_F(BodiesTest, AClipAskedForWhileTheBattleStandsStillWaitsForItToGoOn) {
  const UnitObject& walker = Footman();
  Wait(0.5f);
  ASSERT_EQ(ClipOf(walker), "walk");
  Battle->GamePaused = true;
  Visuals->SetAnimation(walker, {.AnimationName = "death", .ForcePlay = true, .Speed = 1});
  Wait(0.5f);
  EXPECT_EQ(ClipOf(walker), "walk");
  Battle->GamePaused = false;
  Step(1);
  EXPECT_EQ(ClipOf(walker), "death");
}

// Resuming a quarter of the way into the slowdown has to end it as well. If it ran on, the clip
// would be at half speed after the second wait instead of its own.
TEST_F(BodiesTest, AResumeMidWayGivesTheClipItsSpeedAtOnce) {
  const UnitObject& walker = Footman();
  Wait(0.5f);
  Animation& animation = *BodyOf(walker).SelectedModel().Animation;
  const std::string clip = ClipOf(walker);
  const float own = animation.ClipSpeed(clip);
  Visuals->PauseBody(walker, 0, 2);
  Wait(0.5f);
  EXPECT_LT(animation.ClipSpeed(clip), own);
  Visuals->ResumeBody(walker);
  Wait(0.5f);
  EXPECT_EQ(animation.ClipSpeed(clip), own);
}

// Two marks of 1 second asked for together make one mark of 2 seconds: a single extra child is
// there at 1.5 seconds, and it is gone at 2.2.
TEST_F(BodiesTest, ASecondSpellOfTheOpponentExtendsItsMark) {
  UnitBody& body = BodyOf(*Battle->Left().Summoner);
  const int children = body.GetNode().ChildCount();
  body.ShowOpponentSkillTargetEffect(1);
  body.ShowOpponentSkillTargetEffect(1);
  Wait(1.5f);
  EXPECT_EQ(body.GetNode().ChildCount(), children + 1);
  Wait(0.7f);
  EXPECT_EQ(body.GetNode().ChildCount(), children);
}

// Several states can be held at once and the strongest decides the look. The return value tells
// whether the look changed, not whether the request was kept.
TEST_F(BodiesTest, ShaderStatesResolveInTheirOrder) {
  using enum ShaderTypeFlag;
  const UnitObject& unit = Footman();
  ShaderSystem& shaders = BodyOf(unit).Shaders;
  const Material& material = MaterialOf(unit);
  const Color cold = Color::FromBytes(150, 255, 255);

  // Requests for one state are counted. Cold is asked for twice, so the first removal changes
  // nothing and the second gives the white back.
  EXPECT_TRUE(shaders.TryChangeShader(Cold));
  EXPECT_FALSE(shaders.TryChangeShader(Cold));
  EXPECT_FALSE(shaders.TryRemoveShader(Cold));
  EXPECT_EQ(material.Color, cold);
  EXPECT_TRUE(shaders.TryRemoveShader(Cold));
  EXPECT_EQ(material.Color, Color::White());

  // Hit outranks Cold, so asking for Cold returns false and leaves the colour white. Cold is
  // remembered all the same and shows as soon as Hit is removed.
  shaders.TryChangeShader(Hit);
  EXPECT_FALSE(shaders.TryChangeShader(Cold));
  EXPECT_EQ(material.Color, Color::White());
  EXPECT_EQ(material.Brightness, 1.6f);
  shaders.TryRemoveShader(Hit);
  EXPECT_EQ(material.Color, cold);

  shaders.TryChangeShader(Targeted);
  EXPECT_EQ(material.Shader, MaterialShader::Blink);
  // Paused in turn covers Targeted: the blinking stops and the body is drawn with the toon shader,
  // slightly darkened.
  shaders.TryChangeShader(Paused);
  EXPECT_EQ(material.Shader, MaterialShader::Toon);
  EXPECT_EQ(material.Brightness, 0.8f);

  // The skill's outline is on the body only once a refresh has put it there.
  shaders.TryChangeShader(ActiveSkill);
  EXPECT_FALSE(shaders.IsOnType(ActiveSkill));
  shaders.TryRemoveShader(Paused);
  EXPECT_TRUE(shaders.IsOnType(ActiveSkill));
  EXPECT_TRUE(shaders.TryChangeShader(Dead));
  EXPECT_FALSE(shaders.TryChangeShader(Dead));
}

// The arguments of OnUpdateHpUi are the maximum, the present hit points and the shield. A full bar
// without a shield stays hidden.
TEST_F(BodiesTest, AMinionsBarAppearsWithItsFirstWoundAndTrailsTheChange) {
  MiniStatusUiBase& bar = *BodyOf(Footman()).StatusBar();
  const HpSlider& slider = *bar.HpSlider;
  bar.OnUpdateHpUi(1000, 1000, 0);
  EXPECT_FALSE(bar.GetNode().ActiveSelf());

  // Hit points and shield together make 1200, more than the maximum of 1000, so the bar is scaled
  // to 1200: hit points fill 900 / 1200 = 0.75 and the shield reaches 1. The hit bar stays at its
  // old place and follows within about a second.
  bar.OnUpdateHpUi(1000, 900, 300);
  EXPECT_TRUE(bar.GetNode().ActiveSelf());
  EXPECT_EQ(slider.HpBar->FillAmount, 0.75f);
  EXPECT_EQ(slider.HitBar->FillAmount, 1);
  EXPECT_EQ(slider.ShieldBar->FillAmount, 1);
  Wait(1.1f);
  EXPECT_EQ(slider.HitBar->FillAmount, 0.75f);

  // On a heal the roles swap: the heal bar jumps ahead to the new value, and the hit points trail
  // behind at the old one.
  bar.OnUpdateHpUi(1000, 1000, 0);
  EXPECT_EQ(slider.HpBar->FillAmount, 0.75f);
  EXPECT_EQ(slider.HealBar->FillAmount, 1);
  EXPECT_FALSE(slider.ShieldBar->GetNode().ActiveSelf());

  // At one mark for every 100 points, 1000 points make ten sections and so nine marks. 10000
  // points would put marks 0.9 apart on a bar 90 wide, and then none are drawn.
  for (const auto& [maxHp, marks] : {std::pair(1000.0f, 9), {10000.0f, 0}}) {
    bar.Gradations->SetSize({90, 8});
    bar.UpdateGradations(maxHp, 100);
    Step();
    EXPECT_EQ(bar.Gradations->ChildCount(), marks);
  }
}

// A newer text pushes the older one up by 0.9. The last one shown is the magical critical hit, so
// only that icon may be lit on it.
TEST_F(BodiesTest, TextsStackAndGoAndOneWithoutAClipDoesNotStay) {
  const UnitObject& unit = *Battle->Left().Summoner;
  Visuals->ShowFloatingText(unit, "1", FloatingTextFont::DefaultDamage, HpTextUpdateType::DefaultHit);
  Visuals->ShowFloatingText(unit, "2", FloatingTextFont::MagicalSkillDamage, HpTextUpdateType::MagicalSkillHit);
  Visuals->ShowFloatingText(unit, "3", FloatingTextFont::CriticalMagicalSkillDamage,
                            HpTextUpdateType::CriticalMagicalSkillHit);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_NEAR(texts[0]->GetNode().Position().y - texts[1]->GetNode().Position().y, 0.9f, 0.001f);
  EXPECT_TRUE(texts[1]->MagicalCriticalIcon->GetNode().ActiveSelf());
  EXPECT_FALSE(texts[1]->FixedCriticalIcon->GetNode().ActiveSelf());
  // Lets the earlier texts run out, so that the count at the end is about the fourth text alone.
  Wait(1.5f);
  Field->GameSceneRule->GetNode().At("HealFont").Require<FloatFontSetting>().AnimationType =
      FloatingAnimationType::None;
  Visuals->ShowFloatingText(unit, "4", FloatingTextFont::Heal, HpTextUpdateType::Heal);
  EXPECT_EQ(Texts().size(), 0);
}

// The update type decides whether the font's switch matters. A number typed as a hit is dropped,
// while the energy text, typed None, appears although its font is off too.
TEST_F(BodiesTest, OnlyHitPointNumbersHeedAFontThatIsSwitchedOff) {
  const UnitObject& unit = *Battle->Left().Summoner;
  for (const char* name : {"DefaultDamageFont", "SkillEnergyFont"}) {
    Field->GameSceneRule->GetNode().At(name).Require<FloatFontSetting>().IsEnable = false;
  }
  Visuals->ShowFloatingText(unit, "7", FloatingTextFont::DefaultDamage, HpTextUpdateType::DefaultHit);
  EXPECT_EQ(Texts().size(), 0);
  Visuals->ShowFloatingText(unit, "+25", FloatingTextFont::SkillEnergy, HpTextUpdateType::None);
  EXPECT_EQ(Texts().size(), 1);
}

TEST_F(BodiesTest, TheRightPlayersChargedChampionHasAButtonThatReadsTheRightWayAndCanBeHit) {
  // The side and the user ids have to agree for the right player to be the local one, so all three
  // are changed before the battle is shown again.
  staged::Options options = IdleBattle();
  options.Context.MyTeamSide = TeamSide::PlayerRight;
  options.Context.LocalUid = options.Context.MasterUserUid = options.Context.TeamDatas[1].Id;
  Show(options);
  Wait(4);
  UnitChampion& champion = Battle->SpawnChampion(Battle->Right(), kBramble, 8);
  // Company for the picture: the ids become places in a row, the champions at -3 and -2 and the
  // minions from 4 to 12 in steps of 2.
  for (const int id : {200102, 200103}) Battle->SpawnChampion(Battle->Left(), id, id - 200105, -5);
  for (int id = 200207; id <= 200211; ++id) Battle->Spawn(Battle->Right(), id, (id - 200205) * 2, -5);
  MiniStatusUiChampion& bar = *BodyOf(champion).ChampionStatusBar();
  Wait(0.5f);
  EXPECT_FALSE(bar.ActiveSkillButton->ActiveSelf());
  champion.SkipGrade();
  // A full charge is what brings up the button, which was still hidden above.
  champion.Charge.UpdateActiveCoolTimeProgress(1, false);
  Wait(0.4f);
  Screenshot("field_mirrored");
  EXPECT_EQ(bar.GradeText->Text, "2");

  const Camera& camera = *CameraController::CurrentBillboardCamera();
  const Vec2 button(camera.WorldToScreenPoint(bar.ActiveSkillButton->Position()));
  // Seen from the right player's side the field is turned round. A point to the right of the
  // button must still land further right on the screen, or its writing would be mirrored.
  EXPECT_GT(camera.WorldToScreenPoint(bar.ActiveSkillButton->LocalToWorld(kRight)).x, button.x);
  // The ray is limited to the billboard layer, so bodies and ground in its way cannot take the
  // hit. The collider then leads up to the bar, and the bar to its champion.
  const auto hit = Raycast(camera.ScreenPointToRay(button), Layers::Mask(Layers::kBillboard));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Collider->GetNode().GetComponentInParent<MiniStatusUiChampion>()->GetActor(), &champion);
}

TEST_F(BodiesTest, OnlyThePresentStageOfASpawnableAreaIsShaded) {
  // False for a missing indicator as well as for a hidden one, which is why the check below also
  // looks up the node itself.
  const auto isShown = [&](const std::string& name) {
    const Node* indicator = Field->GetNode().Find(name);
    return indicator && indicator->ActiveSelf();
  };
  const std::string stage = "PlayerLeft InvalidSpawnAreaIndicator ", wall = "CenterWall InvalidSpawnAreaIndicator";
  // Built with the battle, and hidden until asked for.
  for (const std::string& name : {stage + "FullExtend", std::string("PlayerRight InvalidSpawnAreaIndicator Up"), wall})
    EXPECT_TRUE(Field->GetNode().Find(name) && !isShown(name)) << name;
  // Shown once before the area grows and once after. The second call has to swap the shading from
  // the base stage to the new one instead of adding to it.
  Visuals->Indicators.ShowInvalidSpawnAreaIndicator(Battle->Map, TeamSide::PlayerLeft);
  Battle->Map.ExtendSpwanableArea(TeamSide::PlayerLeft, ExtendAreaIndex::Up);
  Visuals->Indicators.ShowInvalidSpawnAreaIndicator(Battle->Map, TeamSide::PlayerLeft);
  Visuals->Indicators.ShowCenterWallAreaIndicator();
  EXPECT_TRUE(isShown(stage + "Up") && isShown(wall) && !isShown(stage + "Base"));
  // Hiding one side's shading takes the centre wall's down as well.
  Visuals->Indicators.HideInvalidSpawnAreaIndicator(TeamSide::PlayerLeft);
  EXPECT_FALSE(isShown(stage + "Up") || isShown(wall));

  // Unlike the indicators above, this one goes by itself: nothing hides it, and it is gone after
  // 1.2 seconds.
  Visuals->ShowExtendedArea(TeamSide::PlayerLeft, 1);
  EXPECT_TRUE(isShown(stage + "Up"));
  Wait(1.2f);
  EXPECT_FALSE(isShown(stage + "Up"));
}

TEST_F(BodiesTest, AMiniTextStandsOverItsUnitForItsTimeAndGoesWithIt) {
  UnitObject& summoner = *Battle->Left().Summoner;
  // Lifts the unit off the ground so that the two ways of measuring the height give different
  // results.
  summoner.Position.y = 2;
  MiniText& label =
      Build(R"(<MiniText layer="Billboard"><Label name="Label" wrap="false"/></MiniText>)", Field->Overlays.Get())
          .Require<MiniText>();
  const Node& node = label.GetNode();
  struct Case {
    float Height;
    bool HeightBasedOnCharacter;
    float Front;
    Vec3 Lift;
  };
  // With the unit at height 2, a height of 3 counted from the unit lifts the label by 3, and
  // counted from the ground by 3 - 2 = 1. The front value moves it along -z, so -1 gives +1.
  for (const auto& [height, heightBasedOnCharacter, front, lift] : {Case{3, true, 0, {0, 3, 0}},
                                                                    {3, false, 0, {0, 1, 0}},
                                                                    {1.5f, true, 0.5f, {0, 1.5f, -0.5f}},
                                                                    {0, false, -1, {0, -2, 1}}}) {
    label.Init({&summoner, nullptr}, height, heightBasedOnCharacter, front, Color::FromRgb(0xffd000), false);
    label.SetText("Ready", 1);
    Wait(0.1f);
    EXPECT_LT(Distance(node.Position(), summoner.Position + lift), 0.001f) << height << " " << front;
    EXPECT_EQ(label.Label->Color, Color::FromRgb(0xffd000));
  }

  // The last text was given 1 second, of which 0.1 has passed: the label still shows at 0.6 and is
  // gone at 1.2.
  Wait(0.5f);
  EXPECT_TRUE(label.Label->GetNode().ActiveSelf());
  Wait(0.6f);
  EXPECT_FALSE(label.Label->GetNode().ActiveSelf());
  label.SetText("Again", 1);
  Wait(0.1f);
  EXPECT_TRUE(label.Label->GetNode().ActiveSelf());
  // A new unit forgets the countdown: the label stays until it is given a text.
  UnitObject& footman = Footman();
  label.Init({&footman, &BodyOf(footman)}, 1, true, 0, Color::FromRgb(0xffffff), true);
  Wait(1.5f);
  EXPECT_TRUE(label.Label->GetNode().ActiveSelf());

  Battle->Kill(footman);
  Wait(0.1f);
  EXPECT_FALSE(node.ActiveSelf());
  // Without a living unit a text is neither shown nor stored, so the label keeps the words it had
  // before.
  label.SetText("Late", 1);
  EXPECT_FALSE(node.ActiveSelf());
  EXPECT_EQ(label.Label->Text, "Again");
}

// Spawns the template from the pool as the game would find it by name, and checks that the
// component writes to the label on its own node and reads the same words back.
TEST_F(BodiesTest, TheBillboardTextTemplateWritesItsLabel) {
  const PooledRef shown = G::PoolMananger().TrySpawn(
      {ResourceCategoryType::BillboardText, Constant::Asset::Name::BillboardText}, Field->Overlays.Get());
  ASSERT_TRUE(shown);
  BillboardText& text = shown->Require<BillboardText>();
  text.SetText("Victory");
  EXPECT_EQ(shown->Require<Label>().Text, "Victory");
  EXPECT_EQ(text.Text(), "Victory");
}

}  // namespace
}  // namespace velmor
