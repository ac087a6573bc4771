#include "game/gamerecord.h"
#include "game/historymodel.h"
#include "game/prefkeys.h"
#include "platform/preferencestore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

QString game(const QString &winner)
{
    GameRecord record;
    record.winner = winner;
    record.totalRounds = 2;
    record.players = nlohmann::ordered_json::array(
        {{{"name", winner.toStdString()}, {"score", -1}, {"shots", 2},
          {"history", {{{"label", "Green"}, {"points", -1}, {"shot", 2}}, {{"label", "Water"}, {"points", 2}, {"shot", 1}}}}},
         {{"name", "no shots"}, {"score", 1.5}}});
    return QString::fromStdString(record.toJson().dump());
}

// Log lines with the thread that wrote them.
QList<QPair<QString, QThread *>> logged;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logged.append({message, QThread::currentThread()});
}

} // namespace

class TestHistoryModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_store;
    int m_counter = 0;

    QStringList stored() const
    {
        return PreferenceStore(m_store).getStringList(PrefKeys::gameHistory).value_or(QStringList());
    }
    static QStringList winners(const HistoryModel &model)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row).data(HistoryModel::WinnerRole).toString();
        return names;
    }
    static void waitForLoad(HistoryModel &model)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), 10000);
    }

private Q_SLOTS:
    void init()
    {
        m_store = m_dir.filePath(u"store%1/preferences.ini"_s.arg(++m_counter));
    }

    // Read off the thread; the unreadable texts are logged on the model's own
    // thread, skipped and left in the store.
    void loadSkipsUnreadable()
    {
        const QStringList texts{game(u"g1"_s), u"not json"_s, game(u"g2"_s), u"{}"_s, game(u"g3"_s)};
        QVERIFY(PreferenceStore(m_store).setStringList(PrefKeys::gameHistory, texts));
        HistoryModel model;
        model.setStoreFilePath(m_store);
        QSignalSpy finished(&model, &HistoryModel::loadFinished);
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        model.load();
        QVERIFY(model.loading());
        QVERIFY(!model.loaded());
        QVERIFY(finished.wait(10000));
        qInstallMessageHandler(previous);

        QCOMPARE(winners(model), (QStringList{u"g3"_s, u"g2"_s, u"g1"_s}));
        QCOMPARE(model.count(), 3);
        QVERIFY(model.loaded());
        QCOMPARE(logged.size(), 2);
        for (const auto &[line, thread] : std::as_const(logged)) {
            QVERIFY2(line.startsWith(u"ERROR reading game: "_s), qPrintable(line));
            QCOMPARE(thread, QThread::currentThread());
        }
        QCOMPARE(stored(), texts);

        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(HistoryModel::PlayerCountRole).toInt(), 2);
        QCOMPARE(first.data(HistoryModel::HoleCountRole).toInt(), 2);
        const QVariantList players = first.data(HistoryModel::PlayersRole).toList();
        QCOMPARE(players.at(1).toMap().value(u"score"_s).toInt(), 1);
        QCOMPARE(players.at(1).toMap().value(u"hasShots"_s).toBool(), false);
        QCOMPARE(players.at(0).toMap().value(u"hasShots"_s).toBool(), true);
        const QVariantMap detail = model.playerDetail(0, 0);
        QCOMPARE(detail.value(u"name"_s).toString(), u"g3"_s);
        QCOMPARE(detail.value(u"rowCount"_s).toInt(), 2);
    }

    void deleteRemovesExactlyThatText()
    {
        const QStringList texts{game(u"old"_s), u"garbled"_s, game(u"middle"_s), game(u"new"_s)};
        QVERIFY(PreferenceStore(m_store).setStringList(PrefKeys::gameHistory, texts));
        HistoryModel model;
        model.setStoreFilePath(m_store);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^ERROR reading game: "_s));
        model.load();
        waitForLoad(model);

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^ERROR reading game: "_s));
        model.deleteGame(1);
        // No cards while it runs; the count stays until the new load is in.
        QVERIFY(model.loading());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.count(), 3);
        model.deleteGame(0); // nothing to hit while the list is empty
        waitForLoad(model);
        QCOMPARE(stored(), (QStringList{game(u"old"_s), u"garbled"_s, game(u"new"_s)}));
        QCOMPARE(winners(model), (QStringList{u"new"_s, u"old"_s}));
    }

    void latestLoadWins()
    {
        QVERIFY(PreferenceStore(m_store).setStringList(PrefKeys::gameHistory, {game(u"a"_s)}));
        HistoryModel model;
        model.setStoreFilePath(m_store);
        QSignalSpy finished(&model, &HistoryModel::loadFinished);
        model.load();
        QVERIFY(PreferenceStore(m_store).setStringList(PrefKeys::gameHistory, {game(u"a"_s), game(u"b"_s)}));
        model.load();
        waitForLoad(model);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(winners(model), (QStringList{u"b"_s, u"a"_s}));
    }

    // A screen that goes while its load runs: nothing arrives, nothing breaks.
    void removedDuringLoad()
    {
        QVERIFY(PreferenceStore(m_store).setStringList(PrefKeys::gameHistory, {game(u"a"_s)}));
        auto model = std::make_unique<HistoryModel>();
        model->setStoreFilePath(m_store);
        model->load();
        model.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

QTEST_GUILESS_MAIN(TestHistoryModel)
#include "tst_historymodel.moc"
