#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <memory>
#include <vector>

// Starts this test program `writers` times at once as `--save <store> w<N>`
// and waits for them all: true when every one ended normally with status 0.
inline bool runSaversAtOnce(const QString &storePath, int writers)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int w = 0; w < writers; ++w) {
        auto process = std::make_unique<QProcess>();
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--save"), storePath, QStringLiteral("w%1").arg(w)});
        processes.push_back(std::move(process));
    }
    bool allSaved = true;
    for (auto &process : processes) {
        allSaved = process->waitForFinished(60000) && process->exitStatus() == QProcess::NormalExit
            && process->exitCode() == 0 && allSaved;
    }
    return allSaved;
}
