#pragma once

/// What feeds `LogManager` with the failures that nobody caught.
namespace Vantrel::LogHooks
{

/// Logs an exception that ends the process, on whichever thread, before it does.
void HookUnhandledExceptions();

/// Logs the engine's messages of the exception kind.
void HookEngineLog();

}
