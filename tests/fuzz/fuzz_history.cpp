// One stored history text, read the way the history screen reads it: decode,
// build the record, hand it to QML form, and write it out again.
#include "domain/gamerecord.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    GameRecord record;
    try {
        record = GameRecord::fromText(text);
    } catch (const std::exception &) {
        return 0; // unreadable: skipped, as the history does
    }
    const QVariantMap map = record.toVariantMap();
    // A readable record must encode again without throwing.
    const std::string again = record.toJson().dump();
    // And the encoded form must read back to the same values.
    const GameRecord back = GameRecord::fromText(QString::fromStdString(again));
    if (back.winner != record.winner || back.winnerScore != record.winnerScore || back.players != record.players
        || map.size() != 8)
        __builtin_trap();
    return 0;
}
