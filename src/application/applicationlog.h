#pragma once

#include <QLoggingCategory>

// The application layer's categories.
Q_DECLARE_LOGGING_CATEGORY(lcGames) // games saved, read and counted, as the screens ask (marrowby.history)
Q_DECLARE_LOGGING_CATEGORY(lcVoice) // the spoken shots
Q_DECLARE_LOGGING_CATEGORY(lcAbout) // the about screen's links
