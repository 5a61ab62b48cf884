/*
 * Passes the host's assembly to DescribeClientLogic, which fills it in.
 */
#include "host/hotfix/HotfixAssembly.h"
#include "ui/ClientLogic.h"

VANTREL_HOTFIX_MODULE(assembly)
{
    Vantrel::Client::UI::DescribeClientLogic(assembly);
}
