.pragma library

// One player's wins, with the playoff wins among them when there are any; the
// same text in the list's rows, the detail and what screen readers hear.
function winsText(player) {
    return player.playoffWins > 0
        ? player.gamesWon + " (" + qsTrId("stats_playoff_wins").arg(player.playoffWins) + ")"
        : String(player.gamesWon);
}
