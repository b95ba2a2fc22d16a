#pragma once

#include <string>
#include <variant>
#include <vector>

namespace services {

/// Takes note of what happens in the game. Nothing comes back.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;

        bool operator==(const Parameter&) const = default;
    };

    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace services
