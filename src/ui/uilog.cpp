/*
 * Defines the logging category that filter rules address by name.
 */
#include "uilog.h"

// No severity given, so debug messages are on by default.
Q_LOGGING_CATEGORY(lcApp, "marrowby.app")
