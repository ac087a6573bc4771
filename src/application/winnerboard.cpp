/*
 * Works out how a finished game is shown: who ranks where, who stands on the podium and how a long
 * name is shortened. The getters store no result: they run ranking() again over the player list,
 * the playoff flag and the playoff winner, the state they share. Setters emit changed() when a
 * value differs, and watchPlayers() ties the same signal to the players, so bound screens read the
 * getters afresh.
 */
#include "winnerboard.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// The code point starting at `at` (0 past the end) and its length in UTF-16 units.
char32_t codePointAt(const QString &text, qsizetype at, qsizetype *size)
{
    *size = 1;
    if (at >= text.size())
        return 0;
    // Both halves must be present before they are joined; a lone surrogate falls through and
    // counts as one unit with its own value.
    if (at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate()) {
        *size = 2;
        return QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    }
    return text.at(at).unicode();
}

// The ends of the characters of `text`. Qt 6.4 pairs regional indicators
// wrongly after an emoji, so within a run of them the pairs are counted here
// from the start of the run: each flag is one character.
QList<qsizetype> characterEnds(const QString &text)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        ends.append(at);

    qsizetype size = 0;
    for (qsizetype at = 0; at < text.size(); at += size) {
        if (!isRegionalIndicator(codePointAt(text, at, &size)))
            continue;
        qsizetype runEnd = at;
        QList<qsizetype> pairs;
        int count = 0;
        while (isRegionalIndicator(codePointAt(text, runEnd, &size))) {
            runEnd += size;
            if (++count % 2 == 0)
                pairs.append(runEnd);
        }
        // Boundaries inside the run give way to the counted pairs, while the one at the run's end
        // stays the finder's, since a mark that follows may belong to the last flag. Three flags
        // take 12 units: 4 and 8 are put in, 12 is left alone.
        ends.removeIf([&](qsizetype end) { return end > at && end < runEnd; });
        for (qsizetype pairEnd : pairs) {
            if (pairEnd < runEnd)
                ends.append(pairEnd);
        }
        std::sort(ends.begin(), ends.end());
        // Carries the outer loop past the whole run; the inner loop left size at the length of the
        // code point that ended it.
        size = runEnd - at;
    }
    return ends;
}

} // namespace

QString podiumName(const QString &name)
{
    constexpr int longest = 8;
    constexpr int kept = 7;
    const QList<qsizetype> ends = characterEnds(name);
    if (ends.size() <= longest)
        return name;
    // Nine plain letters have ends 1 to 9, so ends.at(6) cuts after 7 units; eight letters were
    // returned whole above.
    return name.left(ends.at(kept - 1)) + QChar(0x2026);
}

WinnerBoard::WinnerBoard(QObject *parent) : QObject(parent) {}

void WinnerBoard::setPlayers(PlayerList *players)
{
    if (m_players == players)
        return;
    m_players = players;
    watchPlayers();
    emit changed();
}

void WinnerBoard::setWonInPlayoff(bool won)
{
    if (m_wonInPlayoff == won)
        return;
    m_wonInPlayoff = won;
    emit changed();
}

void WinnerBoard::setPlayoffWinner(Player *winner)
{
    if (m_playoffWinner == winner)
        return;
    m_playoffWinner = winner;
    emit changed();
}

// The order follows the scores, so a change of score redraws it.
void WinnerBoard::watchPlayers()
{
    for (const auto &watch : std::as_const(m_watches))
        disconnect(watch);
    m_watches.clear();
    if (!m_players)
        return;
    // Qt clears QPointers before it emits destroyed, so a getter read on this signal finds no list
    // and returns an empty result.
    m_watches.append(connect(m_players, &QObject::destroyed, this, &WinnerBoard::changed));
    for (Player *player : m_players->players())
        m_watches.append(connect(player, &Player::changed, this, &WinnerBoard::changed));
}

QList<Player *> WinnerBoard::ranking() const
{
    if (!m_players)
        return {};
    return PlayerList::ranking(m_players->players(), m_wonInPlayoff, m_playoffWinner.data());
}

Player *WinnerBoard::winner() const
{
    const QList<Player *> order = ranking();
    return order.isEmpty() ? nullptr : order.first();
}

QVariantList WinnerBoard::podium() const
{
    const QList<Player *> order = ranking();
    if (order.size() < 2)
        return {};
    // Display positions left to right hold ranks 1, 0, 2.
    QVariantList entries;
    // Two players give ranks 1 and 0 with heights 70 and 100; rank 2 is skipped.
    const int ranks[3] = {1, 0, 2};
    for (int position = 0; position < 3; ++position) {
        const int rank = ranks[position];
        if (rank >= order.size())
            continue;
        entries.append(QVariantMap{{QStringLiteral("player"), QVariant::fromValue(order.at(rank))},
                                   {QStringLiteral("rank"), rank},
                                   {QStringLiteral("height"), podiumHeights[position]}});
    }
    return entries;
}

int WinnerBoard::podiumCount() const
{
    const qsizetype count = ranking().size();
    return count < 2 ? 0 : int(qMin<qsizetype>(count, 3));
}

QVariantList WinnerBoard::furtherPlayers() const
{
    return PlayerList::toVariantList(ranking().mid(3));
}

int WinnerBoard::furtherCount() const
{
    return int(qMax<qsizetype>(ranking().size() - 3, 0));
}
