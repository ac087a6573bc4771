#pragma once

#include <QString>

// The only keys the application keeps in the preference store.
namespace PrefKeys {
inline const QString appLanguage = QStringLiteral("app_language");
inline const QString lastPlayerNames = QStringLiteral("last_player_names");
inline const QString lastTotalRounds = QStringLiteral("last_total_rounds");
inline const QString gameHistory = QStringLiteral("game_history");
// Whether each shot is spoken; off when absent.
inline const QString speakShots = QStringLiteral("speak_shots");
} // namespace PrefKeys
