#pragma once
#include <QEventLoop>
#include <QThread>

#include <exception>
#include <optional>
#include <utility>

// Runs work on a thread of its own while the event loop runs here, and returns its result (or
// throws what it threw) once it is through: the windows repaint and take input meanwhile, so the
// caller keeps what the work is about from the input. For work that may take long on a large
// folder, never for work that touches widgets.
template <class Work>
auto offThread(Work work) -> decltype(work()) {
    using Result = decltype(work());
    std::optional<Result> result;
    std::exception_ptr error;
    QEventLoop loop;
    QThread* thread = QThread::create([&] {
        try {
            result.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
    });
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    if (!thread->isFinished())
        loop.exec();
    thread->wait();
    delete thread;
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}
