#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

enum class SetOptions {
    Overwrite,
    MergeAll  ///< Given fields replace the stored ones, object by object; the others stay.
};

struct DocumentSnapshot {
    std::string error;                     ///< Why the read failed; empty if it did not.
    std::optional<nlohmann::json> fields;  ///< None if there is no such document.
};

/// The cloud platform's document database. A signed-in user reaches only the documents named by their own id.
class CloudDocuments {
public:
    static CloudDocuments& Get();
    virtual ~CloudDocuments() = default;

    /// Nobody learns whether the write arrived.
    virtual void Write(std::string_view collection, std::string_view document, const nlohmann::json& fields,
                       SetOptions options) = 0;
    /// Answers on a later frame. Throws if the read cannot be started.
    virtual void Read(std::string_view collection, std::string_view document,
                      std::function<void(const DocumentSnapshot&)> done) = 0;
};

}  // namespace platform
