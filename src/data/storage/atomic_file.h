#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };

/// Asked before each step: a nonzero answer fails it with that errno. Lets tests stand in for a bad disk.
using WriteFault = std::function<int(WriteStep)>;

/// Replaces the file in one step, through a temporary file beside it, so that a failure or a power cut leaves either
/// the old content or the new. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, const WriteFault& fault = {});
