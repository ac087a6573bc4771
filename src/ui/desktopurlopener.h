#pragma once

#include "application/urlopener.h"

// The desktop's own handlers, through QDesktopServices.
class DesktopUrlOpener : public UrlOpener
{
    Q_OBJECT

public:
    using UrlOpener::UrlOpener;

    bool canOpen(const QUrl &url) override;
    Result open(const QUrl &url, bool external) override;
};
