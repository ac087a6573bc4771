/*
 * Runs one export, backup or restore at a time and reports its end by a signal. An export goes in
 * steps: exportStep() asks for a batch, and its answer either ends the job through finishExport()
 * or calls exportStep() again. The shared CsvExport carries the cancelled flag from this object to
 * the running job. Backup and restore are single requests that cancel() does not touch.
 */
#include "historytransfer.h"

#include "csvformat.h"
#include "storage/storage.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString localPath(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

} // namespace

HistoryTransfer::HistoryTransfer(QObject *parent) : QObject(parent)
{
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
    // A false return means that nothing was started and no finishing signal will follow.
    if (m_busy || !storage() || file.isEmpty())
        return false;
    // Set before setBusy(), because exporting is announced by busyChanged as well.
    m_export = std::make_shared<CsvExport>(localPath(file), CsvFormat::start(), &CsvFormat::line);
    m_progress = 0;
    Q_EMIT progressChanged();
    setBusy(true);
    exportStep();
    return true;
}

void HistoryTransfer::exportStep()
{
    // The callback holds its own reference, so the job outlives a reset of m_export and can be
    // told from a later one.
    std::shared_ptr<CsvExport> job = m_export;
    storage()->exportCsv(this, job, exportBatch, [this, job](const Storage::ExportStep &step) {
        if (job != m_export)
            return;
        // Cancellation is looked at first, so a step that also failed is reported as Cancelled,
        // with 0 games.
        if (job->cancelled) {
            storage()->dropExport(job);
            finishExport(Cancelled, 0);
            return;
        }
        if (!step.ok) {
            storage()->dropExport(job);
            finishExport(Failed, step.written);
            return;
        }
        // 2000 of 5000 games give 0.4; a total of 0 gives 1.0, which avoids dividing by zero.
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
    // Cleared first so that exporting is already false when busyChanged goes out; a handler of
    // exportFinished can then start the next transfer.
    m_export.reset();
    setBusy(false);
    Q_EMIT exportFinished(outcome, games);
}

void HistoryTransfer::cancel()
{
    // Only raises the flag: busy stays true until the current step answers.
    if (m_export)
        m_export->cancelled = true;
}

bool HistoryTransfer::backUp(const QUrl &file)
{
    if (m_busy || !storage() || file.isEmpty())
        return false;
    setBusy(true);
    storage()->backUpTo(this, localPath(file), [this](bool ok) {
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
    storage()->restoreFrom(this, localPath(file), [this](const HistoryBackups::Restored &restored) {
        finishRestore(restored.problem, restored.added);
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
