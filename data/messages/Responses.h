/*
 * Defines the bodies of the server's answers, each a record whose Model base derives its byte
 * conversions from its type, tags and field list. FromBytes does not check the type, so the
 * decoder must pick the record that matches it. Fields sets the writing order, which in several
 * records differs from the order of the tags; reading accepts either. Several lists and maps go
 * under tags called Length or Count, because their count comes first on the wire. Most of the
 * repeated structures come from Records.h.
 */
#pragma once

#include "data/core/OrderedMap.h"
#include "data/messages/DataModel.h"
#include "data/messages/Records.h"
#include "data/messages/ResponseType.h"
#include "data/player/world/JiYuanItem.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Data
{

/// Every answer without a record of its own; the type's handler knows what the fields mean.
struct CommonResponseModel final : Model<CommonResponseModel>
{
    enum class Types : Tag
    {
        Id = 1,
        Count,
        ValueInt32,
        ValueInt64,
        Name,
        Message,
    };

    // A type must be given at construction, since this record has no type of its own and no
    // default constructor.
    ResponseType MessageType;
    // In a freshly read record, empty means that the field was not sent, so a handler can tell a
    // missing number from a 0.
    std::optional<int> Id;
    std::optional<int> Count;
    std::optional<int> ValueInt32;
    std::optional<std::int64_t> ValueInt64;
    std::string Name;
    std::string Message;

    explicit CommonResponseModel(ResponseType type) : MessageType(type) {}

    static void Fields(auto& self, auto&& field)
    {
        field(Types::Id, self.Id);
        field(Types::Count, self.Count);
        field(Types::ValueInt32, self.ValueInt32);
        field(Types::ValueInt64, self.ValueInt64);
        field(Types::Name, self.Name, Encoding::UnlessEmpty{});
        // An absent text and an empty one look the same to the handler, unlike the optional
        // numbers.
        field(Types::Message, self.Message, Encoding::UnlessEmpty{});
    }
};

struct OfflineRewardResponseModel final : Model<OfflineRewardResponseModel>
{
    static constexpr auto MessageType = ResponseType::OfflineReward;

    enum class Types : Tag
    {
        Length = 1,
        Time,
    };

    std::vector<ResourceRecord> Records;
    /// How long the player was away.
    std::int64_t Time = 0;

    static void Fields(auto& self, auto&& field)
    {
        // Time goes first although its tag is 2; the list under Length, with its count, follows.
        field(Types::Time, self.Time);
        field(Types::Length, self.Records);
    }
};

struct ExpResponseModel final : Model<ExpResponseModel>
{
    static constexpr auto MessageType = ResponseType::Exp;

    enum class Types : Tag
    {
        Current = 1,
        Delta,
        Reason,
    };

    Number Current;
    Number Delta;
    std::string Reason;

    static void Fields(auto& self, auto&& field)
    {
        // Each Number follows a mark, 1 for the current value and 2 for the change; the reader
        // tells the two apart by tag, not by mark.
        field(Types::Current, self.Current, Encoding::Marked{1});
        field(Types::Delta, self.Delta, Encoding::Marked{2});
        field(Types::Reason, self.Reason);
    }
};

/// PoJie is the breakthrough into the next location.
enum class CharactorUpgradeResult
{
    // Sent as numbers from 0 to 6, so an entry added in the middle would change the meaning of
    // those after it.
    None,
    Succeeded,
    Failed,
    HasPoJie,
    HasNotPoJie,
    CanNotPoJie,
    DidNotPoJie,
};

struct PlayerUpgradeResponseModel final : Model<PlayerUpgradeResponseModel>
{
    static constexpr auto MessageType = ResponseType::UpgradePlayer;

    enum class Types : Tag
    {
        Result = 1,
        Level,
    };

    CharactorUpgradeResult Result = CharactorUpgradeResult::None;
    int Level = 0;

    static void Fields(auto& self, auto&& field)
    {
        field(Types::Result, self.Result);
        field(Types::Level, self.Level);
    }
};

struct LogEventsResponseModel final : Model<LogEventsResponseModel>
{
    static constexpr auto MessageType = ResponseType::LogEvents;

    enum class Types : Tag
    {
        Length = 1,
        SubLength,
    };

    std::vector<LogEventRecord> LogEvents;

    // One event at age 17.9 and level 5 travels as tag 1, count 1, then tag 1 with 17 and tag 2
    // with 5.
    static void Fields(auto& self, auto&& field) { field(Types::Length, self.LogEvents); }
};

struct RankingResponseModel final : Model<RankingResponseModel>
{
    static constexpr auto MessageType = ResponseType::Ranking;

    enum class Types : Tag
    {
        Length = 1,
        Spacing,
    };

    // RankingRecord has no field for a place, so the order of this list matters and is to be kept.
    std::vector<RankingRecord> RankingRecords;
    int Spacing = 0;

    static void Fields(auto& self, auto&& field)
    {
        field(Types::Spacing, self.Spacing);
        field(Types::Length, self.RankingRecords);
    }
};

struct TianDaoGiftsResponseModel final : Model<TianDaoGiftsResponseModel>
{
    static constexpr auto MessageType = ResponseType::RetreiveGifts;

    enum class Types : Tag
    {
        Length = 1,
    };

    std::vector<TianDaoGiftRecord> TianDaoGiftRecords;

    static void Fields(auto& self, auto&& field) { field(Types::Length, self.TianDaoGiftRecords); }
};

struct LocationPopulationResponseModel final : Model<LocationPopulationResponseModel>
{
    static constexpr auto MessageType = ResponseType::LocationPopulations;

    enum class Types : Tag
    {
        Count = 1,
    };

    /// Players by location id.
    OrderedMap<int, int> Populations;

    // Location 3 with 20 players travels as tag 1, count 1, then 0, 3, 0 and 20, the zeros
    // standing before key and value.
    static void Fields(auto& self, auto&& field) { field(Types::Count, self.Populations); }
};

/// The races (ZhongZu) of a location.
struct LocationZhongZuResponseModel final : Model<LocationZhongZuResponseModel>
{
    static constexpr auto MessageType = ResponseType::LocationZhongZuStatus;

    enum class Types : Tag
    {
        ZuZhang = 1,
        RequestTiaoZhanTimestamp,
        LocationZhongZuPopulation,
    };

    /// The chief's name.
    std::string ZuZhang;
    /// When the chief was last challenged.
    std::int64_t RequestTiaoZhanTimestamp = 0;
    /// Players by race id.
    OrderedMap<int, int> Populations;

    static void Fields(auto& self, auto&& field)
    {
        // Left out when empty, so a location without a chief's name sends only the timestamp and
        // the populations.
        field(Types::ZuZhang, self.ZuZhang, Encoding::UnlessEmpty{});
        field(Types::RequestTiaoZhanTimestamp, self.RequestTiaoZhanTimestamp);
        field(Types::LocationZhongZuPopulation, self.Populations);
    }
};

// What kind of battle took place, or why none did. It travels as a number from 0 to 9, so the
// entries must keep their places.
enum class BattleResultType
{
    None,
    NoCount,         ///< no attempt left
    BiShi,           ///< a duel
    TiaoZhanNormal,  ///< a trial challenge
    TiaoZhanZuZhang, ///< a challenge of the chief
    TiaoZhanJinDi,   ///< a challenge of a forbidden land
    NoZuZhang,       ///< no chief to challenge
    TiaoZhanQiLing,  ///< a challenge of an artifact spirit
    NoWorldBossCount,
    WorldBoss,
};

struct BattleResponseModel final : Model<BattleResponseModel>
{
    static constexpr auto MessageType = ResponseType::Battle;

    enum class Types : Tag
    {
        BattleType = 1,
        Rival,
        IsScuessful,
        Records,
        Rewards,
        JiFen,
        Members,
        JinDiItemId,
    };

    BattleResultType BattleType = BattleResultType::None;
    std::string Rival;
    bool IsScuessful = false;
    std::vector<BattleRecord> Records;
    std::string Rewards;
    /// Trial points.
    int JiFen = 0;
    std::vector<std::string> Members;
    // Starts at -1, which keeps an item id of 0 distinct from none; the field is sent either way.
    int JinDiItemId = -1;

    BattleResponseModel() = default;
    explicit BattleResponseModel(std::string rival) : Rival(std::move(rival)) {}

    static void Fields(auto& self, auto&& field)
    {
        field(Types::BattleType, self.BattleType);
        field(Types::Rival, self.Rival);
        // The members are joined, as in "A;B", so none may contain a semicolon. KeepsEmptyText
        // makes an empty text read as one empty member; without it the list would come back empty.
        field(Types::Members, self.Members, Encoding::Joined{.KeepsEmptyText = true});
        field(Types::IsScuessful, self.IsScuessful);
        // This is the one field of the message that can be missing from the bytes.
        field(Types::Rewards, self.Rewards, Encoding::UnlessEmpty{});
        field(Types::JiFen, self.JiFen);
        field(Types::Records, self.Records);
        field(Types::JinDiItemId, self.JinDiItemId);
    }
};

/// The trials (ShiDao): duels and challenges (TiaoZhan) used, and the duel log.
struct ShiDaoStatusResponseModel final : Model<ShiDaoStatusResponseModel>
{
    static constexpr auto MessageType = ResponseType::ShiDaoStatus;

    enum class Types : Tag
    {
        ShiDaoCount = 1,
        Rewards,
        TiaoZhanCount,
        LogLength,
    };

    int ShiDaoCount = 0;
    std::string Rewards;
    int TiaoZhanCount = 0;
    /// Each the JSON of a `ShiDaoLog`.
    std::vector<std::string> Logs;

    static void Fields(auto& self, auto&& field)
    {
        field(Types::ShiDaoCount, self.ShiDaoCount);
        field(Types::TiaoZhanCount, self.TiaoZhanCount);
        // Sent even when empty, unlike the field of the same name in BattleResponseModel.
        field(Types::Rewards, self.Rewards);
        // A true list rather than joined text, so a semicolon inside the JSON does not split an
        // entry; each string follows the byte 1.
        field(Types::LogLength, self.Logs);
    }
};

struct DaoGuoResponseModel final : Model<DaoGuoResponseModel>
{
    static constexpr auto MessageType = ResponseType::RongHeDaoGuo;

    enum class Types : Tag
    {
        DaoGuos = 1,
        DaoNians,
    };

    /// Dao fruits, each the JSON of a `DaoGuoItem`.
    std::vector<std::string> DaoGuos;
    /// Dao thoughts, each "location:quality:count".
    std::vector<std::string> DaoNians;

    static void Fields(auto& self, auto&& field)
    {
        // No item may hold a semicolon, since that is where the text is split again: "3:2:5;4:1:1"
        // in DaoNians reads as two items. An empty text gives an empty list, not one empty item.
        field(Types::DaoGuos, self.DaoGuos, Encoding::Joined{});
        field(Types::DaoNians, self.DaoNians, Encoding::Joined{});
    }
};

struct WorldBossStatusResponseModel final : Model<WorldBossStatusResponseModel>
{
    static constexpr auto MessageType = ResponseType::WorldBossStatus;

    enum class Types : Tag
    {
        AttackCount = 1,
        JieYuan,
        ChuDao,
        JiYuanCount,
    };

    int AttackCount = 0;
    int JieYuan = 0;
    int ChuDao = 0;
    std::vector<JiYuanItem> JiYuanItems;

    static void Fields(auto& self, auto&& field)
    {
        field(Types::AttackCount, self.AttackCount);
        field(Types::JieYuan, self.JieYuan);
        field(Types::ChuDao, self.ChuDao);
        // JiYuanItem comes from the player data rather than from Records.h, so a change to its
        // form there can reach the wire here.
        field(Types::JiYuanCount, self.JiYuanItems);
    }
};

struct WorldBossLogResponseModel final : Model<WorldBossLogResponseModel>
{
    static constexpr auto MessageType = ResponseType::WorldBossLogs;

    enum class Types : Tag
    {
        Count = 1,
    };

    std::vector<WorldBossLogRecord> Records;

    static void Fields(auto& self, auto&& field) { field(Types::Count, self.Records); }
};

/// A forged fate grid (MingGe).
struct MingGeItemResponseModel final : Model<MingGeItemResponseModel>
{
    static constexpr auto MessageType = ResponseType::MingGeItem;

    enum class Types : Tag
    {
        MingGeItem = 1,
        MingHuns,
        LocatoinId,
    };

    /// Empty for none.
    std::string MingGeItemJson;
    /// Fate souls, each "location:quality:count".
    std::vector<std::string> MingHuns;
    int LocationId = 0;

    static void Fields(auto& self, auto&& field)
    {
        // An empty text is still sent, and it is what tells the reader that there is no item.
        field(Types::MingGeItem, self.MingGeItemJson);
        field(Types::LocatoinId, self.LocationId);
        field(Types::MingHuns, self.MingHuns, Encoding::Joined{});
    }
};

/// A recast fate grid.
struct MingGeItemChongZhuResponse final : Model<MingGeItemChongZhuResponse>
{
    static constexpr auto MessageType = ResponseType::ChongZhuMingGe;

    enum class Types : Tag
    {
        MingGeItem = 1,
    };

    /// Empty for none.
    std::string MingGeItemJson;

    // Tags are counted per record, so tag 1 here is independent of the one in
    // MingGeItemResponseModel, though both hold the item's JSON.
    static void Fields(auto& self, auto&& field) { field(Types::MingGeItem, self.MingGeItemJson); }
};

}
