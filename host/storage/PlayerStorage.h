#pragma once

// Reading what `Game::SaveUser` and `Game::UpdatePlayerConfig` stored in an earlier run.
namespace Vantrel::Game
{

/// Sets `Username` and `Password`.
void LoadUser();

/// Sets `PlayerConfigs`. A file that does not parse is logged and counts as empty.
void LoadPlayerConfigs();

}
