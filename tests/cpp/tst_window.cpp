#include "appsetup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

// The window is brought back to a normal, centred, on-top 424 x 960 window
// whatever state it was in when it became ready to show.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppSetup::prepareToolkit(); }

    void prepareWindow_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << int(Qt::WindowNoState);
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }
    void prepareWindow()
    {
        QFETCH(int, state);
        QQuickWindow window;
        window.setWindowStates(Qt::WindowStates(state));
        window.resize(200, 100);
        AppSetup::prepareWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(window.title(), u"Marrowby Trevanto"_s);
        QCOMPARE(window.size(), QSize(424, 960));
        QCOMPARE(window.minimumSize(), QSize(424, 960));
        QVERIFY(window.flags().testFlag(Qt::WindowStaysOnTopHint));
        const QRect area = window.screen()->availableGeometry();
        const QPoint centre = QRect(window.position(), window.size()).center();
        QVERIFY2(qAbs(centre.x() - area.center().x()) <= 1, qPrintable(QString::number(centre.x())));
        if (area.height() >= 960)
            QVERIFY(qAbs(centre.y() - area.center().y()) <= 1);
        else
            QCOMPARE(window.position().y(), area.top());
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
