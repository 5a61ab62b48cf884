#include "host/analytics/Analysis.h"

#include "host/Config.h"

namespace Vantrel::Analysis
{

namespace Analytics = Engine::Analytics;

void Init()
{
    Analytics::Start(Config::StatsAppId, Config::Platform);
}

void Register(const std::string& userName, Gender gender)
{
    Analytics::SetAccount({.Id = userName, .Gender = gender, .Type = "registered", .Name = userName});
}

void Login(const std::string& userName)
{
    Analytics::SetAccount({.Id = userName, .Name = userName});
}

void Upgrade(const std::string& userName, int level)
{
    Analytics::SetAccount({.Id = userName, .Level = level});
}

void XianYuan(int dailyCount)
{
    CustomEvent("count", dailyCount, "XianYuan");
}

void Ad(int dailyCount)
{
    CustomEvent("count", dailyCount, "Ad");
}

void CustomEvent(const std::string& key, int value, const std::string& eventName)
{
    Analytics::SendEvent(eventName, {{key, value}});
}

}
