#pragma once

#include "engine/core/global.h"

/// What the game takes the device to be capable of: fixed values, and all 0 until `Init`.
struct DeviceInfo {
    static const DeviceInfo& Get() { return engine::Global<DeviceInfo>(); }
    static void Init() { engine::Global<DeviceInfo>().InitDevice(); }

    void InitDevice() {
        *this = {.graphicsMemorySize = 8000,
                 .graphicsShaderLevel = 50,
                 .processorCount = 8,
                 .processorFrequency = 10000,
                 .systemMemorySize = 12000};
    }

    int graphicsMemorySize = 0;
    int graphicsShaderLevel = 0;
    int processorCount = 0;
    int processorFrequency = 0;
    int systemMemorySize = 0;
};
