/*
 * Defines the logging categories that the other storage code writes to.
 */
#include "debuglog.h"

#include <QDebug>

Q_LOGGING_CATEGORY(lcApp, "marrowby.app")
Q_LOGGING_CATEGORY(lcHistory, "marrowby.history")
Q_LOGGING_CATEGORY(lcStore, "marrowby.store")
Q_LOGGING_CATEGORY(lcAbout, "marrowby.about")
