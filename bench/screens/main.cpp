// Measures the screens inside one process, on a clock that it moves itself. Each line of its output is a measure's name
// and its figures:
//
//     open SCREEN MILLISECONDS OF_ITS_TEMPLATES_ALONE OF_ITS_TEMPLATES_SHOWING_THE_SAME_TEXTS
//     growth BYTES

#include "host/Config.h"
#include "host/ui/AppSetting.h"
#include "tests/support/FromServer.h"
#include "tests/support/LocalGame.h"

#include <unistd.h>

#include <fstream>

namespace Vantrel::Bench
{

namespace
{

using namespace std::chrono_literals;
using Data::Split;
using Testing::LocalGame;

constexpr int Runs = 9;

/// A page, or one of its rows.
struct Instance
{
    std::string Path;
    std::string TypeName;
    /// What its labels show, by their paths below it.
    std::vector<std::pair<std::string, std::string>> Texts;
};

/// The processor time of the main thread, which other programs disturb less than the wall clock.
double TimeOf(const std::function<void()>& step)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    step();
    return now() - start;
}

/// Which of the first `count` instances a node belongs to: the last one whose path its own goes on from.
std::size_t FindOwner(const std::vector<Instance>& instances, std::size_t count, const std::string& path)
{
    while (!path.starts_with(instances[count - 1].Path + '/'))
        --count;
    return count - 1;
}

/// The open page and its rows, in the order of the scene.
std::vector<Instance> ListInstances(const std::string& page)
{
    std::map<std::string, std::string> types;
    for (const auto& [typeName, path] : Game::AppSetting.TemplatesPath)
        types[Split(path, "/").back()] = typeName;
    const std::string root = Split(Game::AppSetting.TemplatesPath.at(page), "/").back();

    std::vector<Instance> instances{{root, page}};
    for (const Pilot::NodeInfo& node : Pilot::GetNodes())
    {
        if (!node.Path.starts_with(root + '/'))
            continue;
        const std::string name = Split(node.Path, "/").back();
        if (node.Path.ends_with("/Content/" + name) && types.contains(name))
            instances.push_back({node.Path, types[name]});
        else if (node.Control == Engine::Text::Kind)
        {
            Instance& owner = instances[FindOwner(instances, instances.size(), node.Path)];
            owner.Texts.emplace_back(node.Path.substr(owner.Path.size() + 1), node.Text);
        }
    }
    return instances;
}

/// Puts the same templates in the same places, with no screen class behind them.
Engine::Node Instantiate(const std::vector<Instance>& instances, bool withTexts)
{
    std::vector<Engine::Node> nodes;
    for (const auto& [path, typeName, texts] : instances)
    {
        Engine::Node parent = Engine::Canvas::Named(Config::Canvas);
        if (!nodes.empty())
        {
            const std::size_t owner = FindOwner(instances, nodes.size(), path);
            parent = nodes[owner].Find(path.substr(0, path.rfind('/')).substr(instances[owner].Path.size() + 1));
        }
        const Engine::Node& node = nodes.emplace_back(UIManager::LoadTemplateControl(typeName));
        node.SetParent(parent);
        for (const auto& [labelPath, text] : texts)
            if (withTexts)
                node.Find(labelPath).As<Engine::Text>().SetText(text);
    }
    return nodes.front();
}

/// The development server knows only a few rivals.
Data::RankingResponseModel MakeFullRanking()
{
    Data::RankingResponseModel ranking;
    for (int rank = 1; rank <= 100; ++rank)
        ranking.RankingRecords.push_back({.Id = rank,
                                          .Name = fmt::format("青玄子{}", rank),
                                          .Level = 901 - rank,
                                          .Age = 7'000'000LL * rank,
                                          .ChengHaoCount = 9,
                                          .ChengHaoId = rank % 8,
                                          .XianYuan = 7000 - rank,
                                          .LunHui = "[1,2]",
                                          .ZhongZuId = rank % 8 + 1});
    return ranking;
}

void Close(LocalGame& game)
{
    game.Click("ButtonReturn");
    game.TakeRequests();
    game.TakePopups();
}

/// Both sides end with their first whole picture. The server's time is left out.
void MeasureOpening(LocalGame& game, const std::string& page)
{
    const auto draw = [&] {
        // The second frame takes down a loading panel that the first has done with.
        game.Frame(0ms);
        game.Frame(0ms);
        Pilot::Draw();
    };
    double opening = INFINITY;
    std::array<double, 2> floors{INFINITY, INFINITY};
    for (int run = 0; run < Runs; ++run)
    {
        Pilot::Draw();
        double start = TimeOf([&] { UIManager::ShowIUI(page); });
        if (page.ends_with(".RankingUI"))
            start += TimeOf([ranking = MakeFullRanking()] { Testing::Deliver(ranking); });
        else
            game.Serve();
        opening = std::min(opening, start + TimeOf(draw));
        const std::vector<Instance> instances = ListInstances(page);
        game.Settle();
        Close(game);

        for (const bool withTexts : {false, true})
        {
            Pilot::Draw();
            Engine::Node bare;
            const double building = TimeOf([&] { bare = Instantiate(instances, withTexts); });
            floors[withTexts] = std::min(floors[withTexts], building + TimeOf(draw));
            bare.Destroy();
            game.Settle();
        }
    }
    fmt::print("open {} {:.2f} {:.2f} {:.2f}\n", Split(page, ".").back(), opening, floors[0], floors[1]);
}

std::int64_t GetResidentBytes()
{
    std::int64_t size = 0;
    std::int64_t resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void Play(LocalGame& game, const std::vector<std::string>& pages, std::size_t openings, std::chrono::hours span)
{
    for (std::size_t opening = 0; opening < openings; ++opening)
    {
        game.Open(pages[opening % pages.size()]);
        Pilot::Draw();
        Close(game);
    }
    // Two frames for each tick of experience: in the second its popup goes.
    for (std::chrono::milliseconds played{}; played < span; played += 2500ms)
    {
        game.Serve();
        game.Frame(2500ms);
        game.TakePopups();
    }
}

}

}

int main()
{
    using namespace Vantrel::Bench;
    LocalGame game;
    game.SignInLateGame();
    const std::vector<std::string> pages = LocalGame::GetPages();
    for (const std::string& page : pages)
        MeasureOpening(game, page);

    Play(game, pages, 3 * pages.size(), 1h);
    const std::int64_t before = GetResidentBytes();
    Play(game, pages, 1000, 24h);
    fmt::print("growth {}\n", GetResidentBytes() - before);
    return game.TakeLog().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
