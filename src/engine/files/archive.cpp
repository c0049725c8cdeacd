/*
 * Opens a zip file held in a string through libzip and unpacks single entries from it. Open hands
 * out an archive only when libzip accepted the bytes, so Read can count on zip_.
 */
#include "engine/files/archive.h"

#include <array>

#include <zip.h>

namespace engine {

// libzip reads straight from bytes_ without a copy, so the string must stay unchanged until the
// destructor has discarded zip_.
Archive::Archive(std::string bytes) : bytes_(std::move(bytes)) {
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
    if (!source) return;
    zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    // libzip takes over the source only when the opening succeeds.
    if (!zip_) zip_source_free(source);
}

Archive::~Archive() {
    if (zip_) zip_discard(zip_);
}

std::unique_ptr<Archive> Archive::Open(std::string bytes) {
    if (bytes.empty()) return nullptr;
    std::unique_ptr<Archive> archive(new Archive(std::move(bytes)));
    return archive->zip_ ? std::move(archive) : nullptr;
}

std::optional<std::string> Archive::Read(const std::string& name, std::size_t limit) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(zip_, name.c_str(), 0), &zip_fclose);
    if (!file) return std::nullopt;
    // The size in the directory could lie, so the limit is held against what really comes out.
    std::string content;
    std::array<char, 1 << 14> chunk{};
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        // A negative count is a read error. An entry of exactly `limit` bytes still passes.
        if (count < 0 || content.size() + count > limit) return std::nullopt;
        content.append(chunk.data(), count);
    }
    return content;
}

}  // namespace engine
