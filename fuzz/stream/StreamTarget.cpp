#include "client/Dialogs.h"
#include "client/Global.h"
#include "client/queues/AnalysisAdaptor.h"
#include "client/queues/PopupMessageManager.h"
#include "data/helper/Packing.h"
#include "data/json/Json.h"
#include "data/player/Stacks.h"
#include "fuzz/stream/Tour.h"
#include "fuzz/support/Target.h"
#include "host/Game.h"
#include "host/network/SocketProcessor.h"
#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/SampleGameData.h"
#include "tools/devserver/game/LateGame.h"

#include <algorithm>

namespace Vantrel::Fuzz
{

namespace
{

using namespace Client;
using namespace Data;
using Network::Bytes;

// The kinds of piece. The last two are put into sound frames.
constexpr char WireBytes = 'w';
constexpr char LoginRecord = 'l';
constexpr char Body = 'b';

constexpr std::int16_t LastResponse = 130;

Piece MakePiece(char kind, const Bytes& bytes)
{
    return {kind, {bytes.begin(), bytes.end()}};
}

/// Each small figure of a short message in turn as the largest and the least `int`. An overflow mostly needs the other
/// figures to stay right, which chance seldom allows.
void AddExtremes(const Piece& message, std::vector<Input>& seeds)
{
    constexpr std::size_t LongestSwept = 48;
    const auto isSmall = [&](std::size_t at) { return static_cast<std::uint8_t>(message.Bytes[at]) < 16; };
    for (std::size_t at = 3; at < std::min(message.Bytes.size(), LongestSwept); ++at)
        if (isSmall(at - 1) && static_cast<std::uint8_t>(message.Bytes[at]) < 0x80)
            for (const char* varint : {"\xFF\xFF\xFF\xFF\x07", "\x80\x80\x80\x80\x08"})
                seeds.push_back({{Body, std::string(message.Bytes).replace(at, 1, varint)}});
}

template <typename Part>
void Unshare(Part& part)
{
    if constexpr (requires { part.use_count(); })
        Unshare(*(part = std::make_shared<typename Part::element_type>(*part)));
    else if constexpr (requires { part.front().use_count(); })
        std::ranges::for_each(part, Unshare<typename Part::value_type>);
    else if constexpr (requires { Part::Fields(part, [](auto&&...) {}); })
        Part::Fields(part, [](auto, auto& field) { Unshare(field); });
}

/// A copy with list items of its own. Reading and restoring a record would take longer than most inputs do.
std::shared_ptr<Player> Clone(const Player& original)
{
    auto player = std::make_shared<Player>(original);
    Unshare(*player);
    player->DaoGuo.DaoNianLocations = GroupByLocation(player->DaoGuo.DaoNianItems);
    player->MingGe.MingHunLocations = GroupByLocation(player->MingGe.MingHunItems);
    return player;
}

/// The game server's stream, through the frames, the decoding and the handlers, with a late-game player signed in.
class StreamTarget : public Target
{
public:
    StreamTarget()
    {
        Testing::LoadSampleGameData();
        lateGame = *DevServer::MakeLateGamePlayer(Utility::GetTimestamp());
        // No handler reads these texts, and they are most of what a copy costs.
        for (BaseFeature* feature : lateGame.GetFeatures())
            feature->SingleBuffString = feature->LocationsBuffString = {};
        chain.AddGameEncryptors();
        Game::UpdateVersion = false;
        Dialogs::ShowPopup = [](const auto&...) {};
        Dialogs::ShowRewards = [](const auto&...) {};
    }

    std::vector<Input> MakeSeeds() override
    {
        const std::string record = ToJson(lateGame);
        std::vector<Input> seeds;
        for (int visit = 0; const std::vector<Bytes>& answers : TourTheServer(clock))
        {
            Input plain;
            for (const Bytes& answer : answers)
                AddExtremes(plain.emplace_back(MakePiece(Body, answer)), seeds);
            seeds.push_back(plain);
            // A change to these two forms seldom reaches a handler, so a few are enough.
            if (visit++ % 10 != 0)
                continue;
            seeds.push_back({MakePiece(WireBytes, chain.Encrypt(answers.front()))});
            plain.insert(plain.begin(), {LoginRecord, record});
            seeds.push_back(plain);
        }
        // For the messages that the development server never sends.
        for (std::int16_t type = 1; type <= LastResponse; ++type)
            seeds.push_back({MakePiece(Body, Testing::Answer(ResponseType{type}, {1, 2, 3, 4, "5", "6|7"}).ToBytes())});
        return seeds;
    }

    std::vector<std::string> GetWords() const override
    {
        return {"|", ":", ";", ",", "-", "{0}", "{1}", "2147483647", "-2147483648", "1e999", "Exp:30|", "DunWuDian:5|"};
    }

    void Run(const Input& input) override
    {
        Global::Player = Clone(lateGame);

        Network::SocketProcessor processor(chain, NetworkManager::Receive);
        Attempt([&] {
            for (const Piece& piece : input)
                processor.Process(ToWire(piece));
        });
        PopupMessageManager::ProcessMessages();
        AnalysisAdaptor::ExecuteEvents();
        NetworkManager::StopReloginTimer();
    }

private:
    Bytes ToWire(const Piece& piece) const
    {
        if (piece.Kind == LoginRecord)
            return chain.Encrypt(
                Testing::Answer(ResponseType::PlayerInfo, {.Id = 1, .Message = Helper::EncryptString(piece.Bytes)})
                    .ToBytes());
        const Bytes bytes(piece.Bytes.begin(), piece.Bytes.end());
        return piece.Kind == WireBytes ? bytes : chain.Encrypt(bytes);
    }

    Engine::ManualClock clock{Engine::Clock::WallTime(std::chrono::years(55))};
    Network::FrameChain chain;
    Player lateGame;
};

}

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<StreamTarget>();
}

}
