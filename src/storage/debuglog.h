#pragma once

#include <QLoggingCategory>
#include <QString>

// One category per subsystem, so that QT_LOGGING_RULES can pick them apart.
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // the application root: language
Q_DECLARE_LOGGING_CATEGORY(lcHistory)  // the stored games
Q_DECLARE_LOGGING_CATEGORY(lcStore)    // the preference store
Q_DECLARE_LOGGING_CATEGORY(lcAbout)    // the about screen's links
