#pragma once
// The programs' idle handler: work that runs each time the user-interface
// thread has handled what was pending and is about to wait for more, such as
// enabling buttons from the window's state. It hangs on the event
// dispatcher's about-to-block signal, so it costs nothing while the program
// waits and never needs a timer. A handler that itself processes events does
// not run again inside its own call.
#include <QObject>

#include <functional>

class IdleHook : public QObject {
    Q_OBJECT

public:
    // Runs handler on the thread's idle moments for as long as owner lives.
    IdleHook(QObject *owner, std::function<void()> handler);

    // Runs the handler now, as an idle moment would (tests).
    void runOnce();

private:
    std::function<void()> handler_;
    bool running_ = false;
};
