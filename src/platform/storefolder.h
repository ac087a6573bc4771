#pragma once

#include <QString>

// The per-user folder that holds everything the application remembers.
namespace StoreFolder {

// Linux (and other XDG desktops): $XDG_CONFIG_HOME/marrowby-trevanto, where
// every earlier version kept it. Windows: %LOCALAPPDATA%\marrowby-trevanto.
// macOS: ~/Library/Application Support/marrowby-trevanto. There too a set
// XDG_CONFIG_HOME takes the folder elsewhere, as on Linux: that is how each
// test gets a folder of its own, never the user's. Tied to no name the
// program sets, so it never moves.
QString path();

} // namespace StoreFolder
