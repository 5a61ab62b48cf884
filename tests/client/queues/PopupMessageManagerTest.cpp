/*
 * Replaces Dialogs::ShowPopup with a recorder, queues popups through the pool and shows them by
 * calling ProcessMessages. Waiting for the pool to go idle first makes the whole batch present at
 * the first update.
 */
#include "client/queues/PopupMessageManager.h"

#include "client/Dialogs.h"
#include "engine/time/Pool.h"
#include "tests/support/FreshClient.h"
#include "tests/support/LogCapture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Vantrel::Client
{

using testing::ElementsAre;

TEST(PopupMessageManager, EachUpdateShowsItsPopupsInOrderAndOneThatFailsBlocksNothing)
{
    const Testing::FreshClient fresh;
    const Testing::LogCapture log;
    std::vector<std::string> shown;
    Dialogs::ShowPopup = [&](const std::string& message, const std::string& color, int index) {
        // The popup added here, while a batch is being shown, waits for the next update and gets
        // index 0. The failed one still uses up index 1.
        if (message == "坏")
        {
            PopupMessageManager::AddWarning("后");
            throw std::runtime_error("No template");
        }
        shown.push_back(fmt::format("{} {} {}", index, message, color));
    };
    Engine::Pool::Run([] {
        PopupMessageManager::AddWarning("一");
        PopupMessageManager::AddWarning("坏");
        PopupMessageManager::AddMessage("二", "#66FF66");
    });
    Engine::Pool::WaitUntilIdle();

    for (int update = 0; update < 3; ++update)
        PopupMessageManager::ProcessMessages();

    EXPECT_THAT(shown, ElementsAre("0 一 #FF0000", "2 二 #66FF66", "0 后 #FF0000"));
    EXPECT_THAT(log.GetLines(), ElementsAre("No template"));
}

}
