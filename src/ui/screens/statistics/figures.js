.pragma library

// One player's wins, with the playoff wins among them when there are any; the
// same text in the list's rows, the detail and what screen readers hear.
function winsText(l10n, player) {
    return player.playoffWins > 0
        ? player.gamesWon + " (" + l10n.t("stats_playoff_wins").arg(player.playoffWins) + ")"
        : String(player.gamesWon);
}
