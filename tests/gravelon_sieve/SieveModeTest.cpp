// The sieve page of Gravelon's main window: the paced loops of Add and Shake,
// Empty, weighing with the mouse, the cursor, and a close asked for while a
// loop runs.
#include "PacedLoop.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// A clock that only the steps and the pump move.
struct FakeTime {
    PacedLoop::Clock::time_point t{};
    QStringList log;

    void install(PacedLoop &loop, std::chrono::milliseconds pumpCost)
    {
        loop.now = [this] { return t; };
        loop.pump = [this, pumpCost] {
            log << QStringLiteral("pump");
            t += pumpCost;
        };
        loop.wait = [this](PacedLoop::Clock::duration rest) {
            log << QStringLiteral("wait %1").arg(std::chrono::duration_cast<std::chrono::microseconds>(rest).count());
            t += rest;
        };
    }
};

} // namespace

class SieveModeTest : public QObject {
    Q_OBJECT

private slots:
    void eachStepWaitsOutTheRestOfItsSlot()
    {
        PacedLoop loop;
        QCOMPARE(loop.slot, PacedLoop::Clock::duration(5ms));
        FakeTime time;
        time.install(loop, 1ms);
        const std::chrono::milliseconds stepCost[] = {2ms, 4ms, 7ms, 0ms};
        loop.run(4, [&](int i) {
            time.log << QStringLiteral("step %1").arg(i);
            time.t += stepCost[i];
        });
        // The pump's time counts towards the slot; an overrun slot waits nothing.
        QCOMPARE(time.log, (QStringList{"step 0", "pump", "wait 2000", "step 1", "pump", "step 2", "pump", "step 3",
                                        "pump", "wait 4000"}));
    }

    void aSlotOfZeroNeverWaits()
    {
        PacedLoop loop;
        loop.slot = PacedLoop::Clock::duration::zero();
        FakeTime time;
        time.install(loop, 0ms);
        int steps = 0;
        loop.run(501, [&](int i) { QCOMPARE(i, steps++); });
        QCOMPARE(steps, 501);
        QVERIFY(!time.log.contains(QRegularExpression("^wait")));
        QCOMPARE(time.log.count(QStringLiteral("pump")), 501);
    }

    void runningOnlyWhileTheLoopRuns()
    {
        PacedLoop loop;
        loop.slot = PacedLoop::Clock::duration::zero();
        bool runningInPump = false;
        loop.pump = [&] { runningInPump = loop.running(); };
        QVERIFY(!loop.running());
        loop.run(1, [](int) {});
        QVERIFY(runningInPump);
        QVERIFY(!loop.running());
        // A step that fails still ends the loop.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, loop.run(3, [](int) { throw std::runtime_error("step"); }));
        QVERIFY(!loop.running());
    }
};

QTEST_MAIN(SieveModeTest)
#include "SieveModeTest.moc"
