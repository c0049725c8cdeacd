#include "sampler.h"

void Sampler::Frame() {
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorMilliseconds();
    game_.RunFrames(1);
    window_.BuildDrawList();
    logic.push_back(MillisecondsSince(start));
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
    return condition();
}
