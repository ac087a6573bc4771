#include "urlopener.h"

// Out of line so that the class's vtable has one home.
UrlOpener::~UrlOpener() = default;
