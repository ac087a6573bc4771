#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>

// The three kinds of damage a history database is tested against, as `kind` rows.
inline void addDamageRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << QStringLiteral("garbage");
    QTest::newRow("cut short") << QStringLiteral("truncated");
    QTest::newRow("fails the quick check") << QStringLiteral("corrupt");
}

// The bytes of a healthy database file of some 100 kB or more, damaged as `kind` says.
inline QByteArray damaged(QByteArray bytes, const QString &kind)
{
    if (kind == QStringLiteral("garbage"))
        return QByteArray(5000, 'x');
    if (kind == QStringLiteral("truncated")) {
        bytes.truncate(bytes.size() / 2);
        return bytes;
    }
    // Scribbles over pages in the middle, leaving the header whole.
    for (qsizetype at = bytes.size() / 3; at < bytes.size() / 3 + 20000; ++at)
        bytes[at] = char(at * 7);
    return bytes;
}
