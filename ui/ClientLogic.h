#pragma once

namespace Vantrel
{
class HotfixAssembly;
}

namespace Vantrel::Client::UI
{

/// Tells the host every type that it may reach by name, and gives the client core the two screens that it shows.
void DescribeClientLogic(HotfixAssembly& assembly);

}
