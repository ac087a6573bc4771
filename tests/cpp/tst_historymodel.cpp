/*
 * Tests the list model behind the history screen together with a real Storage, whose database work
 * runs on another thread. Requests return at once and their results come back later as events on
 * the test's thread, so the tests wait on signals or drain both sides before they look. They cover
 * loading by pages, deleting a single row, overlapping loads, and a model destroyed while its load
 * is pending. Each test gets its own store folder; the helpers that pass local variables into a
 * chore must wait for it before they return.
 */
#include "domain/gamerecord.h"
#include "application/historymodel.h"
#include "storage/historydatabase.h"
#include "storage/storage.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// The first player has two shots. The second has no history and a score of 1.5, which lets the
// tests see a missing shot list and a fraction cut to 1.
QString game(const QString &winner)
{
    GameRecord record;
    record.winner = winner;
    record.totalRounds = 2;
    nlohmann::ordered_json object = record.toJson();
    object["players"] = nlohmann::ordered_json::array(
        {{{"name", winner.toStdString()}, {"score", -1}, {"shots", 2},
          {"history", {{{"label", "Green"}, {"points", -1}, {"shot", 2}}, {{"label", "Water"}, {"points", 2}, {"shot", 1}}}}},
         {{"name", "no shots"}, {"score", 1.5}}});
    return QString::fromStdString(object.dump());
}

// Log lines with the thread that wrote them.
QList<QPair<QString, QThread *>> logged;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // A message handler runs on the thread that logs, so the current thread here is the writer's.
    logged.append({message, QThread::currentThread()});
}

} // namespace

class TestHistoryModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Storage> m_storage;
    int m_counter = 0;

    void store(const QStringList &texts)
    {
        bool stored = false;
        // The chore writes to a local variable through a reference, so settle must run before this
        // function returns.
        m_storage->run([texts, &stored](HistoryDatabase &db) { stored = db.games().replaceAll(texts); });
        settle();
        QVERIFY(stored);
    }
    QStringList stored() const
    {
        QStringList texts;
        m_storage->run([&texts](HistoryDatabase &db) { texts = db.games().texts(); });
        // Without this wait the list would be returned while the chore may still be filling it.
        m_storage->wait();
        return texts;
    }
    // Every chore asked for has run and its result has arrived.
    void settle() const
    {
        m_storage->wait();
        // Waiting alone is not enough: results reach this thread as queued calls, which sit in its
        // event queue until they are delivered here. A null receiver means every object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    std::unique_ptr<HistoryModel> makeModel() const
    {
        auto model = std::make_unique<HistoryModel>();
        model->setStorage(m_storage.get());
        return model;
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
        m_storage = std::make_unique<Storage>(m_dir.filePath(u"store%1"_s.arg(++m_counter)));
    }
    // The models are locals of the tests and are gone by now, so none is left holding a pointer to
    // this storage.
    void cleanup() { m_storage.reset(); }

    // Newest first, a page at a time, unreadable texts skipped (and left
    // stored); results arrive on the model's own thread.
    void loadsPageByPage()
    {
        QStringList texts;
        QStringList newestFirst;
        // One full first page, one full further page and three games more, so the list takes two
        // fetches and the last page is short.
        for (int i = 0; i < HistoryModel::firstPageSize + HistoryModel::pageSize + 3; ++i) {
            texts << game(u"g%1"_s.arg(i));
            newestFirst.prepend(u"g%1"_s.arg(i));
            if (i % 10 == 0)
                texts << u"not json"_s << u"{}"_s;
        }
        logged.clear();
        // Installed before the texts are stored, because that is when the unreadable ones are
        // reported.
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        store(texts);
        auto model = makeModel();
        QSignalSpy finished(model.get(), &HistoryModel::loadFinished);
        model->load();
        // The load has only been asked for at this point, so the model is neither loaded nor open
        // to another fetch.
        QVERIFY(model->loading());
        QVERIFY(!model->loaded());
        QVERIFY(!model->canFetchMore());
        QVERIFY(finished.wait(10000));
        qInstallMessageHandler(previous);
        // One line per unreadable text, written as it is stored (on the store thread).
        QCOMPARE(logged.size(), texts.size() - newestFirst.size());
        for (const auto &[line, thread] : std::as_const(logged)) {
            QVERIFY2(line.startsWith(u"ERROR reading game: "_s), qPrintable(line));
            QVERIFY(thread != QThread::currentThread());
        }

        // The count is the total of readable games in the store, though just the first page is in
        // the model yet.
        QCOMPARE(model->count(), newestFirst.size());
        QCOMPARE(winners(*model), newestFirst.mid(0, HistoryModel::firstPageSize));
        while (model->canFetchMore()) {
            const int rows = model->rowCount();
            model->fetchMore();
            QVERIFY(!model->canFetchMore()); // one page at a time
            // Waits until the fetched page has arrived. The next line then waits until the model
            // either offers more or holds everything, so the loop condition is not tested halfway.
            QTRY_VERIFY(model->rowCount() > rows || model->canFetchMore());
            QTRY_VERIFY(model->canFetchMore() || model->rowCount() == newestFirst.size());
        }
        QCOMPARE(winners(*model), newestFirst);
        // The unreadable texts were skipped for display but are still stored in their old places.
        QCOMPARE(stored(), texts);

        const QModelIndex first = model->index(0);
        QCOMPARE(first.data(HistoryModel::PlayerCountRole).toInt(), 2);
        QCOMPARE(first.data(HistoryModel::HoleCountRole).toInt(), 2);
        const QVariantList players = first.data(HistoryModel::PlayersRole).toList();
        QCOMPARE(players.at(1).toMap().value(u"score"_s).toInt(), 1);
        QCOMPARE(players.at(1).toMap().value(u"hasShots"_s).toBool(), false);
        QCOMPARE(players.at(0).toMap().value(u"hasShots"_s).toBool(), true);
        const QVariantMap detail = model->playerDetail(0, 0);
        QCOMPARE(detail.value(u"name"_s).toString(), newestFirst.first());
        QCOMPARE(detail.value(u"rowCount"_s).toInt(), 2);
    }

    // A deletion takes out one row, the others stay as they were (no reset,
    // so a list keeps its place and its cards); the store loses exactly that text.
    void deleteRemovesExactlyThatRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("goneElsewhere");
        QTest::newRow("newest") << 0 << false;
        QTest::newRow("middle") << 1 << false;
        QTest::newRow("oldest, the last row") << 2 << false;
        QTest::newRow("already deleted by another instance") << 1 << true;
    }
    void deleteRemovesExactlyThatRow()
    {
        QFETCH(int, row);
        QFETCH(bool, goneElsewhere);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ERROR reading game: "_s));
        const QStringList texts{game(u"old"_s), u"garbled"_s, game(u"middle"_s), game(u"new"_s)};
        store(texts);
        auto model = makeModel();
        // Checks the model's signals and indexes for consistency on every change and reports a
        // breach as a test failure.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->load();
        waitForLoad(*model);
        // The list as shown, newest first and without the garbled text: row 1 is "middle",
        // although it is third in the stored order.
        QStringList rows{u"new"_s, u"middle"_s, u"old"_s};
        QStringList kept = texts;
        kept.removeOne(game(rows.at(row)));
        if (goneElsewhere) {
            const QString target = rows.at(row);
            // Deletes directly in the database, so the model still shows the row. Its own delete
            // then finds nothing, and the row must leave the list just the same.
            m_storage->run([target](HistoryDatabase &db) {
                for (const FinishedGames::Row &stored : db.games().newest(0, 10, false).rows)
                    if (stored.record.winner == target)
                        db.games().remove(stored.id);
            });
        }

        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy finished(model.get(), &HistoryModel::deleteFinished);
        model->deleteGame(row);
        model->deleteGame(row); // a second click on the same card asks nothing more
        // The list stays as it is until the store has done it.
        QVERIFY(!model->loading());
        QCOMPARE(model->rowCount(), 3);
        QVERIFY(finished.wait(10000));
        settle();

        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 1);
        // The arguments of rowsRemoved are parent, first and last; first equal to last means
        // exactly one row went.
        QCOMPARE(removed.at(0).at(1).toInt(), row);
        QCOMPARE(removed.at(0).at(2).toInt(), row);
        // Two calls for the same row give one result, so the second was not queued as a deletion
        // of its own.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), row);
        rows.removeAt(row);
        QCOMPARE(winners(*model), rows);
        QCOMPARE(model->count(), 2);
        QCOMPARE(stored(), kept);
    }

    void latestLoadWins()
    {
        store({game(u"a"_s)});
        auto model = makeModel();
        QSignalSpy finished(model.get(), &HistoryModel::loadFinished);
        model->load();
        // Placed between the two loads, so the first sees just "a" and the second sees both games.
        m_storage->run([](HistoryDatabase &db) { db.games().append(game(u"b"_s)); });
        model->load();
        waitForLoad(*model);
        // Gives a late result of the first load the chance to arrive. It must be dropped, or there
        // would be two finished signals.
        settle();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(winners(*model), (QStringList{u"b"_s, u"a"_s}));
    }

    // A screen that goes while its load runs: nothing arrives, nothing breaks.
    void removedDuringLoad()
    {
        store({game(u"a"_s)});
        auto model = makeModel();
        model->load();
        // Destroys the model while its result may still be on the way. Settling afterwards runs
        // the chore and delivers what was posted, which must not reach the dead object.
        model.reset();
        settle();
    }

    // A damaged file found while the screen shows it: the empty history replaces it.
    void replacedHistoryReloads()
    {
        store({game(u"a"_s)});
        auto model = makeModel();
        model->load();
        waitForLoad(*model);
        QSignalSpy finished(model.get(), &HistoryModel::loadFinished);
        // Sent by hand in place of a real damaged file. The model must start a new load by itself,
        // as nothing here calls load again.
        Q_EMIT m_storage->historyReplaced();
        QVERIFY(finished.wait(10000));
    }
};

QTEST_GUILESS_MAIN(TestHistoryModel)
#include "tst_historymodel.moc"
