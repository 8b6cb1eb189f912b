/*
 * Makes a uniquely named folder under the system's temporary path, serves files below it, and
 * deletes the whole tree on destruction.
 */
#include "harness/TemporaryFolder.h"

#include "engine/core/Error.h"

#include <cstdlib>
#include <fstream>

namespace tuskhold {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tuskhold-XXXXXX";
    // Replaces the X characters in place, so `name` holds the real path only afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw Error("cannot make {}", name);
    }
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Put(const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << bytes;
}

std::string TemporaryFolder::Get(const std::string& name) const {
    std::ifstream file(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace tuskhold
