/*
 * Exports the history as CSV, writes a backup and takes games back from one, handing the file and
 * database work to Storage and turning each result into a signal. exportCsv() starts a chain:
 * exportStep() queues one batch, and its callback either ends the export through finishExport() or
 * calls exportStep() again. The shared Export object carries the file and the position from batch
 * to batch. m_busy lets one operation run at a time, and cancel() reaches only an export.
 */
#include "historytransfer.h"

#include "csvformat.h"
#include "enginestorage.h"

#include "storage/backupreader.h"
#include "storage/historydatabase.h"
#include "storage/storage.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>

using namespace Qt::StringLiterals;

// Lives as long as an export; its file is only touched on the store thread.
struct HistoryTransfer::Export
{
    QString path;
    std::unique_ptr<QSaveFile> file;
    // Set on the object's own thread while a batch may be reading it on the store thread, hence
    // atomic.
    std::atomic_bool cancelled = false;
    qint64 total = 0;
    qint64 written = 0; // games
    // The next batch reads the games after this one.
    qint64 lastGameId = 0;
};

namespace {

// What one batch reports back, by value, so the callback need not read counters that belong to the
// store thread. A Step returned early keeps ok false.
struct Step
{
    bool ok = false;
    bool complete = false;
    qint64 written = 0;
    qint64 total = 0;
};

QString localPath(const QUrl &url)
{
    // A URL without the file scheme, such as a bare /tmp/games.csv, is used as written.
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

} // namespace

HistoryTransfer::HistoryTransfer(QObject *parent) : QObject(parent) {}

Storage *HistoryTransfer::storage() const
{
    return m_storage ? m_storage.data() : EngineStorage::of(this);
}

HistoryTransfer::~HistoryTransfer()
{
    // An export left running stops at its next batch, without writing its file.
    if (m_export)
        m_export->cancelled = true;
}

void HistoryTransfer::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

QUrl HistoryTransfer::suggestedFile(const QString &extension) const
{
    const QString name = u"marrowby-history-"_s + QDate::currentDate().toString(Qt::ISODate) + u'.' + extension;
    // The documents folder where there is one, else the home folder.
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!folder.exists())
        folder.setPath(QDir::homePath());
    return QUrl::fromLocalFile(folder.filePath(name));
}

bool HistoryTransfer::exportCsv(const QUrl &file)
{
    // A refusal returns false and emits nothing; after true the outcome comes through
    // exportFinished().
    if (m_busy || !storage() || file.isEmpty())
        return false;
    // Set before setBusy(true), because `exporting` is read from m_export and has busyChanged() as
    // its signal.
    m_export = std::make_shared<Export>();
    m_export->path = localPath(file);
    m_progress = 0;
    Q_EMIT progressChanged();
    setBusy(true);
    exportStep();
    return true;
}

void HistoryTransfer::exportStep()
{
    std::shared_ptr<Export> job = m_export;
    storage()->run(
        this,
        [job](HistoryDatabase &db) {
            Step step;
            if (job->cancelled) {
                job->file.reset(); // never committed: the chosen file stays as it was
                return step;
            }
            // The first batch opens the file, not exportCsv(), because the file belongs to the
            // store thread.
            if (!job->file) {
                job->file = std::make_unique<QSaveFile>(job->path);
                if (!job->file->open(QIODevice::WriteOnly) || job->file->write(CsvFormat::start()) < 0)
                    return step;
                job->total = db.csvRows().readableCount();
            }
            const CsvRows::Batch batch = db.csvRows().after(job->lastGameId, exportBatch);
            if (!batch.ok)
                return step;
            QString text;
            text.reserve(batch.rows.size() * 64);
            // Both start afresh with each batch, so a batch has to end on a game boundary; a game
            // split over two would be counted twice. With 4 games already written, rows of games
            // 7, 7 and 9 get the game numbers 5, 5, 6 and the ranks 1, 2, 1.
            qint64 game = 0;
            int rank = 0;
            for (const CsvRows::Row &row : batch.rows) {
                if (row.gameId != game) {
                    game = row.gameId;
                    rank = 0;
                    ++job->written;
                }
                text += CsvFormat::line(row, job->written, ++rank);
            }
            if (job->file->write(text.toUtf8()) < 0)
                return step;
            job->lastGameId = batch.lastGameId;
            step.complete = batch.complete;
            // Renamed over the chosen file only now: never half a file there.
            if (step.complete && !job->file->commit())
                return step;
            step.ok = true;
            step.written = job->written;
            // The total was counted at the first batch and games may be added since: 102 written
            // of 100 becomes 102 of 102, so progress never passes 1.
            step.total = std::max(job->total, job->written);
            return step;
        },
        [this, job](const Step &step) {
            if (job != m_export)
                return;
            if (job->cancelled) {
                storage()->run([job](HistoryDatabase &) { job->file.reset(); });
                finishExport(Cancelled, 0);
                return;
            }
            if (!step.ok) {
                // An uncommitted QSaveFile discards its data when destroyed. The reset is queued
                // to keep the file on the store thread.
                storage()->run([job](HistoryDatabase &) { job->file.reset(); });
                finishExport(Failed, step.written);
                return;
            }
            // An empty history has a total of 0 and counts as fully done.
            m_progress = step.total > 0 ? double(step.written) / double(step.total) : 1.0;
            Q_EMIT progressChanged();
            if (step.complete)
                finishExport(Done, step.written);
            else
                exportStep();
        });
}

void HistoryTransfer::finishExport(Outcome outcome, qint64 games)
{
    // Cleared first, so `exporting` is already false when busyChanged() is emitted. Busy ends
    // before exportFinished(), so a handler can start the next operation at once.
    m_export.reset();
    setBusy(false);
    Q_EMIT exportFinished(outcome, games);
}

void HistoryTransfer::cancel()
{
    // Only raises the flag; exportFinished() follows when the batch under way has come back.
    if (m_export)
        m_export->cancelled = true;
}

bool HistoryTransfer::backUp(const QUrl &file)
{
    if (m_busy || !storage() || file.isEmpty())
        return false;
    setBusy(true);
    storage()->run(
        this, [path = localPath(file)](HistoryDatabase &db) { return db.backups().writeTo(path).ok; },
        [this](bool ok) {
            setBusy(false);
            Q_EMIT backupFinished(ok ? Done : Failed);
        });
    return true;
}

bool HistoryTransfer::restore(const QUrl &file)
{
    if (m_busy || !storage() || file.isEmpty())
        return false;
    setBusy(true);
    // The picked file is read beside the store thread, its games into a file
    // of our own; the store thread only takes them from there.
    auto games = std::make_shared<QTemporaryDir>();
    // The callbacks below hold the folder too: QTemporaryDir deletes it with the last reference,
    // and addFrom() still has to read from it.
    const QString gamesFile = games->filePath(u"games"_s);
    storage()->runAside(
        this,
        [path = localPath(file), gamesFile, ready = games->isValid()](const std::atomic_bool &stop) {
            if (!ready)
                return BackupReader::Read{HistoryBackups::Problem::Failed, u"no temporary folder"_s};
            return BackupReader::read(path, gamesFile, stop);
        },
        [this, games, gamesFile](const BackupReader::Read &read) {
            if (read.problem != HistoryBackups::Problem::None) {
                finishRestore(read.problem, 0);
                return;
            }
            // Queued only after a successful read, so a file that was refused there never reaches
            // the database.
            storage()->run(
                this, [gamesFile](HistoryDatabase &db) { return db.backups().addFrom(gamesFile); },
                [this, games](const HistoryBackups::Restored &restored) {
                    finishRestore(restored.problem, restored.added);
                });
        });
    return true;
}

void HistoryTransfer::finishRestore(HistoryBackups::Problem problem, qint64 added)
{
    setBusy(false);
    Outcome outcome = Failed;
    switch (problem) {
    case HistoryBackups::Problem::None: outcome = Done; break;
    case HistoryBackups::Problem::NotABackup: outcome = NotABackup; break;
    case HistoryBackups::Problem::Damaged: outcome = Damaged; break;
    case HistoryBackups::Problem::Newer: outcome = Newer; break;
    case HistoryBackups::Problem::Failed: outcome = Failed; break;
    }
    Q_EMIT restoreFinished(outcome, added);
}
