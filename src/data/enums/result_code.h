#pragma once

#include "core/records/enum_table.h"

namespace velmor {

// The outcome of every rule check and every request. Only `Ok` is success; zero is no code at all. Failures are
// negative and grouped by area, and the server uses the same numbers.
VELMOR_ENUM(ResultCode, int, Ok = 1, Fail = -1,

            // Transport and client
            LoginFail = -100, RequestFail = -101, CommandRequired = -102, CommandNotFound = -103,
            SessionNotFound = -104, ConnectableServiceNotFound = -105, NetworkNotReachable = -106,
            ServiceCapacityFull = -107, ClientSendFail = -108,

            // Server internals
            InternalFail = -10000, DbFail = -10001, CacheFail = -10002, ParameterFail = -10003,
            ExceptionOccured = -10004,

            // General rules and currencies
            LogicFail = -20000, NotPermitted = -20701, NotEnoughGem = -20103, NotEnoughGold = -20104,
            NotEnoughDust = -20105,

            // Gaining goods
            GainFailedMaxSummonerCard = -20203, GainFailedMaxChampionCard = -20204, GainFailedMaxGold = -20205,
            GainFailedMaxGem = -20206, GainFailedMaxDust = -20207, GainFailedMaxExp = -20208,
            GainFailedAlreadyHasSpellCard = -20221, GainFailedAlreadyHasRune = -20222,
            GainFailedAlreadyHasPlayerIcon = -20223, GainFailedInvalidGoods = -20231, GainFailedNegativeValue = -20232,

            // Names, festivals, quests and cards
            UserNameInvalid = -20302, TeamNameInvalid = -20303, PlayerIconIdInvalid = -20304, FestivalNotExist = -20361,
            FestivalRewardAlreadyReceived = -20362, QuestRenewLimitExceed = -20381, SummonerCardNotExist = -20391,
            ChampionCardNotExist = -20392, SummonerCardMaxLevel = -20393, ChampionCardMaxLevel = -20394,
            SummonerCardNotEnough = -20395, ChampionCardNotEnough = -20396, RuneRequiredLevelNotEnough = -20397,
            RuneRequiredNotMatchType = -20398,

            // Shop
            SummonerCardBuyLimitExceed = -20401, ChampionCardBuyLimitExceed = -20402, NotOnSale = -20404,
            PaymentOptionInvalid = -20405, DailyProductNotExist = -20406, DailyProductAllReceipt = -20407,
            DailyProductAlreadyReceiptToday = -20408,

            // Guilds
            GuildNotExist = -20901, GuildMemberFull = -20902, GuildNameInvalid = -20903, GuildNameDuplicate = -20904,
            GuildNoticeInvalid = -20905, GuildAlreadyJoined = -20906, GuildAlreadyJoinRequested = -20907,
            GuildMemberDbFailed = -20908, GuildLeaderCantLeave = -20909, GuildMemberLeave = -20910,
            GuildFailChangeLeader = -20911, GuildNotEnoughDonationCard = -20912,
            GuildIndividualDonationCountExcess = -20913, GuildDailyDonationCountExcess = -20914,
            GuildDonationRequestCoolTime = -20915, GuildDonationResponseCoolTime = -20916,
            GuildDonationExpireMessage = -20917, GuildDescInvalid = -20918, GuildFriendlyBattleExpired = -20919,
            GuildFriendlyBattleAlreadyRequested = -20920, GuildHasNotAuth = -20921, GuildMemberNotAlive = -20922,
            GuildTierInvalid = -20923, GuildJoinTypeChanged = -20924, GuildAlreadySharedReplay = -20925,

            // Personal matches
            PersonalMatchFailedJoinedOtherRoom = -21002,

            // Authentication and login
            AuthenticationFail = -30000, SaNoUser = -30001, FacebookAuthenFail = -30011, BindNoSessionFail = -30101,
            BindStubbornFail = -30102, LoginFailed = -30200, UserBanned = -30201, UserUnregistered = -30202,
            AuthBanned = -30203, InvalidClientVersion = -30230, LoadDynDataFail = -30232, AuthAlreadyBind = -30300,
            AuthBindedToOtherAccount = -30301,

            // Matching and rooms
            MatchCancelFail = -40000, MatchFail = -40001, RoomAlreadyStarted = -40002, RoomNotExist = -40003,
            RoomAlreadyJoinedOther = -40004,

            // Payment
            PaymentFail = -50000, PaymentInvalidReceipt = -50001, PaymentNotExist = -50002,
            PaymentAlreadyGiven = -50003, PaymentGivenWithoutReceiptToken = -50004, PaymentUnparsableReceipt = -50005,
            PaymentRefunded = -50006, PaymentInvalidProduct = -50007, PaymentReceiptServerConnectionFail = -50008,

            // Channels and presence
            ChannelOffline = -60001, UserOffline = -60002, ServiceOffline = -60004);

}  // namespace velmor
