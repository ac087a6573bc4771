#pragma once

#include <QString>
#include <QStringList>

// The texts of the screens live in the Linguist files under i18n/, built into
// the program's resources. One translator is installed at a time; qtTrId and
// qsTrId read through it.
namespace Translations {

// The languages the program ships, in the order the language screen lists them.
QStringList languages();

// Installs the translator of `code` in place of the current one; a code the
// program does not ship falls back to English. Returns false only when no
// translation could be loaded at all.
bool install(const QString &code);

// The code of the installed translation ("en" before any install).
QString languageCode();

// The name a shot is stored with: its category in the installed language, or
// the points followed by " pts" when no category has that value.
QString shotLabel(int points);

// A number of games: the count and the singular or plural word. Exactly one
// takes the singular, and none the plural in every language (French would
// say "0 partie" by its own rule, the history has always said "0 parties").
QString gamesCount(int n);

// A stored "dd/MM/yyyy HH:mm" date the way the installed language writes it;
// anything that is not such a date comes back as it is.
QString formatStoredDate(const QString &stored);

} // namespace Translations
