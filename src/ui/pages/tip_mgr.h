#pragma once

#include <string_view>

/// Shows toasts: one line that rises a little, stays for a second and goes.
class TipMgr {
public:
    static TipMgr& GetInstance();

    /// Replaces the toast that is up.
    void ShowTips(std::string_view content);

    /// From the start of a toast's rise until it closes.
    bool IsPlayTween = false;
};
