/*
 * Keeps an account's purchases as a list of logs, each with its own processed flag, from which the
 * total and the filtered lists are worked out on demand.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// One purchase of vow power.
struct VipTransactionLog
{
    int Value = 0;
    std::int64_t Timestamp = 0;
    bool IsProcessed = false;
    int Type = 0;

    VipTransactionLog() = default;
    // A new log starts out unprocessed.
    VipTransactionLog(int value, std::int64_t timestamp, int type) : Value(value), Timestamp(timestamp), Type(type) {}

    static void Fields(auto& self, auto&& field)
    {
        field("Value", self.Value);
        field("Timestamp", self.Timestamp);
        field("IsProcessed", self.IsProcessed);
        field("Type", self.Type);
    }
};

/// The purchases of one account.
struct VipPlayer
{
    std::string UserName;
    // Separate from the flags of the logs; `ProcessAllTransactionLogs` doesn't set it.
    bool IsProcessed = false;
    std::vector<VipTransactionLog> TransactionLogs;

    std::vector<VipTransactionLog> GetProcessedTransactionLogs() const;
    // Returns copies, so changes to them don't reach `TransactionLogs`.
    std::vector<VipTransactionLog> GetUnprocessedTransactionLogs() const;
    void ProcessAllTransactionLogs();
    int GetTotalYuanLi() const;

    static void Fields(auto& self, auto&& field)
    {
        field("UserName", self.UserName);
        field("IsProcessed", self.IsProcessed);
        field("TransactionLogs", self.TransactionLogs);
    }
};

}
