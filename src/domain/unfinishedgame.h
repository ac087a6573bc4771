#pragma once

#include "player.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A game not finished yet, kept after every change so that a crash, a power
// cut or a closed window loses nothing: every player as they stand, and where
// play stands. Either a hole is being played (the regular game or one playoff
// hole) or a playoff hole has been announced and not started.
struct UnfinishedGame
{
    enum class Screen { Game, Playoff };

    QDateTime startTime;
    int totalRounds = 0; // holes of the regular game
    Screen screen = Screen::Game;
    int playoffRound = 0; // 0 in the regular game
    // Entry-order positions of the players who take turns: everyone in the
    // regular game, the tied players in a playoff.
    QList<int> activePlayers;
    QList<PlayerState> players;

    bool isPlayoff() const { return playoffRound > 0; }
    // Shots made so far on the screen showing.
    int totalShots() const;
    // Position in activePlayers of the player whose turn it is.
    int turn() const;
    // The hole being played, from 1; the last one once all shots are in.
    int hole() const;
    // Identifies the game across its screens and restarts.
    qint64 key() const { return startTime.toMSecsSinceEpoch(); }

    QString toText() const;
    // Reads a kept text; nothing (and `problem` says why) when it is not one
    // this version wrote or does not add up.
    static std::optional<UnfinishedGame> fromText(const QString &text, QString *problem = nullptr);

    bool operator==(const UnfinishedGame &) const = default;
};
