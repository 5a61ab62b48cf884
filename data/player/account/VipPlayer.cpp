/*
 * Filters, marks and sums an account's purchase logs.
 */
#include "data/player/account/VipPlayer.h"

#include "data/core/Arithmetic.h"

namespace Vantrel::Data
{

namespace
{

// Takes the logs by value, so erasing from them leaves the account's own list whole.
std::vector<VipTransactionLog> Select(std::vector<VipTransactionLog> logs, bool isProcessed)
{
    std::erase_if(logs, [&](const VipTransactionLog& log) { return log.IsProcessed != isProcessed; });
    return logs;
}

}

std::vector<VipTransactionLog> VipPlayer::GetProcessedTransactionLogs() const
{
    return Select(TransactionLogs, true);
}

std::vector<VipTransactionLog> VipPlayer::GetUnprocessedTransactionLogs() const
{
    return Select(TransactionLogs, false);
}

void VipPlayer::ProcessAllTransactionLogs()
{
    for (auto& log : TransactionLogs)
        log.IsProcessed = true;
}

int VipPlayer::GetTotalYuanLi() const
{
    int total = 0;
    // Counts processed and unprocessed purchases alike, so marking logs doesn't change the total.
    for (const auto& log : TransactionLogs)
        total = Add(total, log.Value);
    return total;
}

}
