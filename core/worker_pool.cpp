// The worker pool: threads waiting for a job, and the hand-over of one job at a time.
#include "worker_pool.h"

namespace vexmere {

// Hands one job at a time to threads that sleep between jobs. Start posts a job under a new
// number, each Serve loop compares that number with the last it saw, and the last worker to finish
// wakes WaitForWorkers. Closing wakes all threads and joins them.
WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    jobPosted_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Start(unsigned workers, void (*call)(void*, unsigned), void* context) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The lock is held until the job is posted, so a new thread cannot take up the previous one.
    while (threads_.size() < workers) {
        const auto worker = static_cast<unsigned>(threads_.size());
        threads_.emplace_back([this, worker] { Serve(worker); });
    }
    job_ = Job{call, context, workers};
    ++jobNumber_;
    running_ = workers;
    jobPosted_.notify_all();
}

void WorkerPool::WaitForWorkers() {
    std::unique_lock<std::mutex> lock(mutex_);
    jobDone_.wait(lock, [this] { return running_ == 0; });
}

void WorkerPool::Serve(unsigned worker) {
    std::uint64_t served = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        jobPosted_.wait(lock, [&] { return closing_ || jobNumber_ != served; });
        if (closing_) return;
        served = jobNumber_;
        // Threads beyond the job's count are not in running_ and must not lower it.
        if (worker >= job_.Workers) continue;
        const Job job = job_;
        lock.unlock();
        job.Call(job.Context, worker);
        lock.lock();
        if (--running_ == 0) jobDone_.notify_all();
    }
}

}  // namespace vexmere
