<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="app_title">
        <source>Marrowby Trevanto</source>
        <translation>Marrowby Trevanto</translation>
    </message>
    <message id="start">
        <source>START</source>
        <translation>COMMENCER</translation>
    </message>
    <message id="play">
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="change_language">
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="setup_title">
        <source>Format of play</source>
        <translation>Format de jeu</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="settings_title">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settings_subtitle">
        <source>Choose your language</source>
        <translation>Choisissez votre langue</translation>
    </message>
    <message id="about_title">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="exit_title">
        <source>Exit the app?</source>
        <translation>Quitter l'application ?</translation>
    </message>
    <message id="exit_body">
        <source>Do you really want to quit Marrowby Trevanto?</source>
        <translation>Voulez-vous vraiment quitter Marrowby Trevanto ?</translation>
    </message>
    <message id="how_many_holes">
        <source>How many holes do you want to play?</source>
        <translation>Combien de trous voulez-vous jouer ?</translation>
    </message>
    <message id="player_name">
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message id="add_player">
        <source>Add a player</source>
        <translation>joueur</translation>
    </message>
    <message id="instructions_title">
        <source>INSTRUCTIONS</source>
        <translation>INSTRUCTIONS</translation>
    </message>
    <message id="instructions_gps_title">
        <source>In Trevanto:</source>
        <translation>Dans Trevanto :</translation>
    </message>
    <message id="instruction_step1">
        <source>Practice › DYNAMIC HOLES › RANDOM</source>
        <translation>Practice › DYNAMIC HOLES › RANDOM</translation>
    </message>
    <message id="instruction_step2">
        <source>Number of shots per = number of players</source>
        <translation>Number of shots per = nombre de joueurs</translation>
    </message>
    <message id="instruction_step3">
        <source>Min/max flag distances › Apply!</source>
        <translation>Distances min/max des drapeaux › Apply !</translation>
    </message>
    <message id="game_rules_title">
        <source>Game Rules</source>
        <translation>Règles du jeu</translation>
    </message>
    <message id="game_rules_body">
        <source>The winner is the player with the highest negative score. A marker is assigned per player to record points.</source>
        <translation>Le gagnant est le joueur avec le score négatif le plus élevé. Un marqueur est désigné par joueur pour noter les points.</translation>
    </message>
    <message id="wood_border_rule">
        <source>Local Rule – Wooden Borders
When a ball is stationary and resting on a wooden border delimiting the fairway and the water, the ball is considered to be on the fairway.</source>
        <translation>Règle locale – Bordures en bois
Lorsqu'une balle est immobile et repose sur une bordure en bois délimitant le fairway et l'eau, la balle est considérée comme étant sur le fairway.</translation>
    </message>
    <message id="hole">
        <source>Hole</source>
        <translation>Trou</translation>
    </message>
    <message id="leaderboard">
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="player_col">
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message id="score_col">
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message id="hole_col">
        <source>HOLE</source>
        <translation>TROU</translation>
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
        <translation>Green – cercle drapeau</translation>
    </message>
    <message id="green_yellow">
        <source>Green – yellow circle</source>
        <translation>Green – cercle jaune</translation>
    </message>
    <message id="green_orange">
        <source>Green – orange circle</source>
        <translation>Green – cercle orange</translation>
    </message>
    <message id="green_out">
        <source>Green outside circle</source>
        <translation>Green hors cercle</translation>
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
        <translation>Eau / Hors limite</translation>
    </message>
    <message id="btn_green">
        <source>GREEN</source>
        <translation>GREEN</translation>
    </message>
    <message id="btn_fairway">
        <source>Fairway / Rough
0 point</source>
        <translation>Fairway / Rough
0 point</translation>
    </message>
    <message id="btn_bunker">
        <source>Bunker
+1 point</source>
        <translation>Bunker
+1 point</translation>
    </message>
    <message id="btn_water">
        <source>Water / OB
+2 points</source>
        <translation>Eau / Hors limite
+2 points</translation>
    </message>
    <message id="btn_hole_in_one">
        <source>Hole in One
-8 points</source>
        <translation>Hole in One
-8 points</translation>
    </message>
    <message id="btn_green_flag">
        <source>Green
Flag circle
-4 points</source>
        <translation>Green
Cercle drapeau
-4 points</translation>
    </message>
    <message id="btn_green_yellow">
        <source>Green
Yellow circle
-3 points</source>
        <translation>Green
Cercle jaune
-3 points</translation>
    </message>
    <message id="btn_green_orange">
        <source>Green
Orange circle
-2 points</source>
        <translation>Green
Cercle orange
-2 points</translation>
    </message>
    <message id="btn_green_out">
        <source>Green outside
-1 point</source>
        <translation>Green hors cercle
-1 point</translation>
    </message>
    <message id="correct_hole">
        <source>Correct – Hole</source>
        <translation>Corriger – Trou</translation>
    </message>
    <message id="current_score">
        <source>Current score</source>
        <translation>Score actuel</translation>
    </message>
    <message id="new_score">
        <source>New score:</source>
        <translation>Nouveau score :</translation>
    </message>
    <message id="abandon_title">
        <source>Abandon the game?</source>
        <translation>Abandonner la partie ?</translation>
    </message>
    <message id="abandon_body">
        <source>The current game will be lost and not saved. Do you really want to quit?</source>
        <translation>La partie en cours sera perdue et non sauvegardée. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message id="continue_game">
        <source>Continue game</source>
        <translation>Continuer la partie</translation>
    </message>
    <message id="abandon">
        <source>Abandon</source>
        <translation>Abandonner</translation>
    </message>
    <message id="fair_play_title">
        <source>Fair Play Alert</source>
        <translation>Alerte Fair Play</translation>
    </message>
    <message id="fair_play_subtitle">
        <source>Last hole — Play with full commitment!</source>
        <translation>Dernier trou — Jouez à fond !</translation>
    </message>
    <message id="fair_play_body">
        <source>The last hole must be played with full commitment. Every player must genuinely attempt to reach the green. Playing safe on the fairway to protect a lead is against the spirit of the game.

Play your best shot — may the best player win!</source>
        <translation>Le dernier trou doit être joué avec un engagement total. Chaque joueur doit sincèrement tenter d'atteindre le green. Jouer prudemment sur le fairway pour protéger son avance est contraire à l'esprit du jeu.

Jouez votre meilleur coup — que le meilleur gagne !</translation>
    </message>
    <message id="fair_play_understood">
        <source>I understand — play fair!</source>
        <translation>Compris — je joue fair-play !</translation>
    </message>
    <message id="no_game">
        <source>No game recorded</source>
        <translation>Aucune partie</translation>
    </message>
    <message id="delete_game_title">
        <source>Delete game</source>
        <translation>Supprimer la partie</translation>
    </message>
    <message id="delete_game_body">
        <source>Do you really want to delete this game from history?</source>
        <translation>Voulez-vous vraiment supprimer cette partie de l'historique ?</translation>
    </message>
    <message id="no_shot">
        <source>No shot recorded.</source>
        <translation>Aucun coup enregistré.</translation>
    </message>
    <message id="result_col">
        <source>RESULT</source>
        <translation>RÉSULTAT</translation>
    </message>
    <message id="pts_col">
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message id="holes_col">
        <source>HOLES</source>
        <translation>TROUS</translation>
    </message>
    <message id="score_label">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="see_history">
        <source>See history</source>
        <translation>Voir l'historique</translation>
    </message>
    <message id="new_game">
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message id="clubhouse">
        <source>Back to the Clubhouse</source>
        <translation>Retour au club-house</translation>
    </message>
    <message id="duration_format">
        <source>m</source>
        <translation>m</translation>
    </message>
    <message id="stats_title">
        <source>Player statistics</source>
        <translation>Statistiques des joueurs</translation>
    </message>
    <message id="stats_empty">
        <source>No finished games yet. Statistics appear after the first game.</source>
        <translation>Aucune partie terminée pour l'instant. Les statistiques apparaîtront après la première partie.</translation>
    </message>
    <message id="stats_games">
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message id="stats_wins">
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message id="stats_playoff_wins">
        <source>%1 in a playoff</source>
        <translation>%1 en barrage</translation>
    </message>
    <message id="stats_average">
        <source>Average per hole</source>
        <translation>Moyenne par trou</translation>
    </message>
    <message id="stats_best">
        <source>Best game</source>
        <translation>Meilleure partie</translation>
    </message>
    <message id="stats_holes_in_one">
        <source>Holes in one</source>
        <translation>Holes in one</translation>
    </message>
    <message id="stats_water">
        <source>Water shots</source>
        <translation>Coups dans l'eau</translation>
    </message>
    <message id="stats_playoffs">
        <source>Playoffs played</source>
        <translation>Barrages joués</translation>
    </message>
    <message id="stats_trend">
        <source>Total per game</source>
        <translation>Total par partie</translation>
    </message>
    <message id="stats_shots">
        <source>Where the shots came to rest</source>
        <translation>Où les balles se sont arrêtées</translation>
    </message>
    <message id="resume_title">
        <source>Game in progress</source>
        <translation>Partie en cours</translation>
    </message>
    <message id="resume_playoff">
        <source>Playoff – round %1</source>
        <translation>Barrage – tour %1</translation>
    </message>
    <message id="resume_started">
        <source>Started %1</source>
        <translation>Commencée le %1</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Supprimer</translation>
    </message>
    <message id="discard_title">
        <source>Discard the game in progress?</source>
        <translation>Supprimer la partie en cours ?</translation>
    </message>
    <message id="discard_body">
        <source>The unfinished game will be lost and not saved.</source>
        <translation>La partie non terminée sera perdue et non sauvegardée.</translation>
    </message>
    <message id="start_new_title">
        <source>Start a new game?</source>
        <translation>Commencer une nouvelle partie ?</translation>
    </message>
    <message id="start_new_body">
        <source>A game is still in progress. Starting a new one discards it: it will be lost and not saved.</source>
        <translation>Une partie est encore en cours. En commencer une nouvelle la supprime : elle sera perdue et non sauvegardée.</translation>
    </message>
    <message id="discard_and_start">
        <source>Discard and start</source>
        <translation>Supprimer et commencer</translation>
    </message>
    <message id="games_count" numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n partie</numerusform>
            <numerusform>%n parties</numerusform>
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
        <translation>0 parties</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="share_copy">
        <source>Copy picture</source>
        <translation>Copier l'image</translation>
    </message>
    <message id="share_save">
        <source>Save picture…</source>
        <translation>Enregistrer l'image…</translation>
    </message>
    <message id="share_copied">
        <source>Picture copied to the clipboard</source>
        <translation>Image copiée dans le presse-papiers</translation>
    </message>
    <message id="share_saved">
        <source>Picture saved as %1</source>
        <extracomment>%1: the file's name</extracomment>
        <translation>Image enregistrée sous %1</translation>
    </message>
    <message id="share_failed">
        <source>The picture could not be saved</source>
        <translation>L'image n'a pas pu être enregistrée</translation>
    </message>
    <message id="share_file_type">
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message id="history_more">
        <source>More options</source>
        <translation>Plus d'options</translation>
    </message>
    <message id="export_csv">
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="export_progress">
        <source>Exporting the history…</source>
        <translation>Export de l'historique…</translation>
    </message>
    <message id="export_done">
        <source>History exported to %1 (%2)</source>
        <extracomment>%1: the file's name; %2: a number of games</extracomment>
        <translation>Historique exporté dans %1 (%2)</translation>
    </message>
    <message id="export_cancelled">
        <source>Export cancelled</source>
        <translation>Export annulé</translation>
    </message>
    <message id="export_failed">
        <source>The file could not be written</source>
        <translation>Le fichier n'a pas pu être écrit</translation>
    </message>
    <message id="csv_file_type">
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message id="backup">
        <source>Back up history</source>
        <translation>Sauvegarder l'historique</translation>
    </message>
    <message id="backup_done">
        <source>History backed up to %1</source>
        <extracomment>%1: the file's name</extracomment>
        <translation>Historique sauvegardé dans %1</translation>
    </message>
    <message id="backup_failed">
        <source>The backup could not be written</source>
        <translation>La sauvegarde n'a pas pu être écrite</translation>
    </message>
    <message id="backup_file_type">
        <source>History backups (*.sqlite)</source>
        <translation>Sauvegardes d'historique (*.sqlite)</translation>
    </message>
    <message id="restore">
        <source>Restore from a backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message id="restore_added">
        <source>Games added: %1</source>
        <translation>Parties ajoutées : %1</translation>
    </message>
    <message id="restore_nothing">
        <source>No new game in this backup</source>
        <translation>Aucune nouvelle partie dans cette sauvegarde</translation>
    </message>
    <message id="restore_not_backup">
        <source>This file is not a history backup. Nothing was changed.</source>
        <translation>Ce fichier n'est pas une sauvegarde d'historique. Rien n'a été modifié.</translation>
    </message>
    <message id="restore_damaged">
        <source>This backup is damaged and cannot be read. Nothing was changed.</source>
        <translation>Cette sauvegarde est endommagée et illisible. Rien n'a été modifié.</translation>
    </message>
    <message id="restore_newer">
        <source>This backup comes from a newer version of the app. Nothing was changed.</source>
        <translation>Cette sauvegarde provient d'une version plus récente de l'application. Rien n'a été modifié.</translation>
    </message>
    <message id="restore_failed">
        <source>The games could not be added. Nothing was changed.</source>
        <translation>Les parties n'ont pas pu être ajoutées. Rien n'a été modifié.</translation>
    </message>
    <message id="export_csv_title">
        <source>Export the history as CSV</source>
        <extracomment>Title of the file dialog</extracomment>
        <translation>Exporter l'historique en CSV</translation>
    </message>
    <message id="backup_title">
        <source>Back up the history</source>
        <extracomment>Title of the file dialog</extracomment>
        <translation>Sauvegarder l'historique</translation>
    </message>
    <message id="restore_title">
        <source>Restore games from a backup</source>
        <extracomment>Title of the file dialog</extracomment>
        <translation>Restaurer des parties depuis une sauvegarde</translation>
    </message>
    <message id="share_save_title">
        <source>Save the result picture</source>
        <extracomment>Title of the file dialog</extracomment>
        <translation>Enregistrer l'image du résultat</translation>
    </message>
    <message id="open_file">
        <source>Open</source>
        <extracomment>A file dialog's button that opens the chosen file</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message id="file_name">
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="parent_folder">
        <source>Parent folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message id="folder_empty">
        <source>No file of this type here</source>
        <translation>Aucun fichier de ce type ici</translation>
    </message>
    <message id="folder_item">
        <source>%1, folder</source>
        <extracomment>A folder in a file list, as a screen reader reads it</extracomment>
        <translation>%1, dossier</translation>
    </message>
    <message id="replace_title">
        <source>Replace the file?</source>
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message id="replace_body">
        <source>A file named “%1” is already in this folder. Replacing it overwrites what it holds.</source>
        <extracomment>%1: the file's name</extracomment>
        <translation>Un fichier nommé « %1 » existe déjà dans ce dossier. Le remplacer écrase son contenu.</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="key_hint">
        <source>Key %1</source>
        <extracomment>Screen readers: the key that records this result</extracomment>
        <translation>Touche %1</translation>
    </message>
    <message id="green_keys_hint">
        <source>Keys 2 to 5 record a green result directly</source>
        <translation>Les touches 2 à 5 enregistrent directement un résultat sur le green</translation>
    </message>
    <message id="correct_last_shot">
        <source>Correct the last shot</source>
        <translation>Corriger le dernier coup</translation>
    </message>
    <message id="keys_title">
        <source>Keys</source>
        <extracomment>Title of the list of keyboard keys of the game screen</extracomment>
        <translation>Touches</translation>
    </message>
    <message id="keys_numpad_note">
        <source>Top row or numeric keypad, Num Lock on or off.</source>
        <translation>Rangée du haut ou pavé numérique, verrouillage numérique activé ou non.</translation>
    </message>
    <message id="keys_enter">
        <source>Answer the question on screen</source>
        <translation>Répondre à la question affichée</translation>
    </message>
    <message id="keys_escape">
        <source>Decline, or leave the game (asks first)</source>
        <translation>Refuser, ou quitter la partie (avec confirmation)</translation>
    </message>
    <message id="keys_help">
        <source>Show this list</source>
        <translation>Afficher cette liste</translation>
    </message>
    <message id="key_backspace">
        <source>Backspace</source>
        <extracomment>Name of the keyboard key</extracomment>
        <translation>Retour arrière</translation>
    </message>
    <message id="key_enter">
        <source>Enter</source>
        <extracomment>Name of the keyboard key</extracomment>
        <translation>Entrée</translation>
    </message>
    <message id="key_escape">
        <source>Esc</source>
        <extracomment>Name of the keyboard key</extracomment>
        <translation>Échap</translation>
    </message>
    <message id="voice_switch">
        <source>Speak each shot</source>
        <extracomment>Settings: the switch for the voice that confirms each shot</extracomment>
        <translation>Annoncer chaque coup</translation>
    </message>
    <message id="voice_switch_hint">
        <source>Says each result and who plays next.</source>
        <extracomment>Settings: under the voice switch</extracomment>
        <translation>Annonce chaque résultat et qui joue ensuite.</translation>
    </message>
    <message id="voice_no_service">
        <source>No speech service was found on this computer.</source>
        <extracomment>Settings: why the voice switch cannot be used</extracomment>
        <translation>Aucun service de synthèse vocale n'a été trouvé sur cet ordinateur.</translation>
    </message>
    <message id="voice_no_voice">
        <source>The speech service has no voice for this language.</source>
        <extracomment>Settings: why the voice switch cannot be used</extracomment>
        <translation>Le service de synthèse vocale n'a pas de voix pour cette langue.</translation>
    </message>
    <message id="voice_zero">
        <source>zero</source>
        <extracomment>Spoken: a score of 0</extracomment>
        <translation>zéro</translation>
    </message>
    <message id="voice_plus">
        <source>plus %1</source>
        <extracomment>Spoken: a score above 0; %1 is the number</extracomment>
        <translation>plus %1</translation>
    </message>
    <message id="voice_minus">
        <source>minus %1</source>
        <extracomment>Spoken: a score below 0; %1 is the number without its sign</extracomment>
        <translation>moins %1</translation>
    </message>
    <message id="voice_shot">
        <source>%1, %2</source>
        <extracomment>Spoken after a shot: %1 the player, %2 the shot's points (voice_minus, voice_plus or voice_zero)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message id="voice_turn">
        <source>%1's turn</source>
        <extracomment>Spoken when the turn passes: %1 the next player</extracomment>
        <translation>À %1 de jouer</translation>
    </message>
    <message id="voice_corrected">
        <source>%1's hole %2 is now %3</source>
        <extracomment>Spoken after a correction: %1 the player, %2 the hole, %3 the new points</extracomment>
        <translation>Correction pour %1 : trou %2, %3</translation>
    </message>
    <message id="voice_winner">
        <source>%1 wins on %2</source>
        <extracomment>Spoken at the end: %1 the winner, %2 the winner's score</extracomment>
        <translation>%1 gagne avec %2</translation>
    </message>
    <message id="voice_playoff_winner">
        <source>%1 wins the playoff</source>
        <extracomment>Spoken at the end of a playoff: %1 the winner</extracomment>
        <translation>%1 remporte le play-off</translation>
    </message>
    <message id="voice_playoff">
        <source>%1 go to a playoff</source>
        <extracomment>Spoken after a tie: %1 the tied players, joined as the language joins a list (Anna and Ben)</extracomment>
        <translation>%1 vont en play-off</translation>
    </message>
</context>
</TS>
