/*
 * Checks IdleHook against real Qt event loops. Its handler must run when the thread is about to
 * wait for events. It must not be entered again while the handler spins an event loop of its own.
 * It must stop once the QObject that owns it is destroyed.
 */
#include "common/frame/IdleHook.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

class IdleHookTest : public QObject {
    Q_OBJECT

private slots:
    void runsWhenTheThreadIsAboutToWait()
    {
        QObject owner;
        int runs = 0;
        // The hook is not deleted here; it is left to end with owner.
        new IdleHook(&owner, [&runs] { ++runs; });
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(runs > 0);
    }

    void aHandlerThatProcessesEventsDoesNotRunInsideItself()
    {
        QObject owner;
        int depth = 0;
        int deepest = 0;
        IdleHook *hook = nullptr;
        hook = new IdleHook(&owner, [&] {
            ++depth;
            deepest = std::max(deepest, depth);
            if (depth < 3) { // without the guard this would nest without end
                QEventLoop nested;
                QTimer::singleShot(5, &nested, &QEventLoop::quit);
                nested.exec();
            }
            --depth;
        });
        QEventLoop loop;
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
        // A direct call must also count only one level, so the guard covers runOnce as well as the
        // idle path.
        hook->runOnce();
        QCOMPARE(deepest, 1);
    }

    void stopsWithItsOwner()
    {
        int runs = 0;
        {
            QObject owner;
            // The owner is gone before any event loop runs, so the hook must never fire afterwards
            // and runs stays 0.
            new IdleHook(&owner, [&runs] { ++runs; });
        }
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(IdleHookTest)
#include "IdleHookTest.moc"
