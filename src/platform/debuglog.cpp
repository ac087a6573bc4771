/*
 * Writes the text to Qt's debug output without quotes or escapes.
 */
#include "debuglog.h"

#include <QDebug>

void debugLog(const QString &line)
{
    qDebug().noquote() << line;
}
