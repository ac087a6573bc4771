<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="app_title">
        <source>Marrowby Trevanto</source>
        <translation>Marrowby Trevanto</translation>
    </message>
    <message id="start">
        <source>START</source>
        <translation>STARTEN</translation>
    </message>
    <message id="play">
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="change_language">
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="setup_title">
        <source>Format of play</source>
        <translation>Spielformat</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="settings_title">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settings_subtitle">
        <source>Choose your language</source>
        <translation>Wählen Sie Ihre Sprache</translation>
    </message>
    <message id="about_title">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="exit_title">
        <source>Exit the app?</source>
        <translation>App beenden?</translation>
    </message>
    <message id="exit_body">
        <source>Do you really want to quit Marrowby Trevanto?</source>
        <translation>Möchten Sie Marrowby Trevanto wirklich beenden?</translation>
    </message>
    <message id="how_many_holes">
        <source>How many holes do you want to play?</source>
        <translation>Wie viele Löcher möchten Sie spielen?</translation>
    </message>
    <message id="player_name">
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message id="add_player">
        <source>Add a player</source>
        <translation>Spieler</translation>
    </message>
    <message id="instructions_title">
        <source>INSTRUCTIONS</source>
        <translation>ANLEITUNG</translation>
    </message>
    <message id="instructions_gps_title">
        <source>In Trevanto:</source>
        <translation>In Trevanto:</translation>
    </message>
    <message id="instruction_step1">
        <source>Practice › DYNAMIC HOLES › RANDOM</source>
        <translation>Practice › DYNAMIC HOLES › RANDOM</translation>
    </message>
    <message id="instruction_step2">
        <source>Number of shots per = number of players</source>
        <translation>Number of shots per = Anzahl der Spieler</translation>
    </message>
    <message id="instruction_step3">
        <source>Min/max flag distances › Apply!</source>
        <translation>Min/Max-Abstände der Fahnen › Apply!</translation>
    </message>
    <message id="game_rules_title">
        <source>Game Rules</source>
        <translation>Spielregeln</translation>
    </message>
    <message id="game_rules_body">
        <source>The winner is the player with the highest negative score. A marker is assigned per player to record points.</source>
        <translation>Der Gewinner ist der Spieler mit dem höchsten negativen Punktestand. Ein Marker wird pro Spieler bestimmt, um Punkte aufzuzeichnen.</translation>
    </message>
    <message id="wood_border_rule">
        <source>Local Rule – Wooden Borders
When a ball is stationary and resting on a wooden border delimiting the fairway and the water, the ball is considered to be on the fairway.</source>
        <translation>Lokale Regel – Holzbegrenzungen
Wenn ein Ball unbeweglich ist und auf einer Holzbegrenzung liegt, die Fairway und Wasser trennt, gilt der Ball als auf dem Fairway liegend.</translation>
    </message>
    <message id="hole">
        <source>Hole</source>
        <translation>Loch</translation>
    </message>
    <message id="leaderboard">
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="player_col">
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message id="score_col">
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message id="hole_col">
        <source>HOLE</source>
        <translation>LOCH</translation>
    </message>
    <message id="hist_col">
        <source>HIST.</source>
        <translation>HIST.</translation>
    </message>
    <message id="hole_in_one">
        <source>Hole in One</source>
        <translation>Hole in One</translation>
    </message>
    <message id="green_flag">
        <source>Green – flag circle</source>
        <translation>Green – Fahnenkreis</translation>
    </message>
    <message id="green_yellow">
        <source>Green – yellow circle</source>
        <translation>Green – gelber Kreis</translation>
    </message>
    <message id="green_orange">
        <source>Green – orange circle</source>
        <translation>Green – oranger Kreis</translation>
    </message>
    <message id="green_out">
        <source>Green outside circle</source>
        <translation>Green außerhalb Kreis</translation>
    </message>
    <message id="fairway">
        <source>Fairway / Rough</source>
        <translation>Fairway / Rough</translation>
    </message>
    <message id="bunker">
        <source>Bunker</source>
        <translation>Bunker</translation>
    </message>
    <message id="water">
        <source>Water / Out of bounds</source>
        <translation>Wasser / Aus</translation>
    </message>
    <message id="btn_green">
        <source>GREEN</source>
        <translation>GREEN</translation>
    </message>
    <message id="btn_fairway">
        <source>Fairway / Rough
0 point</source>
        <translation>Fairway / Rough
0 Punkt</translation>
    </message>
    <message id="btn_bunker">
        <source>Bunker
+1 point</source>
        <translation>Bunker
+1 Punkt</translation>
    </message>
    <message id="btn_water">
        <source>Water / OB
+2 points</source>
        <translation>Wasser / Aus
+2 Punkte</translation>
    </message>
    <message id="btn_hole_in_one">
        <source>Hole in One
-8 points</source>
        <translation>Hole in One
-8 Punkte</translation>
    </message>
    <message id="btn_green_flag">
        <source>Green
Flag circle
-4 points</source>
        <translation>Green
Fahnenkreis
-4 Punkte</translation>
    </message>
    <message id="btn_green_yellow">
        <source>Green
Yellow circle
-3 points</source>
        <translation>Green
Gelber Kreis
-3 Punkte</translation>
    </message>
    <message id="btn_green_orange">
        <source>Green
Orange circle
-2 points</source>
        <translation>Green
Oranger Kreis
-2 Punkte</translation>
    </message>
    <message id="btn_green_out">
        <source>Green outside
-1 point</source>
        <translation>Green außerhalb
-1 Punkt</translation>
    </message>
    <message id="correct_hole">
        <source>Correct – Hole</source>
        <translation>Korrigieren – Loch</translation>
    </message>
    <message id="current_score">
        <source>Current score</source>
        <translation>Aktueller Punktestand</translation>
    </message>
    <message id="new_score">
        <source>New score:</source>
        <translation>Neuer Punktestand:</translation>
    </message>
    <message id="abandon_title">
        <source>Abandon the game?</source>
        <translation>Spiel abbrechen?</translation>
    </message>
    <message id="abandon_body">
        <source>The current game will be lost and not saved. Do you really want to quit?</source>
        <translation>Das laufende Spiel geht verloren und wird nicht gespeichert. Wirklich beenden?</translation>
    </message>
    <message id="continue_game">
        <source>Continue game</source>
        <translation>Weiterspielen</translation>
    </message>
    <message id="abandon">
        <source>Abandon</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="fair_play_title">
        <source>Fair Play Alert</source>
        <translation>Fair-Play-Warnung</translation>
    </message>
    <message id="fair_play_subtitle">
        <source>Last hole — Play with full commitment!</source>
        <translation>Letztes Loch — Volles Engagement!</translation>
    </message>
    <message id="fair_play_body">
        <source>The last hole must be played with full commitment. Every player must genuinely attempt to reach the green. Playing safe on the fairway to protect a lead is against the spirit of the game.

Play your best shot — may the best player win!</source>
        <translation>Das letzte Loch muss mit vollem Einsatz gespielt werden. Jeder Spieler muss ehrlich versuchen, das Green zu erreichen. Sicher auf dem Fairway zu spielen, um einen Vorsprung zu schützen, widerspricht dem Geist des Spiels.

Spielen Sie Ihren besten Schlag — möge der Beste gewinnen!</translation>
    </message>
    <message id="fair_play_understood">
        <source>I understand — play fair!</source>
        <translation>Verstanden — ich spiele fair!</translation>
    </message>
    <message id="no_game">
        <source>No game recorded</source>
        <translation>Keine Partie</translation>
    </message>
    <message id="delete_game_title">
        <source>Delete game</source>
        <translation>Partie löschen</translation>
    </message>
    <message id="delete_game_body">
        <source>Do you really want to delete this game from history?</source>
        <translation>Möchten Sie diese Partie wirklich aus dem Verlauf löschen?</translation>
    </message>
    <message id="no_shot">
        <source>No shot recorded.</source>
        <translation>Kein Schlag aufgezeichnet.</translation>
    </message>
    <message id="result_col">
        <source>RESULT</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message id="pts_col">
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message id="holes_col">
        <source>HOLES</source>
        <translation>LÖCHER</translation>
    </message>
    <message id="score_label">
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message id="see_history">
        <source>See history</source>
        <translation>Verlauf ansehen</translation>
    </message>
    <message id="new_game">
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message id="clubhouse">
        <source>Back to the Clubhouse</source>
        <translation>Zurück ins Clubhaus</translation>
    </message>
    <message id="duration_format">
        <source>m</source>
        <translation>Min</translation>
    </message>
    <message id="stats_title">
        <source>Player statistics</source>
        <translation>Spielerstatistik</translation>
    </message>
    <message id="stats_empty">
        <source>No finished games yet. Statistics appear after the first game.</source>
        <translation>Noch keine beendete Partie. Die Statistik erscheint nach der ersten Partie.</translation>
    </message>
    <message id="stats_games">
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message id="stats_wins">
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message id="stats_playoff_wins">
        <source>%1 in a playoff</source>
        <translation>%1 im Stechen</translation>
    </message>
    <message id="stats_average">
        <source>Average per hole</source>
        <translation>Schnitt pro Loch</translation>
    </message>
    <message id="stats_best">
        <source>Best game</source>
        <translation>Beste Partie</translation>
    </message>
    <message id="stats_holes_in_one">
        <source>Holes in one</source>
        <translation>Holes in One</translation>
    </message>
    <message id="stats_water">
        <source>Water shots</source>
        <translation>Wasserschläge</translation>
    </message>
    <message id="stats_playoffs">
        <source>Playoffs played</source>
        <translation>Gespielte Stechen</translation>
    </message>
    <message id="stats_trend">
        <source>Total per game</source>
        <translation>Summe pro Partie</translation>
    </message>
    <message id="stats_shots">
        <source>Where the shots came to rest</source>
        <translation>Wo die Bälle liegen blieben</translation>
    </message>
    <message id="resume_title">
        <source>Game in progress</source>
        <translation>Laufendes Spiel</translation>
    </message>
    <message id="resume_playoff">
        <source>Playoff – round %1</source>
        <translation>Stechen – Runde %1</translation>
    </message>
    <message id="resume_started">
        <source>Started %1</source>
        <translation>Begonnen am %1</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="discard_title">
        <source>Discard the game in progress?</source>
        <translation>Laufendes Spiel verwerfen?</translation>
    </message>
    <message id="discard_body">
        <source>The unfinished game will be lost and not saved.</source>
        <translation>Das nicht beendete Spiel geht verloren und wird nicht gespeichert.</translation>
    </message>
    <message id="start_new_title">
        <source>Start a new game?</source>
        <translation>Neues Spiel beginnen?</translation>
    </message>
    <message id="start_new_body">
        <source>A game is still in progress. Starting a new one discards it: it will be lost and not saved.</source>
        <translation>Ein Spiel läuft noch. Ein neues Spiel verwirft es: Es geht verloren und wird nicht gespeichert.</translation>
    </message>
    <message id="discard_and_start">
        <source>Discard and start</source>
        <translation>Verwerfen und starten</translation>
    </message>
    <message id="games_count" numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n Partie</numerusform>
            <numerusform>%n Partien</numerusform>
        </translation>
    </message>
    <message id="date_format">
        <source>MM/dd/yyyy</source>
        <extracomment>The day of a finished game, as a QLocale date format.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message id="date_time_format">
        <source>MM/dd/yyyy h:mm AP</source>
        <extracomment>The day and time of a finished game, as a QLocale date and time format.</extracomment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message id="games_count_none">
        <source>0 games</source>
        <extracomment>The count line of an empty history. Every language writes the plural here.</extracomment>
        <translation>0 Partien</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="share_copy">
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message id="share_save">
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message id="share_copied">
        <source>Picture copied to the clipboard</source>
        <translation>Bild in die Zwischenablage kopiert</translation>
    </message>
    <message id="share_saved">
        <source>Picture saved as %1</source>
        <extracomment>%1: the file's name</extracomment>
        <translation>Bild gespeichert als %1</translation>
    </message>
    <message id="share_failed">
        <source>The picture could not be saved</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message id="share_file_type">
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message id="history_more">
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message id="export_csv">
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message id="export_progress">
        <source>Exporting the history…</source>
        <translation>Verlauf wird exportiert…</translation>
    </message>
    <message id="export_done">
        <source>History exported to %1 (%2)</source>
        <extracomment>%1: the file's name; %2: a number of games</extracomment>
        <translation>Verlauf exportiert nach %1 (%2)</translation>
    </message>
    <message id="export_cancelled">
        <source>Export cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message id="export_failed">
        <source>The file could not be written</source>
        <translation>Die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message id="csv_file_type">
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message id="backup">
        <source>Back up history</source>
        <translation>Verlauf sichern</translation>
    </message>
    <message id="backup_done">
        <source>History backed up to %1</source>
        <extracomment>%1: the file's name</extracomment>
        <translation>Verlauf gesichert in %1</translation>
    </message>
    <message id="backup_failed">
        <source>The backup could not be written</source>
        <translation>Die Sicherung konnte nicht geschrieben werden</translation>
    </message>
    <message id="backup_file_type">
        <source>History backups (*.sqlite)</source>
        <translation>Verlaufssicherungen (*.sqlite)</translation>
    </message>
    <message id="restore">
        <source>Restore from a backup</source>
        <translation>Aus einer Sicherung wiederherstellen</translation>
    </message>
    <message id="restore_added">
        <source>Games added: %1</source>
        <translation>Hinzugefügte Partien: %1</translation>
    </message>
    <message id="restore_nothing">
        <source>No new game in this backup</source>
        <translation>Keine neue Partie in dieser Sicherung</translation>
    </message>
    <message id="restore_not_backup">
        <source>This file is not a history backup. Nothing was changed.</source>
        <translation>Diese Datei ist keine Verlaufssicherung. Nichts wurde geändert.</translation>
    </message>
    <message id="restore_damaged">
        <source>This backup is damaged and cannot be read. Nothing was changed.</source>
        <translation>Diese Sicherung ist beschädigt und kann nicht gelesen werden. Nichts wurde geändert.</translation>
    </message>
    <message id="restore_newer">
        <source>This backup comes from a newer version of the app. Nothing was changed.</source>
        <translation>Diese Sicherung stammt aus einer neueren Version der App. Nichts wurde geändert.</translation>
    </message>
    <message id="restore_failed">
        <source>The games could not be added. Nothing was changed.</source>
        <translation>Die Partien konnten nicht hinzugefügt werden. Nichts wurde geändert.</translation>
    </message>
    <message id="export_csv_title">
        <source>Export the history as CSV</source>
        <extracomment>Title of the file dialog</extracomment>
        <translation>Verlauf als CSV exportieren</translation>
    </message>
    <message id="backup_title">
        <source>Back up the history</source>
        <extracomment>Title of the file dialog</extracomment>
        <translation>Verlauf sichern</translation>
    </message>
    <message id="restore_title">
        <source>Restore games from a backup</source>
        <extracomment>Title of the file dialog</extracomment>
        <translation>Partien aus einer Sicherung wiederherstellen</translation>
    </message>
    <message id="share_save_title">
        <source>Save the result picture</source>
        <extracomment>Title of the file dialog</extracomment>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message id="open_file">
        <source>Open</source>
        <extracomment>A file dialog's button that opens the chosen file</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message id="file_name">
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="parent_folder">
        <source>Parent folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message id="folder_empty">
        <source>No file of this type here</source>
        <translation>Keine Datei dieses Typs hier</translation>
    </message>
    <message id="folder_item">
        <source>%1, folder</source>
        <extracomment>A folder in a file list, as a screen reader reads it</extracomment>
        <translation>%1, Ordner</translation>
    </message>
    <message id="replace_title">
        <source>Replace the file?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message id="replace_body">
        <source>A file named “%1” is already in this folder. Replacing it overwrites what it holds.</source>
        <extracomment>%1: the file's name</extracomment>
        <translation>Eine Datei namens „%1“ liegt bereits in diesem Ordner. Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="key_hint">
        <source>Key %1</source>
        <extracomment>Screen readers: the key that records this result</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message id="green_keys_hint">
        <source>Keys 2 to 5 record a green result directly</source>
        <translation>Die Tasten 2 bis 5 erfassen ein Ergebnis auf dem Grün direkt</translation>
    </message>
    <message id="correct_last_shot">
        <source>Correct the last shot</source>
        <translation>Letzten Schlag korrigieren</translation>
    </message>
    <message id="keys_title">
        <source>Keys</source>
        <extracomment>Title of the list of keyboard keys of the game screen</extracomment>
        <translation>Tasten</translation>
    </message>
    <message id="keys_numpad_note">
        <source>Top row or numeric keypad, Num Lock on or off.</source>
        <translation>Obere Reihe oder Ziffernblock, mit oder ohne Num-Taste.</translation>
    </message>
    <message id="keys_enter">
        <source>Answer the question on screen</source>
        <translation>Die angezeigte Frage beantworten</translation>
    </message>
    <message id="keys_escape">
        <source>Decline, or leave the game (asks first)</source>
        <translation>Ablehnen oder das Spiel verlassen (mit Rückfrage)</translation>
    </message>
    <message id="keys_help">
        <source>Show this list</source>
        <translation>Diese Liste anzeigen</translation>
    </message>
    <message id="key_backspace">
        <source>Backspace</source>
        <extracomment>Name of the keyboard key</extracomment>
        <translation>Rücktaste</translation>
    </message>
    <message id="key_enter">
        <source>Enter</source>
        <extracomment>Name of the keyboard key</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message id="key_escape">
        <source>Esc</source>
        <extracomment>Name of the keyboard key</extracomment>
        <translation>Esc</translation>
    </message>
    <message id="voice_switch">
        <source>Speak each shot</source>
        <extracomment>Settings: the switch for the voice that confirms each shot</extracomment>
        <translation>Jeden Schlag ansagen</translation>
    </message>
    <message id="voice_switch_hint">
        <source>Says each result and who plays next.</source>
        <extracomment>Settings: under the voice switch</extracomment>
        <translation>Sagt jedes Ergebnis und wer als Nächstes spielt.</translation>
    </message>
    <message id="voice_no_service">
        <source>No speech service was found on this computer.</source>
        <extracomment>Settings: why the voice switch cannot be used</extracomment>
        <translation>Auf diesem Computer wurde kein Sprachdienst gefunden.</translation>
    </message>
    <message id="voice_no_voice">
        <source>The speech service has no voice for this language.</source>
        <extracomment>Settings: why the voice switch cannot be used</extracomment>
        <translation>Der Sprachdienst hat keine Stimme für diese Sprache.</translation>
    </message>
    <message id="voice_zero">
        <source>zero</source>
        <extracomment>Spoken: a score of 0</extracomment>
        <translation>null</translation>
    </message>
    <message id="voice_plus">
        <source>plus %1</source>
        <extracomment>Spoken: a score above 0; %1 is the number</extracomment>
        <translation>plus %1</translation>
    </message>
    <message id="voice_minus">
        <source>minus %1</source>
        <extracomment>Spoken: a score below 0; %1 is the number without its sign</extracomment>
        <translation>minus %1</translation>
    </message>
    <message id="voice_shot">
        <source>%1, %2</source>
        <extracomment>Spoken after a shot: %1 the player, %2 the shot's points (voice_minus, voice_plus or voice_zero)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message id="voice_turn">
        <source>%1's turn</source>
        <extracomment>Spoken when the turn passes: %1 the next player</extracomment>
        <translation>%1 ist dran</translation>
    </message>
    <message id="voice_corrected">
        <source>%1's hole %2 is now %3</source>
        <extracomment>Spoken after a correction: %1 the player, %2 the hole, %3 the new points</extracomment>
        <translation>Korrektur für %1: Loch %2, %3</translation>
    </message>
    <message id="voice_winner">
        <source>%1 wins on %2</source>
        <extracomment>Spoken at the end: %1 the winner, %2 the winner's score</extracomment>
        <translation>%1 gewinnt mit %2</translation>
    </message>
    <message id="voice_playoff_winner">
        <source>%1 wins the playoff</source>
        <extracomment>Spoken at the end of a playoff: %1 the winner</extracomment>
        <translation>%1 gewinnt das Stechen</translation>
    </message>
    <message id="voice_playoff">
        <source>%1 go to a playoff</source>
        <extracomment>Spoken after a tie: %1 the tied players, joined as the language joins a list (Anna and Ben)</extracomment>
        <translation>%1 gehen ins Stechen</translation>
    </message>
</context>
</TS>
