#pragma once

// QML names for the core types, which stay free of any QML dependency.

#include "game/historystore.h"
#include "game/player.h"
#include "l10n/applocalizations.h"

#include <QtQml/qqml.h>

struct AppLocalizationsForeign
{
    Q_GADGET
    QML_FOREIGN(AppLocalizations)
    QML_NAMED_ELEMENT(AppLocalizations)
    QML_UNCREATABLE("Read through LanguageProvider")
};

struct PlayerForeign
{
    Q_GADGET
    QML_FOREIGN(Player)
    QML_NAMED_ELEMENT(Player)
    QML_UNCREATABLE("Made by the setup screen")
};

struct HistoryStoreForeign
{
    Q_GADGET
    QML_FOREIGN(HistoryStore)
    QML_NAMED_ELEMENT(HistoryStore)
};
