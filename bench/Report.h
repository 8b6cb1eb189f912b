#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tuskhold {

/// The figures of one run. Each is printed as it comes in, beside the most that it should be.
class Report {
public:
    void Add(const std::string& key, double value, double reach, const std::string& remark = "");
    void WriteJson(const std::filesystem::path& file) const;

private:
    std::vector<std::string> members;
};

} // namespace tuskhold
