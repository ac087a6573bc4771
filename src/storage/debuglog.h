#pragma once

#include <QLoggingCategory>

// The store's categories; the other layers declare their own, so that
// QT_LOGGING_RULES can pick each subsystem apart.
Q_DECLARE_LOGGING_CATEGORY(lcHistory) // the stored games
Q_DECLARE_LOGGING_CATEGORY(lcStore)   // the preference store
