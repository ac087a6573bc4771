#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The texts of the screens live in the Linguist files under i18n/, built into
// the program's resources. One translator is installed at a time; qtTrId and
// qsTrId read through it.
// Tells that another translation was installed; texts read before are stale.
class TranslationChanges : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void installed();
};

namespace Translations {

// Installs the translator of `code` in place of the current one; a code the
// program has no translation for falls back to English. Returns false only
// when no translation could be loaded at all.
bool install(const QString &code);

// Emits installed() after every install() that changed the language.
TranslationChanges *changes();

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
