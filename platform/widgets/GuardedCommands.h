#pragma once
// An exception that leaves a command is shown in an error box and the program
// goes on, as users of a desktop program expect.
#include <QApplication>

#include <exception>
#include <utility>

void ShowException(const std::exception_ptr &error);

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Runs a command; an exception from it is shown instead of propagated. For
// slots and callbacks that do not pass through QApplication::notify.
template <typename F> void Guarded(F &&command)
{
    try {
        std::forward<F>(command)();
    } catch (...) {
        ShowException(std::current_exception());
    }
}
