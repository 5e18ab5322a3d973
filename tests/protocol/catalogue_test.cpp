/*
 * Checks the message types of the catalogue, and records they carry, against the bytes and
 * documents they travel as. Some tests walk the catalogue by reflection: they decode an empty body
 * to get a message at its defaults, change it in place, then encode, decode and compare it. Others
 * compare single messages with bytes written by hand, which fix the field numbers, what is left
 * out at its default, and which enum values are refused. A few go through BSON, the form of a
 * replay, or cover channel names and alias conflicts.
 */
#include "protocol/catalogue.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "core/records/bson.h"
#include "core/records/json.h"
#include "core/records/protobuf.h"
#include "core/records/reflection.h"
#include "model/guild/guild_context.h"
#include "model/user/user_context.h"
#include "protocol/any_message.h"
#include "protocol/chat_channels.h"
#include "protocol/messages/account.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chests.h"
#include "protocol/messages/dev.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/posts.h"
#include "protocol/messages/session.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/user.h"
#include "protocol/room/room_messages.h"

namespace velmor {
namespace {

// Gives every member, at any depth, a value other than its default.
void Fill(ValueRef value, int& counter) {
  const ValueType& type = *value.Type;
  // In documents goods are a text, which has a count only for cards.
  if (value.Is<Goods>()) return CopyValue(value, ValueOf(Goods::ChampionCard(110001, ++counter)));
  switch (type.Kind) {
    case ValueKind::Bool:
      return SetFromText(value, "true");
    case ValueKind::Enum:
      return SetFromText(value, type.Enum().Members().back().Name);
    case ValueKind::DateTime:
      return SetFromText(value, "2024-05-06T07:08:09Z");
    case ValueKind::TimeSpan:
      return SetFromText(value, "01:02:03");
    case ValueKind::Bytes:
      // A zero byte in the middle would show up a copy that stops there, as with a C string.
      value.As<Bytes>() = {1, 0, 255};
      return;
    case ValueKind::Record:
      for (const Field& field : type.AsRecord().Fields()) Fill(field.In(value.Data), counter);
      return;
    case ValueKind::Optional:
      return Fill(HeldForWriting(value), counter);
    case ValueKind::Pointer:
      // A pointer needs a concrete record before it has members to fill; RbExecuteSkill serves for
      // each one, so it must fit the pointer types that are reached from here.
      return Fill(EmplaceRecord(value, RbExecuteSkill::kRecordType), counter);
    case ValueKind::List:
      // Two elements, so that a reader keeping just the last one is caught.
      for (int i = 0; i < 2; ++i) Fill({type.Element, type.List->Append(value.Data)}, counter);
      return;
    case ValueKind::Map: {
      // The key is filled before it goes in, since changing a key that is already in the map would
      // leave it in the wrong place.
      AnyValue key(*type.Key);
      Fill(key.Get(), counter);
      bool isNew = false;
      return Fill({type.Element, type.Map->Insert(value.Data, key.Get().Data, isNew)}, counter);
    }
    default:
      // Keeps the number between 1 and 120: counter 1 gives 2, 119 gives 120 and 120 gives 1. It
      // is never 0, which would be left out as a default, and it fits a signed byte. Texts get the
      // same digits.
      return SetFromText(value, std::to_string(++counter % 120 + 1));
  }
}

Bytes Encoded(const AnyMessage& message) {
  Bytes body;
  message.Encode(body);
  return body;
}

TEST(CatalogueTest, HoldsEveryMessageUnderTheServersId) {
  std::map<std::string_view, int> families, ids;
  for (const auto& [id, type] : MessageCatalogue().Types()) {
    ++families[type->Name.substr(0, 2)];
    ids[type->Name] = id;
    EXPECT_EQ(type->FullName(), "GameCommon.Message." + std::string(type->Name));
  }
  EXPECT_EQ(families,
            (std::map<std::string_view, int>{{"Pq", 93}, {"Pr", 35}, {"Pc", 28}, {"Rb", 12}, {"Rc", 7}, {"Rq", 1}}));
  EXPECT_THAT(ids, testing::IsSupersetOf(std::map<std::string_view, int>{{"PcFirst", 1},
                                                                         {"PcIdleEcho", 2},
                                                                         {"PqLogin", 132003},
                                                                         {"PrLogin", 1518660},
                                                                         {"PcKickClient", 694845},
                                                                         {"PcSendToRoom", 1795526},
                                                                         {"RbCastSpellCard", 2084674}}));
  EXPECT_EQ(MessageCatalogue().GetType(3), nullptr);
}

TEST(CatalogueTest, RefusesAnAliasThatIsTakenOrNotPositive) {
  NomivexTable table;
  table.AddNomivex(PqPing::kRecordType, 5);
  EXPECT_THAT([&] { table.AddNomivex(PrPing::kRecordType, 5); },
              testing::ThrowsMessage<std::logic_error>(
                  "Alias conflict. GameCommon.Message.PrPing and GameCommon.Message.PqPing have same alias 5."));
  EXPECT_THROW(table.AddNomivex(PrPing::kRecordType, 0), std::out_of_range);
}

TEST(CatalogueTest, EveryMessageSurvivesTheWire) {
  int counter = 0;
  for (const auto& [id, type] : MessageCatalogue().Types()) {
    // An empty body decodes to a message with its members at their defaults, which is how a
    // message is made from its type alone. Value() gives a read-only view, so the cast is needed
    // to fill the message in place.
    const AnyMessage sent = AnyMessage::Decode(*type, {});
    Fill({type, const_cast<void*>(sent.Value().Data)}, counter);
    const AnyMessage received = AnyMessage::Decode(*type, Encoded(sent));
    EXPECT_EQ(received.Id(), id);
    EXPECT_TRUE(ValuesEqual(received.Value(), sent.Value())) << ValueToString(received.Value());
  }
}

TEST(CatalogueTest, EveryMessageOfAReplaySurvivesBson) {
  int counter = 0;
  std::vector<std::shared_ptr<MessageBase>> replay;
  // Each pointer starts out null and is filled as soon as it is added; the reference from
  // emplace_back may not outlive the next one, as the vector can move its elements.
  Fill(EmplaceRecord(ValueOf(replay.emplace_back()), PcGameResult::kRecordType), counter);
  for (const Subtype& subtype : *RoomMessageBase::kRecordType.Subtypes) {
    Fill(EmplaceRecord(ValueOf(replay.emplace_back()), *subtype.Type), counter);
  }
  const auto read = Bson::Deserialize<decltype(replay)>(Bson::Serialize(replay));
  EXPECT_TRUE(ValuesEqual(ValueOf(read), ValueOf(replay)));
}

// The texts kept as plain strings anywhere below `type`, as "Record.Member". A list's elements and a map's keys are
// always there, so they are not counted.
void FindPlainTexts(const ValueType& type, std::set<const ValueType*>& seen, std::vector<std::string>& found) {
  // Each type is visited once. This keeps the walk finite when a record contains itself, and keeps
  // a text from being listed again for each message that shares the record.
  if (!seen.insert(&type).second) return;
  // Lists, optionals and map values are entered through Element; a map's Key is not followed. An
  // optional text passes here without being listed, because only a direct String member is
  // reported below.
  if (type.Kind != ValueKind::Record) {
    if (type.Element) FindPlainTexts(*type.Element, seen, found);
    return;
  }
  const RecordType& record = type.AsRecord();
  for (const Field& field : record.Fields()) {
    if (field.Type->Kind == ValueKind::String) found.push_back(fmt::format("{}.{}", record.Name, field.Name));
    FindPlainTexts(*field.Type, seen, found);
  }
  // A member typed as a base can hold a subtype with texts of its own, so the walk goes up to the
  // root and on to the subtypes listed there.
  if (const RecordType* root = record.SubtypeRoot(); root && root->Subtypes) {
    for (const Subtype& subtype : *root->Subtypes) FindPlainTexts(*subtype.Type, seen, found);
  }
}

// A text that is not there is left out, and an empty one is written with no bytes: the two come back apart, from the
// wire and from a replay, for every text of every message, of the account and of the guild.
TEST(CatalogueTest, EveryTextTellsNoneFromEmpty) {
  std::set<const ValueType*> seen;
  std::vector<std::string> plain;
  // The three walks share seen, so a type met in a message is not searched again for the account
  // or the guild, and all finds end up in one list.
  for (const auto& [id, type] : MessageCatalogue().Types()) FindPlainTexts(*type, seen, plain);
  FindPlainTexts(TrackableUserContext::kRecordType, seen, plain);
  FindPlainTexts(TrackableGuildContext::kRecordType, seen, plain);
  EXPECT_THAT(plain, testing::IsEmpty());

  // A field opens with its number times 8 plus its wire type: 0x08 is number 1 as a varint, and
  // 0x12 is number 2 with a length, here 0. The absent name leaves out both bytes.
  EXPECT_EQ(Encoded(PcUserNameChange{.Uid = 1, .Name = ""}), (Bytes{0x08, 1, 0x12, 0}));
  EXPECT_EQ(Encoded(PcUserNameChange{.Uid = 1}), (Bytes{0x08, 1}));
  for (const auto& [id, type] : MessageCatalogue().Types()) {
    for (const Field& field : type->Fields()) {
      // A type has one description object, so comparing addresses is enough. Only direct members
      // are tried here; texts in nested records are covered by the walk above.
      if (field.Type != &TypeOf<std::optional<std::string>>()) continue;
      for (const std::optional<std::string>& text : {std::optional<std::string>(""), std::optional<std::string>()}) {
        const AnyMessage sent = AnyMessage::Decode(*type, {});
        field.In(const_cast<void*>(sent.Value().Data)).As<std::optional<std::string>>() = text;
        const AnyMessage received = AnyMessage::Decode(*type, Encoded(sent));
        EXPECT_EQ(field.In(received.Value().Data).As<std::optional<std::string>>(), text)
            << type->Name << "." << field.Name;
      }
    }
  }

  // A replay written before texts were kept apart has no member for an empty one.
  using Replay = std::vector<std::shared_ptr<MessageBase>>;
  const auto empty = std::make_shared<RbFinishGame>();
  empty->MapName = "";
  const Replay replay{empty, std::make_shared<RbFinishGame>()};
  const auto read = Bson::Deserialize<Replay>(Bson::Serialize(replay));
  EXPECT_EQ(dynamic_cast<const RbFinishGame&>(*read.at(0)).MapName, "");
  EXPECT_EQ(dynamic_cast<const RbFinishGame&>(*read.at(1)).MapName, std::nullopt);
  const auto old = Bson::Deserialize<Replay>(
      Bson::Dump(Json::Parse(R"([{"$type": "velmor.RbFinishGame, velmor", "WinnerSide": "PlayerLeft"}])")));
  EXPECT_EQ(dynamic_cast<const RbFinishGame&>(*old.at(0)).MapName, std::nullopt);
}

TEST(CatalogueTest, WritesTheBodiesThatTheServerExpects) {
  EXPECT_EQ(Encoded(PqLogin{}), Bytes{});
  // 0x10 is number 2, the flag, and 0x1A number 3, the name: an empty name still goes out, so a
  // cleared name differs from one not given.
  EXPECT_EQ(Encoded(PqSetTeam{.DirtyFlag = UserTeamDirtyFlag::Name, .Name = ""}), (Bytes{0x10, 1, 0x1A, 0}));
  // Empty slots are sent too, one field each, and flags travel as they are.
  EXPECT_EQ(Encoded(PqSetTeam{.TeamId = 21, .DirtyFlag = UserTeamDirtyFlag::Rune, .RuneIds = {5, 0, 0, 0, 0, 0, 9}}),
            (Bytes{0x08, 21, 0x10, 16, 0x38, 5, 0x38, 0, 0x38, 0, 0x38, 0, 0x38, 0, 0x38, 0, 0x38, 9}));
  // Flags may be combined, so a bit pattern is not checked against the declared members on either
  // side.
  const Bytes odd = Encoded(PqSetTeam{.DirtyFlag = UserTeamDirtyFlag{0x40}});
  EXPECT_EQ(AnyMessage::Decode(PqSetTeam::kRecordType, odd).As<PqSetTeam>()->DirtyFlag, UserTeamDirtyFlag{0x40});
  // A negative number is widened to 64 bits and takes ten varint bytes, plus one for the tag.
  EXPECT_EQ(Encoded(PcIdleEcho{-5}).size(), 11u);
  // The same 9 passes in PqSetGuildSetting and is refused in PqCreateGuild: the first carries the
  // join type as a plain number, the second as an enum that is checked.
  EXPECT_EQ(Encoded(PqSetGuildSetting{.JoinType = 9}), (Bytes{0x20, 9}));
  EXPECT_THROW(Encoded(PqCreateGuild{.JoinType = GuildJoinType{9}}), SerializationError);
  // The check runs on reading too: 0 is no valid value for this member, although leaving the
  // member out is accepted.
  EXPECT_THROW(AnyMessage::Decode(PcKickClient::kRecordType, Bytes{0x08, 0}), SerializationError);
}

TEST(CatalogueTest, SessionRequestsKeepTheirFieldsOnTheWire) {
  // The language "none" is -1, which a varint writes in ten bytes; the first language is 0 and is left out.
  Bytes none = Encoded(PqLogin{.LanguageCode = LanguageCode::None});
  EXPECT_EQ(none, (Bytes{0x38, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
  EXPECT_EQ(Encoded(PqLogin{.LanguageCode = LanguageCode{0}}), Bytes{});
  EXPECT_EQ(AnyMessage::Decode(PqLogin::kRecordType, none).As<PqLogin>()->LanguageCode, LanguageCode::None);
  // An empty phone number is still sent, with no bytes.
  EXPECT_EQ(Encoded(PqLogin{.PhoneNumber = ""}), (Bytes{0x42, 0}));
  EXPECT_EQ(Encoded(PqReportDevice{.PhoneNumber = ""}), (Bytes{0x2A, 0}));
  EXPECT_EQ(Encoded(PqBindSession{.SessionToken = 5}), (Bytes{0x08, 5}));

  const auto steps = UserTutorial::InGameTutorialStage1 | UserTutorial::InGameTutorialStage2;
  const Bytes tutorial = Encoded(PqCompleteTutorial{steps});
  EXPECT_EQ(tutorial, (Bytes{0x08, 3}));
  EXPECT_EQ(AnyMessage::Decode(PqCompleteTutorial::kRecordType, tutorial).As<PqCompleteTutorial>()->Tutorial, steps);
}

TEST(CatalogueTest, CardAndChestRecordsKeepTheirShape) {
  EXPECT_EQ(Protobuf::Serialize(ChampionCardInfo{}), Bytes{});
  // Towers keep their places, a zero id included, whether the ids come one to a field or packed.
  const SummonerCardInfo summoner{.GuardTowerObjIds = {7, 0, 8}};
  EXPECT_EQ(Protobuf::Serialize(summoner), (Bytes{0x28, 7, 0x28, 0, 0x28, 8}));
  // 0x2A is the same number 5 as 0x28, but with a length: 3 bytes that hold all the ids. Writing
  // uses one form, reading accepts both.
  EXPECT_EQ(Protobuf::Deserialize<SummonerCardInfo>(Bytes{0x2A, 3, 7, 0, 8}).GuardTowerObjIds,
            summoner.GuardTowerObjIds);

  EXPECT_EQ(Protobuf::Serialize(ChestOpenResult{.ChestId = 4}), (Bytes{0x08, 4}));
  // Rewards split by a dust reward between them are still one list, in order.
  const Bytes first = Protobuf::Serialize(ChestOpenResult{.Rewards = {Goods::ChampionCard(110001, 2)}});
  const Bytes dust = Protobuf::Serialize(ChestOpenResult{.GrindedRewards = {Goods::ChampionCard(110002, 1)}});
  const Bytes second = Protobuf::Serialize(ChestOpenResult{.Rewards = {Goods::ChampionCard(110003, 5)}});
  // Joining encoded parts is the same as merging the messages: a repeated field adds to its list,
  // wherever its entries stand in the body.
  Bytes body = first;
  body.insert(body.end(), dust.begin(), dust.end());
  body.insert(body.end(), second.begin(), second.end());
  const auto read = Protobuf::Deserialize<ChestOpenResult>(body);
  EXPECT_EQ(read.Rewards, (std::vector{Goods::ChampionCard(110001, 2), Goods::ChampionCard(110003, 5)}));
  EXPECT_EQ(read.GrindedRewards, std::vector{Goods::ChampionCard(110002, 1)});

  // A digest at its defaults is still an element of the list.
  const Bytes digests = Encoded(PrLogin{.DynDataDigests = {DynDataDigest{}}});
  EXPECT_EQ(digests, (Bytes{0x5A, 0}));
  EXPECT_EQ(AnyMessage::Decode(PrLogin::kRecordType, digests).As<PrLogin>()->DynDataDigests.size(), 1u);
  EXPECT_THROW(Encoded(PrLogin{.DynDataDigests = {DynDataDigest{DynDataId{4}}}}), SerializationError);
}

TEST(CatalogueTest, GuildBodiesCheckOnlyTheirDeclaredEnums) {
  EXPECT_EQ(Encoded(PqCreateGuild{.JoinType = GuildJoinType::None, .Locale = LocaleCode::None}), Bytes{});
  EXPECT_THROW(Encoded(PqCreateGuild{.Locale = LocaleCode{58}}), SerializationError);
  EXPECT_EQ(Encoded(PqSetGuildSetting{.Locale = 58}), (Bytes{0x30, 58}));
  // False is left out, so the receiver sees only the Uid and has to read a missing Ok as false.
  EXPECT_EQ(Encoded(PqConfirmJoinGuildRequest{.Uid = 7, .Ok = false}), (Bytes{0x08, 7}));
  EXPECT_EQ(Encoded(PqSearchGuild{.Name = ""}), (Bytes{0x0A, 0}));
  // The founding time is always there, as the smallest time when unset.
  EXPECT_EQ(Protobuf::Serialize(GuildDigestData{}), (Bytes{0x62, 0x04, 0x08, 0x01, 0x10, 0x0F}));

  EXPECT_EQ(Protobuf::Serialize(ChatMessageInfo{.Uid = 3}), (Bytes{0x10, 3}));
  EXPECT_EQ(Protobuf::Deserialize<ChatMessageInfo>(Bytes{0x10, 3}).Type, ChatMessageType::None);
  EXPECT_THROW(Protobuf::Deserialize<ChatMessageInfo>(Bytes{0x08, 5}), SerializationError);
}

TEST(CatalogueTest, RequestsWithoutMembersHaveEmptyBodies) {
  for (const AnyMessage& empty :
       {AnyMessage(PqLeaveGuild{}), AnyMessage(PqOpenFreeChest{}), AnyMessage(PqOpenHonorChest{}),
        AnyMessage(PqRefreshShop{}), AnyMessage(PqGetAdReward{}), AnyMessage(PqDevGainAllItems{}),
        AnyMessage(PqDevGainHonorChestPoint{}), AnyMessage(PqDevGainFreeChestCount{}),
        AnyMessage(PqDevGetUserContext{}), AnyMessage(PqDevTestButtonClick{}), AnyMessage(PqGainDonationCard{}),
        AnyMessage(PqJoinChatChannel{}), AnyMessage(PqGetRankGuilds{}), AnyMessage(PqGetRankUsers{})}) {
    EXPECT_EQ(Encoded(empty), Bytes{}) << empty.Name();
  }
}

TEST(CatalogueTest, DeveloperAndGuildRequestsKeepWhatTheServerNeeds) {
  // Goods are always sent, even empty ones.
  EXPECT_EQ(Encoded(PqDevGainGoods{}), (Bytes{0x0A, 0}));
  const Bytes all = Encoded(PqDevProgressTutorial{UserTutorial::TutorialAll});
  // TutorialAll has all bits set, which is -1 as a signed number and so takes the longest varint,
  // ten bytes.
  EXPECT_EQ(all, (Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
  EXPECT_EQ(AnyMessage::Decode(PqDevProgressTutorial::kRecordType, all).As<PqDevProgressTutorial>()->Tutorial,
            UserTutorial::TutorialAll);
  // The request time names the request being answered, so it goes out even when unset.
  EXPECT_EQ(Encoded(PqDonateCard{.DonationCount = 1}), (Bytes{0x20, 1, 0x2A, 0x04, 0x08, 0x01, 0x10, 0x0F}));
  EXPECT_EQ(Encoded(PqSendChatMessage{ChatMessageType::GuildNormal, ""}), (Bytes{0x08, 101, 0x12, 0}));
  // The 0 is kept, since each entry of a list is written, even one that a single member would
  // leave out.
  EXPECT_EQ(Encoded(PqGetGuildDigests{{0, 4}}), (Bytes{0x08, 0, 0x08, 4}));
}

TEST(CatalogueTest, ChestAndShopBodiesCarryOnlyWhatIsSet) {
  EXPECT_EQ(Encoded(PqUnlockChest{.SlotId = 3, .WatchAd = false}), (Bytes{0x08, 3}));
  // A price is a little-endian float; a purchase date is never sent.
  EXPECT_EQ(Protobuf::Serialize(ReceiptInfo{.Market = MarketType::GoogleStore, .Price = 1.5f}),
            (Bytes{0x10, 12, 0x1D, 0x00, 0x00, 0xC0, 0x3F}));
  // A price of 0 leaves no bytes, like one never set, so the two cannot be told apart on the other
  // side.
  EXPECT_EQ(Protobuf::Serialize(ReceiptInfo{.Price = 0}), Bytes{});
  EXPECT_THROW(Encoded(PqBuyCashProductPrepare{.ProductId = 1, .Market = MarketType{13}}), SerializationError);
}

TEST(CatalogueTest, PostsAndQuestReportsKeepTheirFields) {
  const DateTime sent = DateTime::FromCalendar(2024, 1, 2);
  // A donation with only its time set encodes as the tag 0x2A, a length and the time. The posts
  // below reuse it from the second byte on, because there the same time stands under the tag 0x22.
  const Bytes sentTime = Protobuf::Serialize(PqDonateCard{.ReqeustTime = sent});
  const Bytes zeroTime{0x04, 0x08, 0x01, 0x10, 0x0F};
  // A gift carries no text and a mail no goods; the unset expiry still goes out, for the receiver to fill in.
  Bytes gift{0x08, 5, 0x10, 1, 0x22};
  gift.insert(gift.end(), sentTime.begin() + 1, sentTime.end());
  gift.push_back(0x2A);
  gift.insert(gift.end(), zeroTime.begin(), zeroTime.end());
  gift.insert(gift.end(), {0x30, 2, 0x38, 7, 0x40, 3});
  EXPECT_EQ(
      Protobuf::Serialize(UserPost::Create(5, PostType::Gift, std::nullopt, sent, {GoodsType::ChampionCard, 7, 3})),
      gift);
  EXPECT_EQ(Protobuf::Deserialize<UserPost>(gift).Message, std::nullopt);

  Bytes mail{0x08, 5, 0x10, 2, 0x1A, 2, 'H', 'i', 0x22};
  mail.insert(mail.end(), sentTime.begin() + 1, sentTime.end());
  mail.push_back(0x2A);
  mail.insert(mail.end(), zeroTime.begin(), zeroTime.end());
  EXPECT_EQ(Protobuf::Serialize(UserPost::Create(5, PostType::Mail, "Hi", sent)), mail);
  // A letter with no words still carries its text, and comes back as such.
  Bytes blank = mail;
  // Bytes 6 and 7 are the H and i, and byte 5 is their length; dropping the two and setting the
  // length to 0 gives the same mail with an empty text.
  blank.erase(blank.begin() + 6, blank.begin() + 8);
  blank[5] = 0;
  EXPECT_EQ(Protobuf::Serialize(UserPost::Create(5, PostType::Mail, "", sent)), blank);
  EXPECT_EQ(Protobuf::Deserialize<UserPost>(blank).Message, "");

  EXPECT_THROW(Protobuf::Serialize(UserPost{.PostType = PostType{3}}), SerializationError);
  // Both the post's type and, under 0x30, the type of its goods are checked on reading.
  EXPECT_THROW(Protobuf::Deserialize<UserPost>(Bytes{0x10, 3}), SerializationError);
  EXPECT_THROW(Protobuf::Deserialize<UserPost>(Bytes{0x30, 4}), SerializationError);

  EXPECT_EQ(Encoded(PqTakePost{{3, 0, 7}, true}), (Bytes{0x08, 3, 0x08, 0, 0x08, 7, 0x10, 1}));
  // A packed block holding 3 and 0, followed by a single 7, still makes one list in that order.
  const auto taken = AnyMessage::Decode(PqTakePost::kRecordType, Bytes{0x0A, 2, 3, 0, 0x08, 7});
  EXPECT_EQ(taken.As<PqTakePost>()->PostIds, (std::vector{3, 0, 7}));
  EXPECT_EQ(Encoded(PqUdpateQuest{.QuestId = 9, .Progress = 0}), (Bytes{0x08, 9}));
  EXPECT_EQ(Encoded(PqReloadPostData{}), Bytes{});
}

TEST(CatalogueTest, ARoomMessageIsOfTheClassThatItsBodyNames) {
  // The body wins over the type asked for: RcResumeGame is requested, but the bytes were written
  // from RbSetAiActive and that is what comes out.
  const AnyMessage message = AnyMessage::Decode(RcResumeGame::kRecordType, Encoded(RbSetAiActive{}));
  EXPECT_TRUE(message.As<RbSetAiActive>());
  EXPECT_TRUE(message.AsRoomMessage());
  EXPECT_FALSE(AnyMessage(PqPing{}).AsRoomMessage());
}

TEST(ChatChannelTest, NamesAndNumbersAgree) {
  using namespace ChatExtensions;
  EXPECT_EQ(GetNormalChannelName(7, LanguageCode::Korean), "N:Korean:7");
  EXPECT_TRUE(IsGuildChannel(GetGuildChannelName(1024)));
  // The number is read back from the end of the name; a name with none, or an empty one, gives -1
  // instead of an error.
  EXPECT_EQ(GetChannelNumber(GetPrivateChannelName(12)), 12);
  EXPECT_EQ(GetChannelNumber("G:"), -1);
  EXPECT_EQ(GetChannelNumber(""), -1);
}

}  // namespace
}  // namespace velmor
