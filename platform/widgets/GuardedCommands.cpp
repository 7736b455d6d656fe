/*
 * Turns an exception from a command or an event handler into an error message from the current
 * prompter, so the exception stops there and does not leave the event loop. GuardedApplication
 * wraps each event delivery this way.
 */
#include "platform/widgets/GuardedCommands.h"

#include "platform/BinStream.h"
#include "platform/Prompter.h"

void ShowException(const std::exception_ptr &error)
{
    QString text;
    // Rethrowing is how the type behind an exception_ptr is learnt; an EFileFormat supplies its
    // own message() text.
    try {
        std::rethrow_exception(error);
    } catch (const EFileFormat &e) {
        text = e.message();
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("An unexpected error occurred.");
    }
    CurrentPrompter().error(text);
}

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        // The exception ends here, and the event counts as not handled.
        return false;
    }
}
