#include "translations.h"

#include "domain/pointstable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString fallbackCode = u"en"_s;

struct Installed
{
    std::unique_ptr<QTranslator> translator;
    // Qt's own texts (standard buttons, dialogs) in the same language.
    std::vector<std::unique_ptr<QTranslator>> qtTranslators;
    QString code = fallbackCode;
};

// Qt's own translations where the system has them; none for English, which is
// what Qt is written in.
std::vector<std::unique_ptr<QTranslator>> loadQtTranslations(const QString &code)
{
    std::vector<std::unique_ptr<QTranslator>> loaded;
    if (code == fallbackCode)
        return loaded;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &module : {u"qtbase"_s, u"qtdeclarative"_s}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(module + u'_' + code, folder))
            loaded.push_back(std::move(translator));
    }
    return loaded;
}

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
    // The new ones go in before the old ones leave, so no lookup in between
    // ever falls back to the bare id. Ours goes in last: it is asked first.
    auto qtTranslators = loadQtTranslations(wanted);
    for (const auto &qtTranslator : qtTranslators)
        QCoreApplication::installTranslator(qtTranslator.get());
    QCoreApplication::installTranslator(translator.get());
    if (current.translator)
        QCoreApplication::removeTranslator(current.translator.get());
    for (const auto &old : current.qtTranslators)
        QCoreApplication::removeTranslator(old.get());
    current.translator = std::move(translator);
    current.qtTranslators = std::move(qtTranslators);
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
