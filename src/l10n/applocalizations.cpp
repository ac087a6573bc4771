/*
 * Holds the interface texts in English, French and German and turns keys, points, game counts and
 * stored dates into text for one language. The texts are written once as ordered lists; a hash
 * built from them on first use answers the lookups, while the lists themselves supply the order
 * for keys() and languages(). The static functions take a language code, and the member functions
 * pass them the object's own m_languageCode. Labels all end in text(), which falls back to English
 * and then to the key, whereas formatDate() uses no table and rearranges the date's own
 * characters.
 */
#include "applocalizations.h"

#include "buildconfig.h"
#include "domain/pointstable.h"

#include <QHash>
#include <QStringList>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Entries = std::vector<std::pair<QString, QString>>;

// Kept as ordered lists so keys() can report table order; lookups go through
// the hashes built from them once.
const std::vector<std::pair<QString, Entries>> &orderedTable()
{
    static const std::vector<std::pair<QString, Entries>> table = {
        {u"en"_s,
     {
         {u"app_title"_s, u"Marrowby Trevanto"_s},
         {u"start"_s, u"START"_s},
         {u"play"_s, u"PLAY"_s},
         {u"cancel"_s, u"Cancel"_s},
         {u"confirm"_s, u"Confirm"_s},
         {u"close"_s, u"Close"_s},
         {u"delete"_s, u"Delete"_s},
         {u"back"_s, u"Back"_s},
         {u"save"_s, u"Save"_s},
         {u"change_language"_s, u"Change language"_s},
         {u"setup_title"_s, u"Format of play"_s},
         {u"history"_s, u"History"_s},
         {u"about"_s, u"About"_s},
         {u"settings"_s, u"Settings"_s},
         {u"exit"_s, u"Exit"_s},
         {u"settings_title"_s, u"Language"_s},
         {u"settings_subtitle"_s, u"Choose your language"_s},
         {u"about_title"_s, u"About"_s},
         {u"copyright"_s, QStringLiteral(MT_COPYRIGHT)},
         {u"exit_title"_s, u"Exit the app?"_s},
         {u"exit_body"_s, u"Do you really want to quit Marrowby Trevanto?"_s},
         {u"how_many_holes"_s, u"How many holes do you want to play?"_s},
         {u"player_name"_s, u"Player name"_s},
         {u"add_player"_s, u"Add a player"_s},
         {u"instructions_title"_s, u"INSTRUCTIONS"_s},
         {u"instructions_gps_title"_s, u"In Trevanto:"_s},
         {u"instruction_step1"_s, u"Practice › DYNAMIC HOLES › RANDOM"_s},
         {u"instruction_step2"_s, u"Number of shots per = number of players"_s},
         {u"instruction_step3"_s, u"Min/max flag distances › Apply!"_s},
         {u"game_rules_title"_s, u"Game Rules"_s},
         {u"game_rules_body"_s, u"The winner is the player with the highest negative score. A marker is assigned per player to record points."_s},
         {u"wood_border_rule"_s, u"Local Rule – Wooden Borders\nWhen a ball is stationary and resting on a wooden border delimiting the fairway and the water, the ball is considered to be on the fairway."_s},
         {u"hole"_s, u"Hole"_s},
         {u"leaderboard"_s, u"Leaderboard"_s},
         {u"player_col"_s, u"PLAYER"_s},
         {u"score_col"_s, u"SCORE"_s},
         {u"hole_col"_s, u"HOLE"_s},
         {u"hist_col"_s, u"HIST."_s},
         {u"hole_in_one"_s, u"Hole in One"_s},
         {u"green_flag"_s, u"Green – flag circle"_s},
         {u"green_yellow"_s, u"Green – yellow circle"_s},
         {u"green_orange"_s, u"Green – orange circle"_s},
         {u"green_out"_s, u"Green outside circle"_s},
         {u"fairway"_s, u"Fairway / Rough"_s},
         {u"bunker"_s, u"Bunker"_s},
         {u"water"_s, u"Water / Out of bounds"_s},
         {u"btn_green"_s, u"GREEN"_s},
         {u"btn_fairway"_s, u"Fairway / Rough\n0 point"_s},
         {u"btn_bunker"_s, u"Bunker\n+1 point"_s},
         {u"btn_water"_s, u"Water / OB\n+2 points"_s},
         {u"btn_hole_in_one"_s, u"Hole in One\n-8 points"_s},
         {u"btn_green_flag"_s, u"Green\nFlag circle\n-4 points"_s},
         {u"btn_green_yellow"_s, u"Green\nYellow circle\n-3 points"_s},
         {u"btn_green_orange"_s, u"Green\nOrange circle\n-2 points"_s},
         {u"btn_green_out"_s, u"Green outside\n-1 point"_s},
         {u"correct_hole"_s, u"Correct – Hole"_s},
         {u"current_score"_s, u"Current score"_s},
         {u"new_score"_s, u"New score:"_s},
         {u"abandon_title"_s, u"Abandon the game?"_s},
         {u"abandon_body"_s, u"The current game will be lost and not saved. Do you really want to quit?"_s},
         {u"continue_game"_s, u"Continue game"_s},
         {u"abandon"_s, u"Abandon"_s},
         {u"fair_play_title"_s, u"Fair Play Alert"_s},
         {u"fair_play_subtitle"_s, u"Last hole — Play with full commitment!"_s},
         {u"fair_play_body"_s, u"The last hole must be played with full commitment. Every player must genuinely attempt to reach the green. Playing safe on the fairway to protect a lead is against the spirit of the game.\n\nPlay your best shot — may the best player win!"_s},
         {u"fair_play_understood"_s, u"I understand — play fair!"_s},
         {u"no_game"_s, u"No game recorded"_s},
         {u"games_count_one"_s, u"game"_s},
         {u"games_count_other"_s, u"games"_s},
         {u"delete_game_title"_s, u"Delete game"_s},
         {u"delete_game_body"_s, u"Do you really want to delete this game from history?"_s},
         {u"no_shot"_s, u"No shot recorded."_s},
         {u"result_col"_s, u"RESULT"_s},
         {u"pts_col"_s, u"PTS"_s},
         {u"holes_col"_s, u"HOLES"_s},
         {u"score_label"_s, u"Score"_s},
         {u"see_history"_s, u"See history"_s},
         {u"new_game"_s, u"New game"_s},
         {u"clubhouse"_s, u"Back to the Clubhouse"_s},
         {u"duration_format"_s, u"m"_s},
         {u"stats_title"_s, u"Player statistics"_s},
         {u"stats_empty"_s, u"No finished games yet. Statistics appear after the first game."_s},
         {u"stats_games"_s, u"Games"_s},
         {u"stats_wins"_s, u"Wins"_s},
         {u"stats_playoff_wins"_s, u"%1 in a playoff"_s},
         {u"stats_average"_s, u"Average per hole"_s},
         {u"stats_best"_s, u"Best game"_s},
         {u"stats_holes_in_one"_s, u"Holes in one"_s},
         {u"stats_water"_s, u"Water shots"_s},
         {u"stats_playoffs"_s, u"Playoffs played"_s},
         {u"stats_trend"_s, u"Total per game"_s},
         {u"stats_shots"_s, u"Where the shots came to rest"_s},
         {u"resume_title"_s, u"Game in progress"_s},
         {u"resume_playoff"_s, u"Playoff – round %1"_s},
         {u"resume_started"_s, u"Started %1"_s},
         {u"resume"_s, u"Resume"_s},
         {u"discard"_s, u"Discard"_s},
         {u"discard_title"_s, u"Discard the game in progress?"_s},
         {u"discard_body"_s, u"The unfinished game will be lost and not saved."_s},
         {u"start_new_title"_s, u"Start a new game?"_s},
         {u"start_new_body"_s, u"A game is still in progress. Starting a new one discards it: it will be lost and not saved."_s},
         {u"discard_and_start"_s, u"Discard and start"_s},
         {u"share"_s, u"Share"_s},
         {u"share_copy"_s, u"Copy picture"_s},
         {u"share_save"_s, u"Save picture…"_s},
         {u"share_copied"_s, u"Picture copied to the clipboard"_s},
         {u"share_saved"_s, u"Picture saved"_s},
         {u"share_failed"_s, u"The picture could not be saved"_s},
         {u"share_file_type"_s, u"PNG pictures (*.png)"_s},
         {u"history_more"_s, u"More options"_s},
         {u"export_csv"_s, u"Export as CSV"_s},
         {u"export_progress"_s, u"Exporting the history…"_s},
         {u"export_done"_s, u"History exported: %1"_s},
         {u"export_cancelled"_s, u"Export cancelled"_s},
         {u"export_failed"_s, u"The file could not be written"_s},
         {u"csv_file_type"_s, u"CSV files (*.csv)"_s},
         {u"backup"_s, u"Back up history"_s},
         {u"backup_done"_s, u"History backed up"_s},
         {u"backup_failed"_s, u"The backup could not be written"_s},
         {u"backup_file_type"_s, u"History backups (*.sqlite)"_s},
         {u"restore"_s, u"Restore from a backup"_s},
         {u"restore_added"_s, u"Games added: %1"_s},
         {u"restore_nothing"_s, u"No new game in this backup"_s},
         {u"restore_not_backup"_s, u"This file is not a history backup. Nothing was changed."_s},
         {u"restore_damaged"_s, u"This backup is damaged and cannot be read. Nothing was changed."_s},
         {u"restore_newer"_s, u"This backup comes from a newer version of the app. Nothing was changed."_s},
         {u"restore_failed"_s, u"The games could not be added. Nothing was changed."_s},
     }},
        {u"fr"_s,
     {
         {u"app_title"_s, u"Marrowby Trevanto"_s},
         {u"start"_s, u"COMMENCER"_s},
         {u"play"_s, u"JOUER"_s},
         {u"cancel"_s, u"Annuler"_s},
         {u"confirm"_s, u"Confirmer"_s},
         {u"close"_s, u"Fermer"_s},
         {u"delete"_s, u"Supprimer"_s},
         {u"back"_s, u"Retour"_s},
         {u"save"_s, u"Enregistrer"_s},
         {u"change_language"_s, u"Changer de langue"_s},
         {u"setup_title"_s, u"Format de jeu"_s},
         {u"history"_s, u"Historique"_s},
         {u"about"_s, u"À propos"_s},
         {u"settings"_s, u"Paramètres"_s},
         {u"exit"_s, u"Quitter"_s},
         {u"settings_title"_s, u"Langue"_s},
         {u"settings_subtitle"_s, u"Choisissez votre langue"_s},
         {u"about_title"_s, u"À propos"_s},
         {u"copyright"_s, QStringLiteral(MT_COPYRIGHT)},
         {u"exit_title"_s, u"Quitter l'application ?"_s},
         {u"exit_body"_s, u"Voulez-vous vraiment quitter Marrowby Trevanto ?"_s},
         {u"how_many_holes"_s, u"Combien de trous voulez-vous jouer ?"_s},
         {u"player_name"_s, u"Nom du joueur"_s},
         {u"add_player"_s, u"joueur"_s},
         {u"instructions_title"_s, u"INSTRUCTIONS"_s},
         {u"instructions_gps_title"_s, u"Dans Trevanto :"_s},
         {u"instruction_step1"_s, u"Practice › DYNAMIC HOLES › RANDOM"_s},
         {u"instruction_step2"_s, u"Number of shots per = nombre de joueurs"_s},
         {u"instruction_step3"_s, u"Distances min/max des drapeaux › Apply !"_s},
         {u"game_rules_title"_s, u"Règles du jeu"_s},
         {u"game_rules_body"_s, u"Le gagnant est le joueur avec le score négatif le plus élevé. Un marqueur est désigné par joueur pour noter les points."_s},
         {u"wood_border_rule"_s, u"Règle locale – Bordures en bois\nLorsqu'une balle est immobile et repose sur une bordure en bois délimitant le fairway et l'eau, la balle est considérée comme étant sur le fairway."_s},
         {u"hole"_s, u"Trou"_s},
         {u"leaderboard"_s, u"Leaderboard"_s},
         {u"player_col"_s, u"JOUEUR"_s},
         {u"score_col"_s, u"SCORE"_s},
         {u"hole_col"_s, u"TROU"_s},
         {u"hist_col"_s, u"HIST."_s},
         {u"hole_in_one"_s, u"Hole in One"_s},
         {u"green_flag"_s, u"Green – cercle drapeau"_s},
         {u"green_yellow"_s, u"Green – cercle jaune"_s},
         {u"green_orange"_s, u"Green – cercle orange"_s},
         {u"green_out"_s, u"Green hors cercle"_s},
         {u"fairway"_s, u"Fairway / Rough"_s},
         {u"bunker"_s, u"Bunker"_s},
         {u"water"_s, u"Eau / Hors limite"_s},
         {u"btn_green"_s, u"GREEN"_s},
         {u"btn_fairway"_s, u"Fairway / Rough\n0 point"_s},
         {u"btn_bunker"_s, u"Bunker\n+1 point"_s},
         {u"btn_water"_s, u"Eau / Hors limite\n+2 points"_s},
         {u"btn_hole_in_one"_s, u"Hole in One\n-8 points"_s},
         {u"btn_green_flag"_s, u"Green\nCercle drapeau\n-4 points"_s},
         {u"btn_green_yellow"_s, u"Green\nCercle jaune\n-3 points"_s},
         {u"btn_green_orange"_s, u"Green\nCercle orange\n-2 points"_s},
         {u"btn_green_out"_s, u"Green hors cercle\n-1 point"_s},
         {u"correct_hole"_s, u"Corriger – Trou"_s},
         {u"current_score"_s, u"Score actuel"_s},
         {u"new_score"_s, u"Nouveau score :"_s},
         {u"abandon_title"_s, u"Abandonner la partie ?"_s},
         {u"abandon_body"_s, u"La partie en cours sera perdue et non sauvegardée. Voulez-vous vraiment quitter ?"_s},
         {u"continue_game"_s, u"Continuer la partie"_s},
         {u"abandon"_s, u"Abandonner"_s},
         {u"fair_play_title"_s, u"Alerte Fair Play"_s},
         {u"fair_play_subtitle"_s, u"Dernier trou — Jouez à fond !"_s},
         {u"fair_play_body"_s, u"Le dernier trou doit être joué avec un engagement total. Chaque joueur doit sincèrement tenter d'atteindre le green. Jouer prudemment sur le fairway pour protéger son avance est contraire à l'esprit du jeu.\n\nJouez votre meilleur coup — que le meilleur gagne !"_s},
         {u"fair_play_understood"_s, u"Compris — je joue fair-play !"_s},
         {u"no_game"_s, u"Aucune partie"_s},
         {u"games_count_one"_s, u"partie"_s},
         {u"games_count_other"_s, u"parties"_s},
         {u"delete_game_title"_s, u"Supprimer la partie"_s},
         {u"delete_game_body"_s, u"Voulez-vous vraiment supprimer cette partie de l'historique ?"_s},
         {u"no_shot"_s, u"Aucun coup enregistré."_s},
         {u"result_col"_s, u"RÉSULTAT"_s},
         {u"pts_col"_s, u"PTS"_s},
         {u"holes_col"_s, u"TROUS"_s},
         {u"score_label"_s, u"Score"_s},
         {u"see_history"_s, u"Voir l'historique"_s},
         {u"new_game"_s, u"Nouvelle partie"_s},
         {u"clubhouse"_s, u"Retour au club-house"_s},
         {u"duration_format"_s, u"m"_s},
         {u"stats_title"_s, u"Statistiques des joueurs"_s},
         {u"stats_empty"_s, u"Aucune partie terminée pour l'instant. Les statistiques apparaîtront après la première partie."_s},
         {u"stats_games"_s, u"Parties"_s},
         {u"stats_wins"_s, u"Victoires"_s},
         {u"stats_playoff_wins"_s, u"%1 en barrage"_s},
         {u"stats_average"_s, u"Moyenne par trou"_s},
         {u"stats_best"_s, u"Meilleure partie"_s},
         {u"stats_holes_in_one"_s, u"Holes in one"_s},
         {u"stats_water"_s, u"Coups dans l'eau"_s},
         {u"stats_playoffs"_s, u"Barrages joués"_s},
         {u"stats_trend"_s, u"Total par partie"_s},
         {u"stats_shots"_s, u"Où les balles se sont arrêtées"_s},
         {u"resume_title"_s, u"Partie en cours"_s},
         {u"resume_playoff"_s, u"Barrage – tour %1"_s},
         {u"resume_started"_s, u"Commencée le %1"_s},
         {u"resume"_s, u"Reprendre"_s},
         {u"discard"_s, u"Supprimer"_s},
         {u"discard_title"_s, u"Supprimer la partie en cours ?"_s},
         {u"discard_body"_s, u"La partie non terminée sera perdue et non sauvegardée."_s},
         {u"start_new_title"_s, u"Commencer une nouvelle partie ?"_s},
         {u"start_new_body"_s, u"Une partie est encore en cours. En commencer une nouvelle la supprime : elle sera perdue et non sauvegardée."_s},
         {u"discard_and_start"_s, u"Supprimer et commencer"_s},
         {u"share"_s, u"Partager"_s},
         {u"share_copy"_s, u"Copier l'image"_s},
         {u"share_save"_s, u"Enregistrer l'image…"_s},
         {u"share_copied"_s, u"Image copiée dans le presse-papiers"_s},
         {u"share_saved"_s, u"Image enregistrée"_s},
         {u"share_failed"_s, u"L'image n'a pas pu être enregistrée"_s},
         {u"share_file_type"_s, u"Images PNG (*.png)"_s},
         {u"history_more"_s, u"Plus d'options"_s},
         {u"export_csv"_s, u"Exporter en CSV"_s},
         {u"export_progress"_s, u"Export de l'historique…"_s},
         {u"export_done"_s, u"Historique exporté : %1"_s},
         {u"export_cancelled"_s, u"Export annulé"_s},
         {u"export_failed"_s, u"Le fichier n'a pas pu être écrit"_s},
         {u"csv_file_type"_s, u"Fichiers CSV (*.csv)"_s},
         {u"backup"_s, u"Sauvegarder l'historique"_s},
         {u"backup_done"_s, u"Historique sauvegardé"_s},
         {u"backup_failed"_s, u"La sauvegarde n'a pas pu être écrite"_s},
         {u"backup_file_type"_s, u"Sauvegardes d'historique (*.sqlite)"_s},
         {u"restore"_s, u"Restaurer une sauvegarde"_s},
         {u"restore_added"_s, u"Parties ajoutées : %1"_s},
         {u"restore_nothing"_s, u"Aucune nouvelle partie dans cette sauvegarde"_s},
         {u"restore_not_backup"_s, u"Ce fichier n'est pas une sauvegarde d'historique. Rien n'a été modifié."_s},
         {u"restore_damaged"_s, u"Cette sauvegarde est endommagée et illisible. Rien n'a été modifié."_s},
         {u"restore_newer"_s, u"Cette sauvegarde provient d'une version plus récente de l'application. Rien n'a été modifié."_s},
         {u"restore_failed"_s, u"Les parties n'ont pas pu être ajoutées. Rien n'a été modifié."_s},
     }},
        {u"de"_s,
     {
         {u"app_title"_s, u"Marrowby Trevanto"_s},
         {u"start"_s, u"STARTEN"_s},
         {u"play"_s, u"SPIELEN"_s},
         {u"cancel"_s, u"Abbrechen"_s},
         {u"confirm"_s, u"Bestätigen"_s},
         {u"close"_s, u"Schließen"_s},
         {u"delete"_s, u"Löschen"_s},
         {u"back"_s, u"Zurück"_s},
         {u"save"_s, u"Speichern"_s},
         {u"change_language"_s, u"Sprache ändern"_s},
         {u"setup_title"_s, u"Spielformat"_s},
         {u"history"_s, u"Verlauf"_s},
         {u"about"_s, u"Über"_s},
         {u"settings"_s, u"Einstellungen"_s},
         {u"exit"_s, u"Beenden"_s},
         {u"settings_title"_s, u"Sprache"_s},
         {u"settings_subtitle"_s, u"Wählen Sie Ihre Sprache"_s},
         {u"about_title"_s, u"Über"_s},
         {u"copyright"_s, QStringLiteral(MT_COPYRIGHT)},
         {u"exit_title"_s, u"App beenden?"_s},
         {u"exit_body"_s, u"Möchten Sie Marrowby Trevanto wirklich beenden?"_s},
         {u"how_many_holes"_s, u"Wie viele Löcher möchten Sie spielen?"_s},
         {u"player_name"_s, u"Spielername"_s},
         {u"add_player"_s, u"Spieler"_s},
         {u"instructions_title"_s, u"ANLEITUNG"_s},
         {u"instructions_gps_title"_s, u"In Trevanto:"_s},
         {u"instruction_step1"_s, u"Practice › DYNAMIC HOLES › RANDOM"_s},
         {u"instruction_step2"_s, u"Number of shots per = Anzahl der Spieler"_s},
         {u"instruction_step3"_s, u"Min/Max-Abstände der Fahnen › Apply!"_s},
         {u"game_rules_title"_s, u"Spielregeln"_s},
         {u"game_rules_body"_s, u"Der Gewinner ist der Spieler mit dem höchsten negativen Punktestand. Ein Marker wird pro Spieler bestimmt, um Punkte aufzuzeichnen."_s},
         {u"wood_border_rule"_s, u"Lokale Regel – Holzbegrenzungen\nWenn ein Ball unbeweglich ist und auf einer Holzbegrenzung liegt, die Fairway und Wasser trennt, gilt der Ball als auf dem Fairway liegend."_s},
         {u"hole"_s, u"Loch"_s},
         {u"leaderboard"_s, u"Leaderboard"_s},
         {u"player_col"_s, u"SPIELER"_s},
         {u"score_col"_s, u"PUNKTE"_s},
         {u"hole_col"_s, u"LOCH"_s},
         {u"hist_col"_s, u"HIST."_s},
         {u"hole_in_one"_s, u"Hole in One"_s},
         {u"green_flag"_s, u"Green – Fahnenkreis"_s},
         {u"green_yellow"_s, u"Green – gelber Kreis"_s},
         {u"green_orange"_s, u"Green – oranger Kreis"_s},
         {u"green_out"_s, u"Green außerhalb Kreis"_s},
         {u"fairway"_s, u"Fairway / Rough"_s},
         {u"bunker"_s, u"Bunker"_s},
         {u"water"_s, u"Wasser / Aus"_s},
         {u"btn_green"_s, u"GREEN"_s},
         {u"btn_fairway"_s, u"Fairway / Rough\n0 Punkt"_s},
         {u"btn_bunker"_s, u"Bunker\n+1 Punkt"_s},
         {u"btn_water"_s, u"Wasser / Aus\n+2 Punkte"_s},
         {u"btn_hole_in_one"_s, u"Hole in One\n-8 Punkte"_s},
         {u"btn_green_flag"_s, u"Green\nFahnenkreis\n-4 Punkte"_s},
         {u"btn_green_yellow"_s, u"Green\nGelber Kreis\n-3 Punkte"_s},
         {u"btn_green_orange"_s, u"Green\nOranger Kreis\n-2 Punkte"_s},
         {u"btn_green_out"_s, u"Green außerhalb\n-1 Punkt"_s},
         {u"correct_hole"_s, u"Korrigieren – Loch"_s},
         {u"current_score"_s, u"Aktueller Punktestand"_s},
         {u"new_score"_s, u"Neuer Punktestand:"_s},
         {u"abandon_title"_s, u"Spiel abbrechen?"_s},
         {u"abandon_body"_s, u"Das laufende Spiel geht verloren und wird nicht gespeichert. Wirklich beenden?"_s},
         {u"continue_game"_s, u"Weiterspielen"_s},
         {u"abandon"_s, u"Abbrechen"_s},
         {u"fair_play_title"_s, u"Fair-Play-Warnung"_s},
         {u"fair_play_subtitle"_s, u"Letztes Loch — Volles Engagement!"_s},
         {u"fair_play_body"_s, u"Das letzte Loch muss mit vollem Einsatz gespielt werden. Jeder Spieler muss ehrlich versuchen, das Green zu erreichen. Sicher auf dem Fairway zu spielen, um einen Vorsprung zu schützen, widerspricht dem Geist des Spiels.\n\nSpielen Sie Ihren besten Schlag — möge der Beste gewinnen!"_s},
         {u"fair_play_understood"_s, u"Verstanden — ich spiele fair!"_s},
         {u"no_game"_s, u"Keine Partie"_s},
         {u"games_count_one"_s, u"Partie"_s},
         {u"games_count_other"_s, u"Partien"_s},
         {u"delete_game_title"_s, u"Partie löschen"_s},
         {u"delete_game_body"_s, u"Möchten Sie diese Partie wirklich aus dem Verlauf löschen?"_s},
         {u"no_shot"_s, u"Kein Schlag aufgezeichnet."_s},
         {u"result_col"_s, u"ERGEBNIS"_s},
         {u"pts_col"_s, u"PTS"_s},
         {u"holes_col"_s, u"LÖCHER"_s},
         {u"score_label"_s, u"Punkte"_s},
         {u"see_history"_s, u"Verlauf ansehen"_s},
         {u"new_game"_s, u"Neues Spiel"_s},
         {u"clubhouse"_s, u"Zurück ins Clubhaus"_s},
         {u"duration_format"_s, u"Min"_s},
         {u"stats_title"_s, u"Spielerstatistik"_s},
         {u"stats_empty"_s, u"Noch keine beendete Partie. Die Statistik erscheint nach der ersten Partie."_s},
         {u"stats_games"_s, u"Partien"_s},
         {u"stats_wins"_s, u"Siege"_s},
         {u"stats_playoff_wins"_s, u"%1 im Stechen"_s},
         {u"stats_average"_s, u"Schnitt pro Loch"_s},
         {u"stats_best"_s, u"Beste Partie"_s},
         {u"stats_holes_in_one"_s, u"Holes in One"_s},
         {u"stats_water"_s, u"Wasserschläge"_s},
         {u"stats_playoffs"_s, u"Gespielte Stechen"_s},
         {u"stats_trend"_s, u"Summe pro Partie"_s},
         {u"stats_shots"_s, u"Wo die Bälle liegen blieben"_s},
         {u"resume_title"_s, u"Laufendes Spiel"_s},
         {u"resume_playoff"_s, u"Stechen – Runde %1"_s},
         {u"resume_started"_s, u"Begonnen am %1"_s},
         {u"resume"_s, u"Fortsetzen"_s},
         {u"discard"_s, u"Verwerfen"_s},
         {u"discard_title"_s, u"Laufendes Spiel verwerfen?"_s},
         {u"discard_body"_s, u"Das nicht beendete Spiel geht verloren und wird nicht gespeichert."_s},
         {u"start_new_title"_s, u"Neues Spiel beginnen?"_s},
         {u"start_new_body"_s, u"Ein Spiel läuft noch. Ein neues Spiel verwirft es: Es geht verloren und wird nicht gespeichert."_s},
         {u"discard_and_start"_s, u"Verwerfen und starten"_s},
         {u"share"_s, u"Teilen"_s},
         {u"share_copy"_s, u"Bild kopieren"_s},
         {u"share_save"_s, u"Bild speichern…"_s},
         {u"share_copied"_s, u"Bild in die Zwischenablage kopiert"_s},
         {u"share_saved"_s, u"Bild gespeichert"_s},
         {u"share_failed"_s, u"Das Bild konnte nicht gespeichert werden"_s},
         {u"share_file_type"_s, u"PNG-Bilder (*.png)"_s},
         {u"history_more"_s, u"Weitere Optionen"_s},
         {u"export_csv"_s, u"Als CSV exportieren"_s},
         {u"export_progress"_s, u"Verlauf wird exportiert…"_s},
         {u"export_done"_s, u"Verlauf exportiert: %1"_s},
         {u"export_cancelled"_s, u"Export abgebrochen"_s},
         {u"export_failed"_s, u"Die Datei konnte nicht geschrieben werden"_s},
         {u"csv_file_type"_s, u"CSV-Dateien (*.csv)"_s},
         {u"backup"_s, u"Verlauf sichern"_s},
         {u"backup_done"_s, u"Verlauf gesichert"_s},
         {u"backup_failed"_s, u"Die Sicherung konnte nicht geschrieben werden"_s},
         {u"backup_file_type"_s, u"Verlaufssicherungen (*.sqlite)"_s},
         {u"restore"_s, u"Aus einer Sicherung wiederherstellen"_s},
         {u"restore_added"_s, u"Hinzugefügte Partien: %1"_s},
         {u"restore_nothing"_s, u"Keine neue Partie in dieser Sicherung"_s},
         {u"restore_not_backup"_s, u"Diese Datei ist keine Verlaufssicherung. Nichts wurde geändert."_s},
         {u"restore_damaged"_s, u"Diese Sicherung ist beschädigt und kann nicht gelesen werden. Nichts wurde geändert."_s},
         {u"restore_newer"_s, u"Diese Sicherung stammt aus einer neueren Version der App. Nichts wurde geändert."_s},
         {u"restore_failed"_s, u"Die Partien konnten nicht hinzugefügt werden. Nichts wurde geändert."_s},
     }},
    };
    // A reference to the one static table, built on the first call and unchanged afterwards, so
    // callers may hold references into it until the program ends. The language runs the
    // construction once even if several threads make the first call together.
    return table;
}

// The same texts as nested hashes, first by language code and then by key. A label is looked up
// each time it is needed, and the ordered list would have to be scanned through more than a
// hundred entries for it. The strings are implicitly shared with the list, so the second table
// costs the hash nodes and not a second copy of the texts. The order of the entries is lost here,
// which is why nothing that reports an order may read from it.
const QHash<QString, QHash<QString, QString>> &table()
{
    // The lambda is called on the spot, so the hash can be filled step by step and still be a
    // const static. Later calls skip it and return the finished table.
    static const QHash<QString, QHash<QString, QString>> hashed = [] {
        QHash<QString, QHash<QString, QString>> result;
        for (const auto &[code, entries] : orderedTable()) {
            // Creates the language's empty hash on first access. The reference holds through the
            // inner loop because that loop inserts into `language` and not into `result`; adding
            // the next language may move the nodes, and by then a new reference is taken.
            auto &language = result[code];
            // insert() replaces an earlier value, so a key written twice in one block shows its
            // later text. keys() would list such a key twice, as it walks the ordered list.
            for (const auto &[key, value] : entries)
                language.insert(key, value);
        }
        return result;
    }();
    return hashed;
}

} // namespace

// The code is kept as given, without a check against the table. An unknown one is no error: with
// "es" the labels come out in English through the fallback in text(), while formatDate(), which
// compares with "en" alone, keeps the day first and the 24-hour clock.
AppLocalizations::AppLocalizations(const QString &languageCode, QObject *parent)
    : QObject(parent), m_languageCode(languageCode)
{
}

// Tries the language, then English, then gives the key back, so a caller needs no error path. With
// "fr" the key "back" gives "Retour"; with "es", which has no block, it gives "Back"; a key found
// nowhere, say "nope", gives "nope". Codes and keys are compared exactly, so "FR" or "fr_FR"
// counts as an unknown language and gets English texts. An entry that exists but is empty would be
// returned empty, since the fallback depends on the key being absent and not on its text.
QString AppLocalizations::text(const QString &languageCode, const QString &key)
{
    const auto &all = table();
    // constFind() tells an absent language from one that lacks the key. Both cases continue to the
    // English lookup below, so a translation may be incomplete without leaving gaps on the screen.
    const auto language = all.constFind(languageCode);
    if (language != all.cend()) {
        const auto found = language->constFind(key);
        if (found != language->cend())
            return *found;
    }
    // On a const QHash operator[] inserts nothing and returns the value by copy, an implicitly
    // shared one and therefore cheap. The reference keeps that copy alive to the end of the
    // function, which the iterator below relies on; the text itself is copied out before it goes.
    const auto &english = all[u"en"_s];
    const auto found = english.constFind(key);
    // A missing text shows up as its key on the screen instead of as an empty label.
    return found != english.cend() ? *found : key;
}

// Fills in no placeholder: t("resume_playoff") still contains %1, and the caller has to put the
// round number in. The same holds for the other texts with %1, such as "stats_playoff_wins" and
// "export_done".
QString AppLocalizations::t(const QString &key) const
{
    return text(m_languageCode, key);
}

// Goes from points to the category, then from the category's key to its text, so the wording is
// the same wherever that key is shown. byPoints() returns null for a number without a category,
// and that case is not an error: stored shots with such a value still get a readable label.
QString AppLocalizations::labelFromPoints(const QString &languageCode, int points)
{
    if (const ShotCategory *category = PointsTable::byPoints(points))
        return text(languageCode, category->key);
    // Made of the bare number, so 7 gives "7 pts" and -7 gives "-7 pts"; a positive value gets no
    // plus sign. The suffix is the same in every language, as it does not come from the table.
    return QString::number(points) + u" pts"_s;
}

QString AppLocalizations::labelFromPoints(int points) const
{
    return labelFromPoints(m_languageCode, points);
}

// Exactly 1 selects the singular, in every language; any other number, 0 included, takes the
// plural. In English that gives "0 games", "1 game" and "12 games", in German "1 Partie" and "2
// Partien". A language that needs more than two forms would need a rule here besides new entries.
QString AppLocalizations::gamesCount(int n) const
{
    return QString::number(n) + u' ' + t(n == 1 ? u"games_count_one"_s : u"games_count_other"_s);
}

// Expects day/month/year, optionally followed by a space and hour:minute. English gets the month
// first and a 12-hour clock, so D/M/Y 15:05 becomes M/D/Y 3:05 PM; any other language keeps the
// order and the time as stored. The pieces are moved about as text and not checked as a calendar
// date, so leading zeros in day and month survive and an impossible day passes through. Text that
// does not have the expected shape comes back unchanged, which makes the function usable on
// whatever date a stored game holds.
QString AppLocalizations::formatDate(const QString &languageCode, const QString &date)
{
    // Splitting gives at least one piece even for an empty text, so at(0) is always there. Pieces
    // after the second are ignored: the result has a date and at most one time.
    const QStringList pieces = date.split(u' ');
    const QStringList dayMonthYear = pieces.at(0).split(u'/');
    // An empty text or a date written with dashes splits into one part and leaves here as it came.
    if (dayMonthYear.size() != 3)
        return date;
    const bool english = languageCode == u"en"_s;

    // Stays empty when the text has no time, and also in English when the time is not made of
    // exactly two parts: 15:05:30 splits into three, so the date is shown alone. Other languages
    // append the time without looking into it.
    QString suffix;
    if (pieces.size() > 1) {
        const QString &time = pieces.at(1);
        if (!english) {
            suffix = u' ' + time;
        } else if (const QStringList hm = time.split(u':'); hm.size() == 2) {
            bool ok = false;
            // Base 10 reads "09" as 9. When the hour is not a number the whole input is returned,
            // with the day still first, rather than a date in the new order beside a time that
            // could not be converted.
            const int hour = hm.at(0).toInt(&ok, 10);
            if (!ok)
                return date;
            // Negative hours are not a clock time; the remainder is kept in 0..11.
            const int twelve = ((hour % 12) + 12) % 12;
            // The remainder 0 is written as 12, so 0:30 becomes 12:30 AM and 12:30 becomes 12:30
            // PM; 15 leaves 3 and gives PM. The half of the day has to come from `hour`, since the
            // remainder is the same for 3 and 15. An hour of -1 gives (-1 + 12) % 12 = 11 and,
            // being below 12, AM. The hour is printed as a number, so "09:05" reads 9:05 AM, while
            // the minutes are copied as text and keep their zero.
            suffix = u' ' + QString::number(twelve == 0 ? 12 : twelve) + u':' + hm.at(1)
                + (hour < 12 ? u" AM"_s : u" PM"_s);
        }
    }

    const QString &day = dayMonthYear.at(0);
    const QString &month = dayMonthYear.at(1);
    const QString &year = dayMonthYear.at(2);
    // Day and month trade places for English and nothing else differs. The suffix brings its own
    // leading space, so a date without a time ends cleanly after the year.
    return (english ? month + u'/' + day : day + u'/' + month) + u'/' + year + suffix;
}

QString AppLocalizations::formatDate(const QString &date) const
{
    return formatDate(m_languageCode, date);
}

// Lists the keys of the first block, which is English, in the order they are written there.
// Comparing another language against this list shows what it lacks, but a key that exists in a
// translation alone does not appear. The list is built anew on each call, so the caller may change
// it freely.
QStringList AppLocalizations::keys()
{
    QStringList result;
    for (const auto &[key, value] : orderedTable().front().second)
        result << key;
    return result;
}

// Gives the codes in table order: "en", "fr", "de". They are the exact spellings that text()
// recognises, and a block added to the table appears here without further changes. The hash could
// not be used instead, as its iteration order is arbitrary.
QStringList AppLocalizations::languages()
{
    QStringList result;
    for (const auto &[code, entries] : orderedTable())
        result << code;
    return result;
}
