/*
 * Runs a handler each time the owner's thread is about to wait for events, guarding against a
 * nested run while it executes.
 */
#include "common/frame/IdleHook.h"

#include <QAbstractEventDispatcher>
#include <QThread>

IdleHook::IdleHook(QObject *owner, std::function<void()> handler) : QObject(owner), handler_(std::move(handler))
{
    // Without an event dispatcher on that thread nothing is connected, and only direct calls to
    // runOnce run the handler.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(owner->thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &IdleHook::runOnce);
}

void IdleHook::runOnce()
{
    if (running_)
        return;
    running_ = true;
    // The guard clears the flag however the handler exits, including by an exception.
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{running_};
    handler_();
}
