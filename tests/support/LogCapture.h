#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// Collects what is logged while it lives.
class LogCapture {
public:
    std::vector<std::string> lines;
    std::vector<std::string> problems;  ///< The warnings and errors among the lines.

    /// How many lines contain `fragment`.
    int Count(std::string_view fragment) const {
        int count = 0;
        for (const std::string& line : lines) count += line.find(fragment) != std::string::npos;
        return count;
    }

    bool Has(std::string_view fragment) const { return Count(fragment) > 0; }

private:
    engine::log::Redirect redirect{[this](engine::log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level != engine::log::Level::Info) problems.emplace_back(line);
    }};
};

}  // namespace test
