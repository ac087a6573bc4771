#pragma once

#include <QByteArray>
#include <QString>

// Keeping a file under another name beside it instead of losing it: the
// damaged database, an unreadable preference file, an unreadable game in
// progress, the preference file as it was before its games moved out.
namespace FileAside {

// `stem` followed by the local date and time, as in "history.sqlite.damaged-20260305-180000".
QString dated(const QString &stem);

struct Kept
{
    bool ok = false;
    QString target; // the name chosen, also when keeping failed
    QString error;
};

// The first free one of stem + extension, stem-2 + extension, stem-3 + extension, ...
QString freeName(const QString &stem, const QString &extension = {});

// Moves `source` to the first free name.
Kept move(const QString &source, const QString &stem, const QString &extension = {});
// Copies `source` to the first free name; `source` stays.
Kept copy(const QString &source, const QString &stem, const QString &extension = {});
// Writes `bytes` to a new file under the first free name.
Kept write(const QByteArray &bytes, const QString &stem, const QString &extension = {});

} // namespace FileAside
