// An environment variable set, or unset, for as long as a test needs it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace numorika::testing {

// Sets the variable while it lives (nothing: unsets it), then puts back
// what was there before, unset if it was.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* before = std::getenv(name))
            before_ = before;
        set(value);
    }
    ~EnvironmentGuard() { set(before_); }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace numorika::testing
