#pragma once

#include "engine/sdk/Analytics.h"

namespace Vantrel
{

using Engine::Analytics::Gender;

/// What the game tells the analytics service. Main thread only.
namespace Analysis
{

/// Starts the service under the broker's application id.
void Init();

void Register(const std::string& userName, Gender gender);
void Login(const std::string& userName);
void Upgrade(const std::string& userName, int level);

/// The player drew an immortal fate.
void XianYuan(int dailyCount);

/// The player asked for an ad.
void Ad(int dailyCount);

void CustomEvent(const std::string& key, int value, const std::string& eventName);

}

}
