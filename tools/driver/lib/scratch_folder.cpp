/*
 * Claims a uniquely named folder on construction and deletes it on destruction, so its files last
 * as long as the object.
 */
#include "driver/lib/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "heldra-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
