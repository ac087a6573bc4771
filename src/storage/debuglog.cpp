/*
 * Defines both categories once, under the names that logging rules match.
 */
#include "debuglog.h"

Q_LOGGING_CATEGORY(lcHistory, "marrowby.history")
Q_LOGGING_CATEGORY(lcStore, "marrowby.store")
