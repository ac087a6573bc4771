#pragma once

#include "historybackups.h"

#include <QString>

#include <atomic>
#include <chrono>

// Reads the games out of a backup the user picked. The file comes from
// outside, so it is data and never code: opened read-only with SQLite's
// guards for untrusted files, its `games` must be a real table, and the
// reading is bounded in time and in the length of any one value. Only the
// texts that read as games are kept, in the backup's order, in a file of our
// own (`into`) that the store thread then takes them from. Runs beside the
// store thread, so the history keeps serving while a file is read.
class BackupReader
{
public:
    static constexpr qint64 maxTextBytes = 32 * 1024 * 1024;
    static constexpr std::chrono::seconds maxTime{120};

    struct Read
    {
        HistoryBackups::Problem problem = HistoryBackups::Problem::Failed;
        QString error;
    };
    // `stop` ends the reading early (the application is closing).
    static Read read(const QString &path, const QString &into, const std::atomic_bool &stop);
};
