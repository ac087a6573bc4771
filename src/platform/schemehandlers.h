#pragma once

#include <QString>

#include <optional>

namespace SchemeHandlers {

// Whether the desktop names an application for addresses of `scheme`
// (mailto, ...). Read from the freedesktop.org association files on the
// desktops that keep them; std::nullopt where the system does not say
// (Windows, macOS), and only trying to open an address tells.
std::optional<bool> registered(const QString &scheme);

} // namespace SchemeHandlers
