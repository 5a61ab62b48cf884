#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace Vantrel
{

/// What ends start-up, with its own words for the player. `what()` is the reason, for the log.
class StartupFailure : public std::runtime_error
{
public:
    StartupFailure(const char* text, const std::string& reason) : std::runtime_error(reason), Text(text) {}

    static constexpr const char* NoBroker = "服务器连接失败，请检测网络设置";
    static constexpr const char* BadVersion = "版本信息有误，请稍后重试";
    static constexpr const char* UpdateFailed = "更新失败，请检查网络后重试";
    static constexpr const char* CannotWrite = "无法保存游戏文件，请检查存储空间后重试";
    static constexpr const char* Damaged = "游戏文件无法加载，请重新启动游戏";

    /// Runs `step`, and turns its exception into a failure with that text.
    static auto Blame(const char* text, const auto& step)
    try
    {
        return step();
    }
    catch (const std::exception& error)
    {
        throw StartupFailure(text, error.what());
    }

    const char* Text;
};

namespace Game
{

/// Set by `EndStartup`: the login screen is not to come.
inline bool HasStartupEnded = false;

/// Ends start-up with the host's dialog, whose OK runs `beforeQuit` and quits. Only the first such dialog is shown.
void EndStartup(std::string text, std::function<void()> beforeQuit = {});

/// Logs why start-up cannot go on and ends it. Anything but a `StartupFailure` counts as a file that cannot be loaded.
void FailStartup(const std::exception& error);

}

}
