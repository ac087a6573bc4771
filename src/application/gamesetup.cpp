/*
 * Turns the setup screen's raw text into a game request. read() classifies the holes text, and the
 * holes functions each map that class to their own answer: a number, a yes or no, or a corrected
 * text. startGame() combines the cleaned names with the corrected holes and emits gameRequested,
 * while loadLastSession() asks the storage and answers later by signal.
 */
#include "gamesetup.h"

#include "storage/storage.h"

#include <QRegularExpression>
#include <QTimer>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum class Reading { NotInteger, BelowRange, InRange, AboveRange };

// Classifies without overflowing: any number of digits is still an integer.
Reading read(const QString &text, int *value = nullptr)
{
    // The zeros are split off so that only significant digits are counted below: "0036" leaves
    // "36", and "000" still leaves one "0". Blanks are not accepted, so " 9" is no integer.
    static const QRegularExpression integer(u"^([+-]?)0*([0-9]+)$"_s);
    const QRegularExpressionMatch match = integer.match(text);
    if (!match.hasMatch())
        return Reading::NotInteger;
    const bool negative = match.captured(1) == u"-"_s;
    const QString digits = match.captured(2);
    // toInt() never sees a longer number, and value keeps what the caller put there.
    if (digits.size() > 3)
        return negative ? Reading::BelowRange : Reading::AboveRange;
    const int number = (negative ? -1 : 1) * digits.toInt();
    if (value)
        *value = number;
    if (number < GameSetup::minHoles)
        return Reading::BelowRange;
    return number > GameSetup::maxHoles ? Reading::AboveRange : Reading::InRange;
}

} // namespace

int GameSetup::holesFromText(const QString &text)
{
    int value = defaultHoles;
    switch (read(text, &value)) {
    case Reading::NotInteger:
        return defaultHoles;
    case Reading::AboveRange:
        // With four or more digits value still holds defaultHoles, so the limit of int stands in:
        // "999" gives 999, "1000" the largest int.
        return value > maxHoles && value < 1000 ? value : std::numeric_limits<int>::max();
    case Reading::BelowRange:
        return value < minHoles && value > -1000 ? value : std::numeric_limits<int>::min();
    case Reading::InRange:
        break;
    }
    return value;
}

bool GameSetup::isHolesInRange(const QString &text)
{
    return read(text) == Reading::InRange;
}

QString GameSetup::confirmedHoles(const QString &text)
{
    switch (read(text)) {
    case Reading::NotInteger:
    case Reading::BelowRange:
        return QString::number(minHoles);
    case Reading::AboveRange:
        return QString::number(maxHoles);
    case Reading::InRange:
        break;
    }
    return text;
}

QStringList GameSetup::playerNames(const QStringList &fields)
{
    QStringList names;
    for (const QString &field : fields)
        if (const QString name = field.trimmed(); !name.isEmpty())
            names << name;
    return names;
}

void GameSetup::startGame(const QStringList &fields, const QString &holesText)
{
    const QStringList names = playerNames(fields);
    // Non-integers are caught first because confirmedHoles() would turn them into minHoles instead
    // of defaultHoles.
    if (!names.isEmpty())
        Q_EMIT gameRequested(names, read(holesText) == Reading::NotInteger
                                        ? defaultHoles
                                        : holesFromText(confirmedHoles(holesText)));
}

void GameSetup::loadLastSession()
{
    // Read in the background, after any forgetting asked for before: the
    // screen is drawn first with its initial state, and if it is gone by the
    // time the values arrive, they go nowhere.
    Storage *storage = this->storage();
    if (!storage)
        return;
    storage->readLastSession(this, [this](const Storage::LastSession &session) {
        Q_EMIT lastSessionLoaded(session.names, !session.names.isEmpty(),
                                 session.holes.value_or(defaultHoles));
    });
}
