// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a piece of work on a thread of its own and waits for it for a bounded time, so that a
// call that can block in the kernel (opening a named pipe, a file on a network share that went
// away) cannot freeze the caller. Work that overruns is left to finish on its thread; what it
// gives then is destroyed there.

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace file_device {

// work's result, or nothing when it did not finish within timeout. An exception thrown by work
// is thrown here.
template <typename T>
std::optional<T> callWithin(std::function<T()> work, std::chrono::milliseconds timeout) {
    struct Shared {
        std::mutex lock;
        std::condition_variable finished;
        bool done = false;
        bool abandoned = false;
        std::optional<T> result;
        std::exception_ptr error;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)] {
        std::optional<T> result;
        std::exception_ptr error;
        try {
            result.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
        std::unique_lock<std::mutex> hold(shared->lock);
        if (!shared->abandoned) {
            shared->result = std::move(result);
            shared->error = error;
        }
        shared->done = true;
        shared->finished.notify_all();
        hold.unlock();
        // An abandoned result goes here, on this thread, without the lock.
    }).detach();

    std::unique_lock<std::mutex> hold(shared->lock);
    if (!shared->finished.wait_for(hold, timeout, [&] { return shared->done; })) {
        shared->abandoned = true;
        return std::nullopt;
    }
    if (shared->error) {
        std::rethrow_exception(shared->error);
    }
    return std::move(shared->result);
}

} // namespace file_device
