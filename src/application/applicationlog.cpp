#include "applicationlog.h"

// The same name as the store's: one rule shows a game's whole way to the file.
Q_LOGGING_CATEGORY(lcGames, "marrowby.history")
Q_LOGGING_CATEGORY(lcVoice, "marrowby.voice")
Q_LOGGING_CATEGORY(lcAbout, "marrowby.about")
