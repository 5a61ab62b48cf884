// A small client logic for the host's tests. It reports what is done to it as the event "TestLogic", and is built in
// several editions, so that a test can tell which one runs.

#include "engine/core/Error.h"
#include "engine/scene/Controls.h"
#include "host/Game.h"
#include "host/hotfix/HotfixAssembly.h"
#include "host/network/MessageHandler.h"
#include "host/services/MessageCenter.h"
#include "host/ui/AppSetting.h"
#include "host/ui/UIManager.h"

#include <fmt/core.h>

namespace
{

using namespace Vantrel;

// Ties the template path to the registered screen, so both have to use the same string.
constexpr const char* LoginType = "Vantrel.Client.UI.LoginUI";

void Report(const std::string& what)
{
    MessageCenter::SendMessage("TestLogic", what);
}

void InitializeData()
{
    // Set before the data is checked, so the path stays registered even when damaged data makes
    // this throw and no report is sent.
    Game::AppSetting.TemplatesPath[LoginType] = "Prefabs/Login";
    if (Game::GameData == "damaged")
        throw Engine::Error("The game data cannot be read");
    // `EDITION` has to be a string literal, as the compiler joins it to the text before it.
    Report("InitializeData " EDITION);
}

// The button handler captures `this` and turns it into a shared pointer when clicked. That needs a
// screen owned by a `std::shared_ptr`, as the factory registered below makes it; otherwise
// `shared_from_this` throws.
class LoginUI : public IUI, public std::enable_shared_from_this<LoginUI>
{
public:
    void Start() override
    {
        node.Search("TextLogic").As<Engine::Text>().SetText(EDITION " logic");
        // At most the first 20 bytes; shorter or empty data is shown whole.
        node.Search("TextData").As<Engine::Text>().SetText(Game::GameData.substr(0, 20));
        node.Search("ButtonClose").As<Engine::Button>().OnClick([this] { UIManager::HideIUI(shared_from_this()); });
    }

    void Update() override { Report("Update"); }
    void Destroy() override { node.Destroy(); }
    void SetSceneObject(const Engine::Node& sceneObject) override { node = sceneObject; }
    Engine::Node GetSceneObject() const override { return node; }
    bool IsMain() const override { return true; }
    UIShowMode GetShowMode() const override { return UIShowMode::Popup; }
    UIHideMode GetHideMode() const override { return UIHideMode::Destory; }

private:
    Engine::Node node;
};

class Handler : public Network::MessageHandler
{
    void InitializeHandlersCore() override { Report("InitializeHandlersCore"); }

    void HandleMessageCore(std::int16_t type, Network::ByteView bytes, const std::any& context) override
    {
        // The context must hold exactly an `int`; for another type `std::any_cast` throws.
        Report(fmt::format("type {}, {} bytes, context {}", type, bytes.size(), std::any_cast<int>(context)));
    }
};

}

VANTREL_HOTFIX_MODULE(assembly)
{
    assembly.AddType("Vantrel.Client.Global").AddStaticMethod("InitializeData", InitializeData);
    assembly.AddType("Reporter").AddStaticMethod("Report", Report);
    // Registers a factory and not an instance, so no screen is built here.
    assembly.AddScreen(LoginType, std::make_shared<LoginUI>);
    assembly.AddMessageHandler("Handler", std::make_shared<Handler>);
}
