#pragma once

#include "engine/scene/Node.h"

namespace Vantrel
{

/// The panel in front of everything while the loading flag is raised.
class LoadingPanelUI : public Engine::Component
{};

}
