/*
 * Moves the game texts of the preference file into the database in two stages: the games and a
 * digest of their list are committed together, then the file is copied aside and the list removed
 * from it. If the run stops between the stages, the next one finds the same digest and does only
 * the second. A failure is logged and ends the run.
 */
#include "preferenceimport.h"

#include "databasefile.h"
#include "debuglog.h"
#include "fileaside.h"
#include "finishedgames.h"
#include "preferencestore.h"
#include "prefkeys.h"

#include <QCryptographicHash>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QString importedKey = u"imported_preferences"_s;

// The count goes in first, so {"a", "b"} hashes "2\na\nb" and {"a\nb"} hashes "1\na\nb". An empty
// list has a digest too, that of "0".
QByteArray digest(const QStringList &texts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(texts.size()));
    for (const QString &text : texts) {
        hash.addData("\n");
        hash.addData(text.toUtf8());
    }
    return hash.result().toHex();
}

} // namespace

PreferenceImport::PreferenceImport(DatabaseFile &file, FinishedGames &games, const QString &preferencesPath)
    : m_file(file), m_games(games), m_preferencesPath(preferencesPath)
{
}

void PreferenceImport::run()
{
    if (!QFile::exists(m_preferencesPath))
        return;
    PreferenceStore preferences(m_preferencesPath);
    // The usual end once the move is complete: the key is gone.
    if (!preferences.contains(PrefKeys::gameHistory))
        return;
    // A value of another type holds no texts; the file copy below keeps it.
    const QStringList texts = preferences.getStringList(PrefKeys::gameHistory).value_or(QStringList());
    const QByteArray sum = digest(texts);

    SqlConnection &sql = m_file.connection();
    QString error;
    SqlTransaction transaction(sql, SqlTransaction::Kind::Write, &error);
    bool moved = transaction.begun();
    bool alreadyIn = false;
    if (moved) {
        const QVariant stored = sql.value(u"SELECT value FROM meta WHERE key = ?"_s, {importedKey}, &error);
        // Tells a failed query from a digest that is not there yet, which merely compares unequal.
        moved = error.isEmpty();
        alreadyIn = stored.toByteArray() == sum;
    }
    if (moved && !alreadyIn) {
        for (qsizetype i = 0; moved && i < texts.size(); ++i)
            moved = m_games.add(FinishedGames::read(texts.at(i)), nullptr, &error);
        // Goes in with the games or not at all, so a matching digest proves they are in.
        moved = moved
            && sql.run(u"INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"_s,
                       {importedKey, QString::fromLatin1(sum)}, &error);
    }
    moved = moved && transaction.commit(&error);
    if (!moved) {
        qCWarning(lcHistory).noquote() << u"ERROR moving the stored games into the history database: "_s + error;
        return; // the preference file is untouched; the next start tries again
    }

    // The preference file as it was stays beside it; only then does the list leave it.
    const FileAside::Kept kept = FileAside::copy(m_preferencesPath, m_preferencesPath + u".before-history-db"_s);
    // The list stays in the file, and the next run tries the copy again without adding the games
    // twice.
    if (!kept.ok) {
        qCWarning(lcHistory).noquote()
            << u"ERROR keeping %1 as %2; the stored games stay in it as well"_s.arg(m_preferencesPath, kept.target);
        return;
    }
    // Naming the expected kind makes the store keep its own copy first if the value is of another
    // type.
    if (!preferences.remove(PrefKeys::gameHistory, PreferenceStore::Kind::TextList)) {
        qCWarning(lcHistory).noquote() << u"ERROR removing the stored games from "_s + m_preferencesPath;
        return;
    }
    qCInfo(lcHistory).noquote() << u"Moved %1 stored games from %2 into %3; the file as it was is kept as %4"_s
                                       .arg(texts.size())
                                       .arg(m_preferencesPath, m_file.path(), kept.target);
}
