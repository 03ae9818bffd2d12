// Threads that live for the rest of the program and take on one job at a time, so that a search need not
// start threads of its own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace vexmere {

class WorkerPool {
public:
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // Calls work(worker) for worker = 0 .. workers - 1, each on a thread of the pool (started the first
    // time so many are asked for), and meanwhile lead() on the calling thread; returns once all have
    // returned, also when lead throws. One job runs at a time.
    template <typename Work, typename Lead>
    void Run(unsigned workers, Work& work, Lead& lead) {
        std::lock_guard<std::mutex> oneJob(jobMutex_);
        Start(
            workers, [](void* context, unsigned worker) { (*static_cast<Work*>(context))(worker); }, &work);
        const WaitOnExit wait{*this};
        lead();
    }

private:
    struct WaitOnExit {
        WorkerPool& Pool;
        ~WaitOnExit() { Pool.WaitForWorkers(); }
    };
    struct Job {
        void (*Call)(void* context, unsigned worker);
        void* Context;
        unsigned Workers;
    };

    void Start(unsigned workers, void (*call)(void*, unsigned), void* context);
    void WaitForWorkers();
    void Serve(unsigned worker);

    std::mutex jobMutex_;  // held for a whole job
    std::mutex mutex_;     // guards what follows
    std::condition_variable jobPosted_;
    std::condition_variable jobDone_;
    Job job_{};
    std::uint64_t jobNumber_ = 0;
    unsigned running_ = 0;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vexmere
