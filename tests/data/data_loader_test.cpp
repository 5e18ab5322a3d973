/*
 * Loads small documents from memory and checks what reaches the game tables through full loads,
 * loads over frames, reloads, patches and pushed data. The fixture answers OnLoad from _files,
 * notes the names in _asked and keeps the last failure in _error. The static accessors such as
 * Unit::Table() read the services that the fixture owns. A load makes new tables and a patch
 * writes into the present ones, which decides whether a reference obtained earlier sees the
 * change.
 */
#include "data/loading/data_loader.h"

#include <fmt/core.h>

#include "core/crypto/aes_encryptor.h"
#include "core/crypto/passphrases.h"
#include "core/io/compression.h"
#include "core/io/file.h"
#include "core/records/bson.h"
#include "core/tasks/task_host.h"
#include "core/text/word_checker.h"
#include "data/festivals/festival_manager.h"
#include "data/game_data.h"
#include "data/loading/data_patch.h"
#include "data/loading/dyn_data_loader.h"
#include "data/rows/bot_user.h"
#include "data/rows/levels.h"
#include "data/rows/localization_info.h"
#include "data/rows/rune.h"
#include "data/rows/tip.h"
#include "data/rows/tutorial.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"
#include "support/core/temp_folder.h"
#include "support/data/expect_error.h"
#include "support/data/table_packs.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using State = DataLoader::State;

class DataLoaderTest : public testing::Test, public Referable {
 protected:
  // A name without an entry gets an empty array, so a test lists only the tables it cares about.
  // An entry set to {} is different: it stands for a document that could not be had and makes the
  // load fail.
  DataLoaderTest() {
    _loader.OnLoad = [this](const std::string& name) {
      _asked.push_back(name);
      return _files.contains(name) ? _files[name] : DocumentData("[]");
    };
    _loader.OnError = [this](const std::string& name, const std::exception& error) {
      _error = name + ": " + error.what();
    };
  }

  // Gives the number of frames that it took.
  int Finish(const Task& task) {
    // Work done inside Start is not counted, and a task that has already ended gives 0. A task
    // that never ends would keep this loop going for ever.
    int frames = 0;
    for (; task.IsRunning(); ++frames) {
      _scheduler.BeginFrame(0.1f, 0.1f);
      _scheduler.ResumeAll();
    }
    return frames;
  }

  static void Patch(std::string_view text) { DataPatch::Patch(Json::Parse(text)); }

  // The entries differ in form on purpose: JSON with a trailing comment, BSON, and plain JSON. The
  // two tables with a suffix have no rows of their own but complete those of UnitTable, matched by
  // Id.
  std::map<std::string, DocumentData> _files = {
      {"GameRule", R"({"GoldMax": 9, "GemMax": 8, "ChestRewardCycle": ["Rare", "Epic"]} // caps)"},
      {"GameRuleMatching", Bson::Dump(Json::Parse(R"({"DefaultK": 32})"))},
      {"WordCheckList", R"(["rude"])"},
      {"RuneTable", R"([{"Id": 130001}])"},
      {"TipTable", R"([{"Id": 820001, "TipText": "old"}])"},
      {"TutorialTextTable", R"([{"Id": 860001, "Text": "old"}])"},
      {"UnitTable", R"([{"Id": 200001, "Name": "Wren"}])"},
      {"UnitTable_Description", R"([{"Id": 200001, "Name": "ignored", "Description": "Quick"}])"},
      {"UnitTable_Status", R"([{"Id": 200001, "Status": {"MaxHp": 90}, "StatusPerLevel": {"MaxHp": 9}}])"},
  };
  std::vector<std::string> _asked;
  std::string _error;

  // Members are destroyed from the bottom up, so the host ends its tasks while the scheduler, the
  // loader and these services still exist. Keep the services above the loader and the host last.
  Service<GameData> _data;
  Service<FestivalManager> _festivals;
  Service<DynDataLoader> _pushes;
  Service<WordChecker::WordList> _words;
  DataLoader _loader;
  TaskScheduler _scheduler;
  TaskHost _host{_scheduler};
};

TEST_F(DataLoaderTest, LoadsEverythingInTheFixedOrder) {
  ASSERT_TRUE(_loader.Load()) << _error;

  EXPECT_EQ(fmt::format("{}", fmt::join(_asked, " ")),
            "GameRule GameRuleMatching WordCheckList SpellCardTable SummonerCardTable ChampionCardTable "
            "AchievementTable AiTable AiTriggerTable BoosterTable CampaignTable CampaignGroupTable CardDonationTable "
            "ChampionCardLevelTable ChestTable LocalizationInfoTable PhaseLevelTable PlayerIconTable QuestTable "
            "RuneTable ShopProductTable SummonerCardLevelTable TierLevelTable TipTable UnitTable UserLevelTable "
            "BotDeckTable BotNicknameTable BotUserTable BotUserCardLevelTable InitUserTable TutorialDeckTable "
            "TutorialPreGameTextSequenceTable TutorialTextTable TutorialTriggerTable UnitTable_Description "
            "UnitTable_Status");
  // A rule is stored under its plain type name, while a row type gets "Table" added.
  EXPECT_EQ(GetDataTableKey(GameRuleMatching::kRecordType) + GetDataTableKey(Tip::kRecordType),
            "GameRuleMatchingTipTable");
  EXPECT_EQ(_data->DataTables().size(), 32u);
  EXPECT_EQ(GameRule::Data().GoldMax, 9);
  EXPECT_EQ(GameRuleMatching::Data().DefaultK, 32);
  EXPECT_FALSE(WordChecker::IsValid("how RUDE"));
  const Unit& wren = Unit::Table()[200001];
  // The name comes from UnitTable: the "ignored" in the description table must not overwrite it.
  EXPECT_EQ(wren.Name + wren.Description, "WrenQuick");
  // Found by fuzzing: a row that our tables lack was not refused as bad data.
  EXPECT_THROW(Patch(R"({"UnitTable_Status": [{"Id": 7}]})"), SerializationError);
  EXPECT_EQ(wren.Status.at(StatusType::MaxHp), 90);
}

TEST_F(DataLoaderTest, AFailureNamesItsDataAndLeavesThatAsItWas) {
  ASSERT_TRUE(_loader.Load());
  const Rune* rune = &Rune::Table()[130001];

  // Each case breaks one document in one way: absent, of the wrong shape, malformed on a known
  // line, or bytes that are no pack. "ine 3" matches the message with either a capital or a small
  // L.
  const std::tuple<std::string, DocumentData, std::string> cases[] = {
      {"GameRule", {}, "LoadData('GameRule') failed."},
      {"GameRuleMatching", "null", "must be an object"},
      {"RuneTable", {}, "LoadData('RuneTable') failed."},
      {"RuneTable", "[\n{\"Id\": 1},\n{\"Id\": }]", "ine 3"},
      {"RuneTable", "[\n{\"Id\": 1, \"Type\": \"Odd\"}]", "ine 2"},
      {"RuneTable", Bytes{1, 2, 3, 4}, "Signature mismatch"},
  };
  for (const auto& [name, data, message] : cases) {
    // Puts the bad document in and keeps the good one, which is restored below; otherwise the next
    // case would already fail on this one.
    const DocumentData good = std::exchange(_files[name], data);
    EXPECT_FALSE(_loader.Load());
    EXPECT_THAT(_error, testing::AllOf(testing::StartsWith(name + ": "), HasSubstr(message)));
    EXPECT_EQ(_loader.GetState(), State::Failed);
    // Comparing addresses shows that the old row itself is still in use, not an equal copy. The
    // sum below is 9 + 32, the values from the first load.
    EXPECT_EQ(&Rune::Table()[130001], rune);
    EXPECT_EQ(GameRule::Data().GoldMax + GameRuleMatching::Data().DefaultK, 41);
    _files[name] = good;
  }
  // RuneTable is the seventeenth table in the order, so a load that stops there has listed the 16
  // before it.
  EXPECT_EQ(_data->DataTables().size(), 16u);

  // A part may only complete rows that exist, and no unit has the key 7.
  _files["UnitTable_Status"] = R"([{"Id": 7}])";
  EXPECT_FALSE(_loader.Load());
  EXPECT_EQ(_error, "UnitTable_Status: Key: 7");
}

TEST_F(DataLoaderTest, LoadsOneTableAFrame) {
  const ValueTask<bool> load = _host.Start(_loader.LoadAsync());
  // Start runs the load up to its first wait, which comes after the word list and the first table.
  EXPECT_THAT(_asked, ElementsAre("WordCheckList", "SpellCardTable"));
  EXPECT_EQ(_loader.GetState(), State::Loading);

  EXPECT_EQ(Finish(load), 25);
  EXPECT_EQ(load.TakeResult(), true);
  EXPECT_EQ(_loader.GetState(), State::Loaded);
  EXPECT_FALSE(TutorialText::IsTableLoaded());

  EXPECT_EQ(Finish(_host.Start(_loader.LoadTutorialDataAsync())), 4);
  // These are the 23 common and the four tutorial tables. The bot tables and InitUserTable, which
  // Load brings as well, are not among them.
  EXPECT_EQ(_data->DataTables().size(), 27u);
}

// Every login loads the tables again. What a load replaces stays until the scene that saw it goes, and after that for
// as long as somebody holds a set with it; a table that no load replaced is shared.
TEST_F(DataLoaderTest, AReloadKeepsTheOldTablesOnlyForWhoeverHoldsThem) {
  ASSERT_TRUE(_loader.Load());
  TableSetHold before = _data->Hold();
  const Unit& wren = Unit::Table()[200001];
  const TutorialText& text = TutorialText::Table()[860001];
  _files["GameRule"] = R"({"GoldMax": 7})";
  _files["UnitTable"] = R"([{"Id": 200002, "Name": "Ash"}])";
  // Both parts name unit 200001, which the new UnitTable lacks, so loading them would fail on the
  // missing key.
  _files.erase("UnitTable_Description");
  _files.erase("UnitTable_Status");
  const auto reload = [&] {
    const ValueTask<bool> load = _host.Start(_loader.LoadAsync());
    Finish(load);
    // LoadAsync leaves the rules out, so they are loaded separately to make up a whole login.
    return _loader.LoadGameRule() && load.TakeResult();
  };

  ASSERT_TRUE(reload());
  EXPECT_FALSE(Unit::Table().ContainsKey(200001));
  EXPECT_EQ(GameRule::Data().GoldMax, 7);
  // The reload did not touch the tutorial tables, so this must be the very same row.
  EXPECT_EQ(&TutorialText::Table()[860001], &text);
  {
    // While the scope lives, the static accessors answer from the held set, and Hold gives that
    // set again. Once it ends they return to the current tables, as the 7 below shows.
    const TableSetScope scope(before);
    EXPECT_EQ(&Unit::Table()[200001], &wren);
    EXPECT_EQ(GameRule::Data().GoldMax, 9);
    EXPECT_EQ(_data->Hold(), before);
  }
  EXPECT_EQ(GameRule::Data().GoldMax, 7);
  // The 23 common tables and the two rules.
  constexpr int kReplaced = 25;
  EXPECT_EQ(_data->CountReplacedAlive(), kReplaced);
  _data->ReleaseReplaced();
  // Releasing gives up only the hold of GameData itself. The set in "before" still keeps all 25
  // alive, so the reference to the old unit remains valid until the reset.
  EXPECT_EQ(_data->CountReplacedAlive(), kReplaced);
  EXPECT_EQ(wren.Name, "Wren");
  before.reset();
  EXPECT_EQ(_data->CountReplacedAlive(), 0);

  for (int login = 0; login < 3; ++login) {
    ASSERT_TRUE(reload());
    EXPECT_EQ(_data->CountReplacedAlive(), kReplaced);
    _data->ReleaseReplaced();
    // With no set held, nothing may pile up from one login to the next.
    EXPECT_EQ(_data->CountReplacedAlive(), 0);
  }
}

TEST_F(DataLoaderTest, ALoadOverFramesThatFailsOrIsStoppedSaysSo) {
  // The load is cut off at a wait, and its state must not remain at Loading.
  _host.Start(_loader.LoadAsync()).Stop();
  EXPECT_EQ(_loader.GetState(), State::Failed);

  // A load that fails while another one runs says so too.
  DataLoader alongside;
  alongside.OnLoad = [](const std::string&) { return DocumentData("[]"); };
  const Task other = _host.Start(alongside.LoadAsync());
  // Only this loader meets the missing table. Both loads share GameData, but the state and the
  // error belong to the loader, so the other one has to run on undisturbed.
  _files["TipTable"] = {};
  const ValueTask<bool> load = _host.Start(_loader.LoadAsync());
  Finish(load);
  EXPECT_EQ(load.TakeResult(), false);
  EXPECT_EQ(_loader.GetState(), State::Failed);
  EXPECT_EQ(_error, "TipTable: LoadData('TipTable') failed.");
  EXPECT_TRUE(other.IsRunning());

  Finish(other);
  EXPECT_EQ(alongside.GetState(), State::Loaded);
  // The stopped, the failed and the completed load must each have been counted out again.
  EXPECT_EQ(_data->RunningLoads, 0);
}

TEST_F(DataLoaderTest, TheLanguageHasAKeyCodeWhateverBecomesOfItsTable) {
  _files["LocalizationInfoTable"] = {};
  _loader.LoadInResources();
  EXPECT_THAT(_error, HasSubstr("LocalizationInfoTable"));
  // With no table there is still a code to return, the built-in "en".
  EXPECT_EQ(LocalizationInfo::GetKeyCode(LanguageCode::Korean), "en");

  _files["LocalizationInfoTable"] = R"([{"Id": 1, "Language": "English", "KeyCode": "EN"},
                                        {"Id": 2, "Language": "Korean", "KeyCode": "KO"}])";
  _error.clear();
  _loader.LoadInResources();
  EXPECT_EQ(_error, "");
  EXPECT_EQ(LocalizationInfo::GetKeyCode(LanguageCode::Korean), "KO");
  // Thai has no row, so the code of the English row is used. The lookup by code below is
  // case-sensitive and does not find "ko".
  EXPECT_EQ(LocalizationInfo::GetKeyCode(LanguageCode::Thai), "EN");
  EXPECT_EQ(LocalizationInfo::GetLocalizationInfoByKeyCode("ko"), nullptr);
}

TEST_F(DataLoaderTest, APatchCarriesWholeRecordsAndLastsUntilTheNextLoad) {
  ASSERT_TRUE(_loader.Load());
  int announced = 0;
  _data->TablesPatched.Add(this, [&] { ++announced; });
  const Tip& tip = Tip::Table()[820001];

  Patch(R"({"GameRule": {"GoldMax": 5000, "ChestRewardCycle": ["Common"]}, "NoSuchTable": [1]})");
  EXPECT_EQ(GameRule::Data().GoldMax, 5000);
  // The patch replaces the whole rule. GemMax was 8 but is not mentioned, so it falls back to its
  // default. The unknown table is passed over, and a patch of rules alone is not announced.
  EXPECT_EQ(GameRule::Data().GemMax, 0);
  EXPECT_THAT(GameRule::Data().ChestRewardCycle, ElementsAre(ChestRarityType::Common));
  EXPECT_EQ(announced, 0);

  Patch(R"({"UnitTable_Status": [{"Id": 200001, "Status": {"Armor": 4}}]})");
  const Unit& wren = Unit::Table()[200001];
  // Status is replaced and not merged, so MaxHp is gone, and StatusPerLevel is emptied because the
  // patch leaves it out. Fields that come from the other unit documents are kept.
  EXPECT_EQ(wren.Status, (StatusValues{{StatusType::Armor, 4}}));
  EXPECT_TRUE(wren.StatusPerLevel.empty());
  EXPECT_EQ(wren.Name + wren.Description, "WrenQuick");

  // Entries are applied in the order of the text and nothing is undone. The tip is changed, the
  // rule throws, and the runes after it are not reached.
  EXPECT_ERROR(Patch(R"({"TipTable": [{"Id": 820001, "TipText": "new"}], "GameRule": [], "RuneTable": [{"Id": 2}]})"),
               "must be an object");
  EXPECT_EQ(tip.TipText, "new");
  EXPECT_EQ(Rune::Table().Count(), 1);
  // One announcement is from the status patch, the other from the patch that threw, since it had
  // already changed a table.
  EXPECT_EQ(announced, 2);

  ASSERT_TRUE(_loader.Load());
  EXPECT_EQ(Tip::Table()[820001].TipText, "old");
  // The load built a new table with the old text. The row from before is no longer current but
  // still alive, and keeps what the patch wrote.
  EXPECT_EQ(tip.TipText, "new");
}

TEST_F(DataLoaderTest, WhatATypeWorkedOutFromItsTableLastsUntilThatTableChanges) {
  _files["RuneTable"] = R"([{"Id": 130001, "IsEnable": true}])";
  _files["TierLevelTable"] = R"([{"Id": 330001}])";
  _files["BotUserTable"] = R"([{"Id": 780001, "IsEnable": true, "TierLevel": 1},
                               {"Id": 780002, "IsEnable": true, "TierLevel": 2}])";
  ASSERT_TRUE(_loader.Load());
  EXPECT_EQ(Rune::MaxCardCount(), 1);
  EXPECT_EQ(TierLevel::MaxLevel(), 1);
  EXPECT_EQ(BotUser::GetBotUserBaseInfoCount(1), 1);
  // A bot has tier level 2, but the ladder has only one tier, so it is not counted yet.
  EXPECT_EQ(BotUser::GetBotUserBaseInfoCount(2), 0);

  // A change that no patch announced is not seen, until a patch of the runes themselves. The bots of a tier that a
  // patch adds are counted although the bots' table was not patched.
  const_cast<Rune&>(Rune::Table()[130001]).IsEnable = false;
  Patch(R"({"TierLevelTable": [{"Id": 330002}], "ChestTable": [{"Id": 10010101}]})");
  EXPECT_EQ(TierLevel::MaxLevel(), 2);
  EXPECT_EQ(BotUser::GetBotUserBaseInfoCount(2), 1);
  EXPECT_EQ(Rune::MaxCardCount(), 1);
  Patch(R"({"RuneTable": [{"Id": 130002, "IsEnable": true}, {"Id": 130003, "IsEnable": true}]})");
  // Three runes are in the table, but 130001 was switched off above. The answer 2 therefore shows
  // that the runes were counted afresh and not just added to.
  EXPECT_EQ(Rune::MaxCardCount(), 2);

  // A battle that holds the tables from before a reload keeps its own answers, and the rest of the game has new ones.
  const TableSetHold before = _data->Hold();
  ASSERT_TRUE(_loader.Load());
  // The files still describe one rune and one tier, so what the patches added is gone.
  EXPECT_EQ(Rune::MaxCardCount(), 1);
  EXPECT_EQ(TierLevel::MaxLevel(), 1);
  {
    const TableSetScope battle(before);
    EXPECT_EQ(Rune::MaxCardCount(), 2);
    EXPECT_EQ(TierLevel::MaxLevel(), 2);
  }
  EXPECT_EQ(Rune::MaxCardCount(), 1);

  // Levels are bytes: a ladder longer than a byte holds is refused rather than read as a short one.
  std::string tiers = R"({"TierLevelTable": [{"Id": 330001})";
  for (int level = 2; level <= 256; ++level) tiers += fmt::format(R"(, {{"Id": {}}})", 330000 + level);
  // Ids 330001 to 330256 make 256 levels, one more than a byte can number. The patch itself goes
  // through; the refusal comes when the highest level is worked out.
  Patch(tiers + "]}");
  EXPECT_THROW(TierLevel::MaxLevel(), std::length_error);
}

TEST(TableTypes, TheTypesThatKeepAnswersAboutTheirTablesForgetThemBeforeAPatch) {
  std::vector<std::string> names;
  for (const TableType& type : AllTableTypes()) {
    // A type that begins to keep answers about its table needs this hook and a place in the list
    // below, or its answers would outlast a patch.
    if (type.SetDirty) names.emplace_back(type.RowType->Name);
  }
  EXPECT_THAT(names, UnorderedElementsAre("ChampionCard", "ChampionCardLevel", "Rune", "SpellCard", "SummonerCardLevel",
                                          "TierLevel", "UserLevel", "BotUser", "TutorialDeck"));
}

TEST_F(DataLoaderTest, ATableIsUpdatedFromAnArrayItsTextOrAPack) {
  ASSERT_TRUE(_loader.Load());
  ITessary<int>& runes = *_data->FindRegistered("RuneTable");
  // The fixture's rune does not set IsEnable, so it does not count.
  EXPECT_EQ(Rune::MaxCardCount(), 0);

  const std::string text = R"([{"Id": 130001, "IsEnable": true}, {"Id": 130002, "IsEnable": true}])";
  DataPatch::UpdateTableFromData(runes, text, false);
  EXPECT_EQ(Rune::MaxCardCount(), 2);
  DataPatch::UpdateTableFromData(runes, PackOf(Json::Parse(R"([{"Id": 130002}, {"Id": 130009}])")), true);
  // The pack gives 130002 without IsEnable, and since records are replaced whole, that rune is no
  // longer enabled. Only 130001 is left to count.
  EXPECT_EQ(Rune::MaxCardCount(), 1);
  DataPatch::UpdateTableFromData(runes, Json::Parse(R"([{"Id": 130009, "IsEnable": true, "Name": "Ember"}])"), false);
  EXPECT_EQ(Rune::MaxCardCount(), 2);
  EXPECT_EQ(Rune::Table()[130009].Name, "Ember");

  // A parsed value that is not an array is passed over without an error, and so is an empty one.
  // The same object given as text is refused. In all three cases the keys stay as they were.
  DataPatch::UpdateTableFromData(runes, Json::Parse(R"({"Id": 130004, "IsEnable": true})"), false);
  DataPatch::UpdateTableFromData(runes, {}, false);
  EXPECT_ERROR(DataPatch::UpdateTableFromData(runes, std::string(R"({"Id": 130004})"), false), "must be an array");
  EXPECT_EQ(runes.Keys(), (std::vector<int>{130001, 130002, 130009}));
  EXPECT_EQ(Rune::MaxCardCount(), 2);
}

TEST_F(DataLoaderTest, APatchThatComesEarlyWaitsForItsTables) {
  const Task load = _host.Start(_loader.LoadAsync());
  // Stops as soon as the units are there, while the load as a whole is still running.
  while (!Unit::IsTableLoaded()) {
    _scheduler.BeginFrame(0.1f, 0.1f);
    _scheduler.ResumeAll();
  }
  Patch(R"({"UnitTable_Status": [{"Id": 200001, "Status": {"MaxHp": 1}}],
            "TutorialTextTable": [{"Id": 860001, "Text": "first"}]})");
  Finish(load);
  // The file says 90. The patch has to be applied after everything that the load itself writes, or
  // it would be lost.
  EXPECT_EQ(Unit::Table()[200001].Status.at(StatusType::MaxHp), 1);

  Patch(R"({"TutorialTextTable": [{"Id": 860001, "Text": "second"}]})");
  Finish(_host.Start(_loader.LoadTutorialDataAsync()));
  // Both patches came before the tutorial tables existed. The later one wins over the earlier one
  // and over the "old" in the file.
  EXPECT_EQ(TutorialText::Table()[860001].Text, "second");
}

TEST_F(DataLoaderTest, BuildsAPatchFromEncryptedFiles) {
  const TempFolder folder;
  const auto write = [&](const char* name, const char* text) {
    // Encrypts with the key that the loader uses for table files, so these look like real ones to
    // it.
    WriteFileAtomically(folder.Path() / name, *AesEncryptor::AesEncrypt(text, G::Passphrases().TableDataAesKey));
  };
  write("BotDeckTable.json.txt", "[]");
  write("TutorialTextTable.json.txt", R"([{"Id":1}])");
  write("GameRule.json.txt", "{}");

  Json patch;
  DataPatch::MakeJObjectForPatch(folder.Path(), patch);
  // The result is sorted neither by name nor in the order of Load, which takes the bot tables
  // before the tutorial ones.
  EXPECT_EQ(patch.Dump(), R"({"GameRule":{},"TutorialTextTable":[{"Id":1}],"BotDeckTable":[]})");
  // A second run into the same object would overwrite entries, so it is refused at the first name
  // already present.
  EXPECT_ERROR(DataPatch::MakeJObjectForPatch(folder.Path(), patch), "already has GameRule");

  WriteFileAtomically(folder.Path() / "TipTable.json.txt", "[plain]");
  EXPECT_THROW(DataLoader::LoadEncrpytedJsonFile(folder.Path(), "TipTable"), SerializationError);
}

TEST_F(DataLoaderTest, PushedDataReachesWhomItConcerns) {
  ASSERT_TRUE(_loader.Load());
  std::vector<DynDataId> ready;
  DynDataLoader& pushed = G::DynDataLoader();
  pushed.OnDataReadyCallback = [&](DynDataId id, const Json&) { ready.push_back(id); };
  // Pushed data is JSON turned into BSON and then compressed, and the receiver undoes this in
  // reverse.
  const auto payload = [](std::string_view text) { return Deflate(Bson::Dump(Json::Parse(text))); };

  pushed.OnDataReady(DynDataId::Game, payload(R"({"GameRule": {"NewsSlotCount": 5}})"));
  constexpr std::string_view kEvents = R"([
      {"Id": 1, "Type": "News", "EndTime": "9000-01-01T00:00:00", "Countries": ["All"]},
      {"Id": 2, "Type": "Notification", "EndTime": "9000-01-01T00:00:00", "Countries": ["All"]}])";
  pushed.OnDataReady(DynDataId::Festival, payload(kEvents));
  EXPECT_EQ(_festivals->NotificationContext()->GetNotification("KR").size(), 1u);
  // The same events are sent under two ids. Festival delivers the notification but not the news
  // item, which appears only once FestivalNews has brought it.
  EXPECT_TRUE(_festivals->NewsContext()->GetFilteredNewsAry("KR").empty());
  pushed.OnDataReady(DynDataId::FestivalNews, payload(kEvents));
  EXPECT_EQ(_festivals->NewsContext()->GetFilteredNewsAry("KR").size(), 1u);

  EXPECT_THROW(pushed.OnDataReady(DynDataId::Game, Bytes{1, 2, 3}), SerializationError);
  // Decompression succeeds here, but the first four bytes announce a BSON document of
  // 2,147,483,647 bytes where only five exist.
  EXPECT_THROW(pushed.OnDataReady(DynDataId::Game, Deflate(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0})), SerializationError);
  // The callback was not called for the two payloads that threw.
  EXPECT_THAT(ready, ElementsAre(DynDataId::Game, DynDataId::Festival, DynDataId::FestivalNews));
}

}  // namespace
}  // namespace velmor
