#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

// Changes a few keys of the store's INI file by editing its text, for stores
// too large for QSettings, which unescapes and re-escapes every value on each
// write (seconds for thousands of games). Only files in the plain shape
// QSettings itself writes are touched, and the result is byte for byte what
// QSettings would write; anything else is left to QSettings.
namespace IniSplice {

enum class Outcome {
    Written,     // on disk, through a temporary file, fsync and rename
    Failed,      // the lock or the write failed; the file is unchanged
    Unsupported, // not a shape handled here; nothing was done
};

// Sets each of `values` (QString, int or QStringList), then appends `text` to
// the list of texts under `listKey`, in one replacement of the file, holding
// QSettings' own lock file. `listSize` receives the list's new length.
Outcome appendToList(const QString &filePath, const QList<std::pair<QString, QVariant>> &values,
                     const QString &listKey, const QString &text, qsizetype *listSize);

// QSettings' INI form of one text or of a list of texts; false when the
// value needs a form not produced here (a leading '@', a NUL, broken UTF-16).
bool escapeText(QStringView text, QByteArray &out);
bool escapeList(const QStringList &texts, QByteArray &out);

} // namespace IniSplice
