/*
 * Times the game a frame at a time, adding one sample to each of four vectors. Both wall-clock
 * times share one start, so the drawn time includes the logic. Frames that the driver runs by
 * itself, outside Frame, leave no sample.
 */
#include "sampler.h"

#include <ctime>

namespace {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

void Sampler::Frame() {
    const double threadStart = ThreadMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorMilliseconds();
    game_.RunFrames(1);
    window_.BuildDrawList();
    logic.push_back(MillisecondsSince(start));
    logicProcessor.push_back(ThreadMilliseconds() - threadStart);
    window_.Submit();
    window_.Finish();
    window_.Present();
    drawn.push_back(MillisecondsSince(start));
    processor.push_back(ProcessorMilliseconds() - processorStart);
}

bool Sampler::Until(const std::function<bool()>& condition, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (condition()) return true;
        Frame();
    }
    // The last frame may have brought the condition about, so it is asked once more.
    return condition();
}
