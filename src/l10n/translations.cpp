#include "translations.h"

#include "domain/pointstable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString fallbackCode = u"en"_s;

struct Installed
{
    std::unique_ptr<QTranslator> translator;
    QString code = fallbackCode;
};

Installed &installed()
{
    static Installed current;
    return current;
}

} // namespace

namespace Translations {

bool install(const QString &code)
{
    Installed &current = installed();
    if (current.translator && current.code == code)
        return true;
    // Every language is one file in the resources, built from i18n/.
    const auto fileOf = [](const QString &language) { return u":/i18n/marrowby-trevanto_"_s + language + u".qm"_s; };
    auto translator = std::make_unique<QTranslator>();
    QString wanted = code;
    if (code.isEmpty() || code.contains(u'/') || !translator->load(fileOf(code))) {
        wanted = fallbackCode;
        if (current.translator && current.code == wanted)
            return true;
        if (!translator->load(fileOf(wanted)))
            return false;
    }
    // The new one goes in before the old one leaves, so no lookup in between
    // ever falls back to the bare id.
    QCoreApplication::installTranslator(translator.get());
    if (current.translator)
        QCoreApplication::removeTranslator(current.translator.get());
    current.translator = std::move(translator);
    current.code = wanted;
    Q_EMIT changes()->installed();
    return true;
}

TranslationChanges *changes()
{
    static TranslationChanges notifier;
    return &notifier;
}

QString languageCode()
{
    return installed().code;
}

QString shotLabel(int points)
{
    if (const ShotCategory *category = PointsTable::byPoints(points))
        return qtTrId(category->key.toUtf8().constData());
    return QString::number(points) + u" pts"_s;
}

QString gamesCount(int n)
{
    return n == 0 ? qtTrId("games_count_none") : qtTrId("games_count", n);
}

QString formatStoredDate(const QString &stored)
{
    // Stored dates are written by the program itself; an odd one is shown untouched.
    const QStringList pieces = stored.split(u' ');
    const QDate date = QDate::fromString(pieces.first(), u"dd/MM/yyyy"_s);
    if (!date.isValid())
        return stored;
    const QLocale locale(installed().code);
    if (pieces.size() < 2)
        return locale.toString(date, qtTrId("date_format"));
    const QTime time = QTime::fromString(pieces.at(1), u"HH:mm"_s);
    if (!time.isValid())
        return locale.toString(date, qtTrId("date_format")) + u' ' + pieces.at(1);
    return locale.toString(QDateTime(date, time), qtTrId("date_time_format"));
}

} // namespace Translations
