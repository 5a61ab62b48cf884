#pragma once

#include "host/ui/UIManager.h"

namespace Vantrel
{

/// The host's dialog. OK runs `OnConfirmed`; Cancel and the mask only close it.
class NormalDialogUI : public Engine::Component
{
public:
    void OnStarted() override;

    std::string message;
    DialogButtons dialogButtons{};
    std::function<void()> OnConfirmed;
    bool closesByMask = true;
};

}
