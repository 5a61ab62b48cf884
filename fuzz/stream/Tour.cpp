/*
 * Plays through the development server's requests as a signed-in late-game player and collects the
 * answers, one group per accepted request after the login's. A request is tried with several
 * figures until two tries are accepted. After each of those the account gets a fresh player, made
 * for the clock's current time, so that one request's effects do not spoil the next.
 */
#include "fuzz/stream/Tour.h"

#include "data/messages/Requests.h"
#include "data/messages/ResponseType.h"
#include "host/services/Utility.h"
#include "tools/devserver/game/LateGame.h"

#include <set>

namespace Vantrel::Fuzz
{

namespace
{

using namespace Data;
using DevServer::MessageBody;
using enum RequestType;

constexpr std::int16_t LastRequest = 120;
constexpr int AnswersPerRequest = 2;
// Id, count and quality, tried in this order.
constexpr std::array<int, 3> Figures[] = {{1, 1, 1}, {2, 8, 1}, {3, 8, 1}, {4, 2, 1}, {6, 1, 1}, {7, 2, 2},
                                          {7, 1, 5}, {8, 3, 1}, {9, 1, 1}, {9, 3, 6}, {5, 1, 1}, {35, 1, 1}};
constexpr RequestType Polls[] = {UpdateWuDao,        UpdateRongHeTianDao,  DaoHangWuDaoStatus, FudiStatus,
                                 SweepFudiStatus,    WenDaoStatus,         QianNengStatus,     XunDaoStatus,
                                 ZhuZaoMingGeStatus, GetShouHuJinDiStatus, StopMiJing};

bool IsRefusal(const std::vector<MessageBody>& answers)
{
    // Only the last answer counts, so a message with another answer after it is no refusal.
    return answers.empty() || answers.back().front() == static_cast<std::uint8_t>(ResponseType::Message);
}

}

std::vector<std::vector<MessageBody>> TourTheServer(Engine::ManualClock& clock)
{
    const auto makePlayer = [] { return DevServer::MakeLateGamePlayer(Utility::GetTimestamp()); };
    DevServer::World world;
    DevServer::Account& account = world.Accounts.Add("late", "secret", makePlayer());
    DevServer::Session session(world);
    std::vector<std::vector<MessageBody>> visits;
    visits.push_back(session.Handle(AuthenticateRequestModel("late", "secret", "Android").ToBytes()));

    // Holds what ticks and polls have answered, so that each such answer is kept once in the whole
    // tour.
    std::set<MessageBody> known;
    const auto addNew = [&](const std::vector<MessageBody>& answers) {
        for (const MessageBody& answer : answers)
            if (known.insert(answer).second)
                visits.back().push_back(answer);
    };
    for (auto number = static_cast<std::int16_t>(Heartbeat); number <= LastRequest; ++number)
    {
        int accepted = 0;
        for (const auto& [id, count, quality] : Figures)
        {
            CommonRequestModel request(RequestType{number}, id, count, quality);
            request.Name = id == 1 ? "紫烟" : "dawn";
            // Without the account the later requests would have no player to act on.
            if (RequestType{number} == DeleteAccount || accepted == AnswersPerRequest)
                break;
            const std::vector<MessageBody> answers = session.Handle(request.ToBytes());
            if (IsRefusal(answers))
                continue;

            visits.push_back(answers);
            // Time passes before the player is replaced, so that what the request began can show
            // in the tick and the polls. The second accepted try goes without this.
            if (++accepted == 1)
            {
                clock.Advance(std::chrono::minutes(3));
                addNew(session.Tick());
                for (const RequestType poll : Polls)
                    addNew(session.Handle(CommonRequestModel(poll).ToBytes()));
            }
            account.Player = makePlayer();
        }
    }
    return visits;
}

}
