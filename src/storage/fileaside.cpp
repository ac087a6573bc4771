/*
 * Puts a file or bytes under a name that is not yet taken, so that nothing already kept is
 * overwritten. Callers pass a stem, for instance from dated(), and one name search serves moving,
 * copying and writing. A failure comes back in Kept together with the name that was tried.
 */
#include "fileaside.h"

#include <QDateTime>
#include <QFile>

using namespace Qt::StringLiterals;

namespace FileAside {

QString dated(const QString &stem)
{
    return stem + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
}

QString freeName(const QString &stem, const QString &extension)
{
    QString target = stem + extension;
    // With s.json and s-2.json taken, the loop ends at s-3.json.
    for (int n = 2; QFile::exists(target); ++n)
        target = stem + u'-' + QString::number(n) + extension;
    return target;
}

namespace {

// Moves or copies `source` to the first free name.
Kept keep(const QString &source, const QString &stem, const QString &extension,
          bool (QFile::*how)(const QString &))
{
    Kept kept;
    kept.target = freeName(stem, extension);
    QFile file(source);
    // Neither QFile::rename nor QFile::copy overwrites, so a target that appears after the search
    // makes this fail.
    kept.ok = (file.*how)(kept.target);
    if (!kept.ok)
        kept.error = file.errorString();
    return kept;
}

} // namespace

Kept move(const QString &source, const QString &stem, const QString &extension)
{
    return keep(source, stem, extension, &QFile::rename);
}

Kept copy(const QString &source, const QString &stem, const QString &extension)
{
    return keep(source, stem, extension, &QFile::copy);
}

Kept write(const QByteArray &bytes, const QString &stem, const QString &extension)
{
    Kept kept;
    kept.target = freeName(stem, extension);
    QFile file(kept.target);
    // NewOnly refuses a file created since the search; flush() brings out write errors the buffer
    // still hides.
    kept.ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
    if (!kept.ok)
        kept.error = file.errorString();
    return kept;
}

} // namespace FileAside
