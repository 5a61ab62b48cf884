#include "client/Global.h"
#include "data/helper/Packing.h"
#include "data/json/Json.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"
#include "fuzz/record/Exercise.h"
#include "fuzz/support/Target.h"
#include "tests/support/SampleGameData.h"
#include "tools/devserver/game/LateGame.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

namespace Vantrel::Fuzz
{

namespace
{

using namespace Data;

// The kinds of piece. The two plain ones are JSON, and are packed soundly.
constexpr char PlainPlayer = 'p';
constexpr char PackedPlayer = 'P';
constexpr char PlainTables = 't';
constexpr char PackedTables = 'T';

constexpr std::int64_t Now = 1'750'000'000'000;

/// The packed game data and player record, through `Restore` and on into the rules and the texts. What an input does
/// not bring is the sample's table, or the late-game player.
class RecordTarget : public Target
{
public:
    RecordTarget()
    {
        Testing::LoadSampleGameData();
        sample = GameData::Instance;
        GameData::Fields(sample, [&](const char* name, auto& table) { sampleTables[name] = &table; });
        lateGame = ToJson(*DevServer::MakeLateGamePlayer(Now));
    }

    std::vector<Input> MakeSeeds() override
    {
        const auto ordinary = DevServer::MakeLateGamePlayer(Now);
        ordinary->IsTestGroup = false;
        // The practice steps are most of a record and of its restoring, and all alike.
        for (BaseFeature* feature : ordinary->GetFeatures())
            feature->MadeItems.resize(2);
        Player reborn = *ordinary;
        reborn.Level = reborn.Exp.Level = 21;

        std::vector<Input> seeds;
        for (const std::string& record : {lateGame, ToJson(*ordinary), ToJson(reborn), ToJson(Player())})
        {
            seeds.push_back({{PlainPlayer, record}});
            seeds.push_back({{PackedPlayer, Helper::EncryptString(record)}});
        }
        const auto tables = nlohmann::json::parse(Testing::ReadSampleGameDataJson());
        for (const auto& [name, table] : tables.items())
        {
            const Piece piece{PlainTables, nlohmann::json{{name, table}}.dump()};
            seeds.push_back({piece});
            seeds.push_back({piece, {PlainPlayer, ToJson(*ordinary)}});
        }
        seeds.push_back({{PackedTables, Helper::EncryptString(R"({"Colors":["#FFFFFF"]})")}});
        return seeds;
    }

    std::vector<std::string> GetWords() const override
    {
        // After the texts, the keys that are read and never written.
        return {"{0}",
                "{1}",
                "{",
                "{0:F2}",
                "{0,999999999}",
                "|",
                ",",
                "a|b|c",
                "道",
                "-1",
                "2147483647",
                "Round",
                "Buff",
                "Attributes",
                "MaxHP",
                "ExpBuff",
                "ActivityTimestamp",
                "EndTimestamp",
                "ActiveXiangXingType",
                "AttributeType",
                "DaoHangValue",
                "RequiredXianYuans",
                "MaxShengYanOrder",
                "TotalCount"};
    }

    void Run(const Input& input) override
    {
        Client::Global::Player = nullptr;
        if (std::exchange(hasOtherTables, false))
            GameData::Instance = sample;
        Colors::Load();

        Attempt([&] {
            std::string record = lateGame;
            for (const auto& [kind, bytes] : input)
            {
                const std::string packed =
                    kind == PackedPlayer || kind == PackedTables ? bytes : Helper::EncryptString(bytes);
                if (kind == PlainTables || kind == PackedTables)
                    LoadTables(packed);
                else
                    record = Helper::DecryptString(packed);
            }
            SignIn(record);
        });
    }

private:
    void LoadTables(const std::string& packed)
    {
        hasOtherTables = true;
        GameData::Load(packed);
        const std::string json = Helper::DecryptString(packed);
        GameData::Fields(GameData::Instance, [&]<typename Table>(const std::string& name, Table& table) {
            if (json.find('"' + name + '"') == std::string::npos)
                table = *static_cast<const Table*>(sampleTables.at(name));
        });
        Colors::Load();
    }

    static void SignIn(const std::string& record)
    {
        const auto player = Client::Global::Player = std::make_shared<Player>(FromJson<Player>(record));
        // A player that cannot be restored stays signed in, and after a relogin the screens go on asking about it.
        Attempt([&] { player->Restore(); });
        Exercise(*player, Now);
    }

    GameData sample;
    std::map<std::string, const void*> sampleTables;
    bool hasOtherTables = false;
    std::string lateGame;
};

}

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<RecordTarget>();
}

}
