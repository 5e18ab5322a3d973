/*
 * Follows a replay link from a guild member's chat message to the balloon, the download and the
 * summary dialog, with bad input at each of these stages. Ann posts a text on the server's side,
 * the client shows it as a SharedReplayBalloon, and a tap there fetches the replay from the test
 * server's web state into the cache below the data folder. The tests then look at the screen and
 * at the files on disk.
 */
#include "battle_ui/replay/sharing/battle_record_digest.h"
#include "battle_ui/replay/store/battle_record_context.h"
#include "core/io/file.h"
#include "engine/scene/scene_loader.h"
#include "protocol/messages/chat.h"
#include "social_test.h"
#include "support/launcher/battle_steps.h"
#include "support/net/server/areas/web.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// What guild members post into the chat is read by everybody else's client, whatever it says.
class SharedReplayTest : public SocialTest {
 protected:
  void SetUp() override { JoinAnnsGuild(); }

  // The text goes out as it stands, without a check that it is a digest, so a test can post
  // anything.
  void AnnPosts(const std::string& text) {
    Act(*Ann, PqSendChatMessage{ChatMessageType::GuildSharedReplay, text});
    WaitFor("SharedReplayBalloon");
    Wait(0.5f);
  }

  static std::string Digest(std::string myName, std::string replayUrl) {
    return BattleRecordDigest{.MyName = std::move(myName), .EnemyName = "Somebody", .ReplayUrl = std::move(replayUrl)}
        .ToText();
  }

  // A link is a path relative to the cache: "20991231/junk.replay" ends up as
  // sharedReplay/20991231/junk.replay in the data folder.
  fs::path Cached(const std::string& replayUrl) const { return DataFolder / "sharedReplay" / replayUrl; }

  // A ranked battle of the player's against the test server's bot, whose replay the server then offers at that link.
  BattleRecord OfferOwnBattleAt(const std::string& replayUrl) {
    // The battle is started from the home page, so the Social page is left first and opened again
    // at the end, where AnnPosts needs the guild's chat.
    WaitAndTap("GoBackButton");
    BattleSteps::FightRankedByAutoPlay(*this);
    const BattleRecord& record = G::BattleRecordContext().BattleRecords.front();
    // The game has saved the replay in its data folder, and the server gets the same bytes. A
    // missing link or file makes value() throw, which ends the test here.
    Server.State<server::WebState>().Replays[replayUrl] = ReadFileText(DataFolder / record.ReplayUrl.value()).value();
    WaitAndTap("SocialButton");
    WaitFor("GuildInfo/GuildName");
    return record;
  }
};

TEST_F(SharedReplayTest, ATextThatIsNoDigestOffersNothing) {
  AnnPosts("not a digest");
  EXPECT_EQ(TextOf("SharedReplayBalloon/SenderText"), Nls::Str("Invalid link"));
  EXPECT_FALSE(Sees("SharedReplayBalloon/Players"));
  Screenshot("shared_replay_invalid");
  Tap("SharedReplayBalloon/WatchButton");
  Tap("SharedReplayBalloon/TitleBg");
  Wait(0.5f);
  // Neither tap may open a dialog or leave the main scene.
  EXPECT_FALSE(G::UiManager().GetLastModalHandle());
  EXPECT_EQ(G::Scenes().CurrentScene(), SceneName::Main);
}

// Once the cache sub-folder of a link's day could be the data folder itself.
TEST_F(SharedReplayTest, ALinkOutOfTheCacheIsNoLinkAndDeletesNothing) {
  // The file that "../kept.replay" would reach from the cache folder, one level up.
  const fs::path kept = DataFolder / "kept.replay";
  WriteFileAtomically(kept, "a replay");
  AnnPosts(Digest("Ann", "../kept.replay"));
  EXPECT_EQ(TextOf("SharedReplayBalloon/SenderText"), Nls::Str("Invalid link"));
  Tap("SharedReplayBalloon/WatchButton");
  Wait(0.5f);
  EXPECT_TRUE(fs::exists(kept));
  // Stands for the rest of the data folder, which has to survive as well.
  EXPECT_TRUE(fs::exists(DataFolder / "preferences.json"));
}

TEST_F(SharedReplayTest, ADownloadThatIsNoReplayIsNotKept) {
  // The link is well formed, so the balloon shows its players as usual and the trouble starts only
  // with the content that comes down.
  Server.State<server::WebState>().Replays["20991231/junk.replay"] = "not a replay";
  AnnPosts(Digest("Ann", "20991231/junk.replay"));
  EXPECT_EQ(TextOf("SharedReplayBalloon/MyInfo/Account/Nickname"), "Ann");
  WaitAndTap("SharedReplayBalloon/WatchButton");
  WaitFor(ByText(Nls::Str("Replay no longer available.")));
  // After the failure the button can be tapped again, nothing stays in the cache and the game has
  // not turned to replaying.
  EXPECT_TRUE(Get("SharedReplayBalloon/WatchButton").Require<CustomButton>().Interactable);
  EXPECT_FALSE(fs::exists(Cached("20991231/junk.replay")));
  EXPECT_FALSE(G::GameContext().IsReplay);
}

TEST_F(SharedReplayTest, ABattleOfAPlayerWhoIsNotInItIsInvalid) {
  OfferOwnBattleAt("20991231/other.replay");
  AnnPosts(Digest("Nobody", "20991231/other.replay"));
  WaitAndTap("SharedReplayBalloon/TitleBg");
  WaitFor(ByText(Nls::Str("Invalid replay data.")));
  WaitUntilGone(ByText(Nls::Str("Invalid replay data.")));
  // Unlike the junk above, this is a real replay, so it stays cached although the digest's name
  // fits neither player.
  EXPECT_TRUE(fs::exists(Cached("20991231/other.replay")));
  WaitAndTap("SharedReplayBalloon/MyInfo");
  Wait(0.5f);
  EXPECT_FALSE(G::UiManager().GetLastModalHandle());
}

// The bot has no profile of its own in the record: what the battle knows of it is shown, and nothing more.
TEST_F(SharedReplayTest, TheSummaryOfASharedBattleLeadsToBothPlayers) {
  const BattleRecord record = OfferOwnBattleAt("20991231/mine.replay");
  AnnPosts(BattleRecordDigest::Of(record, G::Uid(), "20991231/mine.replay").ToText());
  WaitAndTap("SharedReplayBalloon/TitleBg");
  WaitFor("ReplayBattleResultDialog");
  Wait(0.5f);
  Screenshot("shared_replay_summary");
  EXPECT_EQ(TextOf("ReplayBattleResultDialog/MyInfo/Account/Nickname"), G::Uc().User->Name);
  // The balloon lies behind the dialog, which has to go before EnemyInfo can be tapped.
  G::UiManager().HideModal("ReplayBattleResultDialog");
  WaitUntilGone("ReplayBattleResultDialog");

  // The profile below is to be built without one from the record, so the test means nothing if the
  // bot has one.
  ASSERT_FALSE(record.BotProfile);
  WaitAndTap("SharedReplayBalloon/EnemyInfo");
  WaitFor("ProfileDialog");
  Wait(0.5f);
  Screenshot("shared_replay_bot_profile");
}

}  // namespace
}  // namespace velmor
