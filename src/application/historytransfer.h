#pragma once

#include "enginestorage.h"
#include "storage/historybackups.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>
#include <QUrl>

#include <memory>

class Storage;
struct CsvExport;

// The history's files: a CSV export, a backup and taking games back from one.
// The work runs on the store thread; the export a batch of games per chore, so
// the window stays responsive and other chores go between its batches. Results
// and progress come back on this object's thread.
class HistoryTransfer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // An export, backup or restore is under way; another is not started meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY busyChanged)
    // 0 to 1, of the export under way.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    enum Outcome {
        Done,
        Cancelled,
        Failed,      // the file could not be written or the history not read
        NotABackup,
        Damaged,
        Newer,
    };
    Q_ENUM(Outcome)

    // Games per store chore while exporting.
    static constexpr int exportBatch = 2000;

    explicit HistoryTransfer(QObject *parent = nullptr);
    ~HistoryTransfer() override;

    // The engine's storage unless one is handed in (tests, benchmarks).
    Storage *storage() const { return m_store.get(); }
    void setStorage(Storage *storage) { m_store.set(storage); }

    bool busy() const { return m_busy; }
    bool exporting() const { return m_export != nullptr; }
    double progress() const { return m_progress; }

    // One line per player per readable game, into `file` (replaced only once complete).
    Q_INVOKABLE bool exportCsv(const QUrl &file);
    // Stops the export under way; the chosen file is left as it was.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE bool backUp(const QUrl &file);
    Q_INVOKABLE bool restore(const QUrl &file);

    // What the save dialog offers: marrowby-history-2026-12-17.<extension> in the documents folder.
    Q_INVOKABLE QUrl suggestedFile(const QString &extension) const;

Q_SIGNALS:
    void busyChanged();
    void progressChanged();
    // `games`: games written.
    void exportFinished(HistoryTransfer::Outcome outcome, qint64 games);
    void backupFinished(HistoryTransfer::Outcome outcome);
    // `added`: games taken into the history.
    void restoreFinished(HistoryTransfer::Outcome outcome, qint64 added);

private:
    void setBusy(bool busy);
    void exportStep();
    void finishExport(Outcome outcome, qint64 games);
    void finishRestore(HistoryBackups::Problem problem, qint64 added);

    StoreLink m_store{this};
    std::shared_ptr<CsvExport> m_export;
    bool m_busy = false;
    double m_progress = 0;
};
