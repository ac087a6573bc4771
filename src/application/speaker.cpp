#include "speaker.h"

// Out of line so that the class's vtable has one home.
Speaker::~Speaker() = default;
