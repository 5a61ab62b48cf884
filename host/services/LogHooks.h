#pragma once

/// What feeds `LogManager` with the failures that nobody caught.
namespace Vantrel::LogHooks
{

/// Logs an exception that ends the process, on whichever thread, before it does. Quitting begins first, so its lines go
/// out from that thread, each with the time-out of a request, after the lines that wait have had their moment.
void HookUnhandledExceptions();

/// Logs the engine's messages of the exception kind.
void HookEngineLog();

}
