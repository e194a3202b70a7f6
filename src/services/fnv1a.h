// A digest of text that is the same on every machine, in every build and
// between runs: FNV-1a, 64 bits.
#pragma once

#include <cstdint>
#include <string_view>

namespace numorika {

class Fnv1a {
public:
    void add(std::string_view bytes)
    {
        for (unsigned char byte : bytes) {
            hash_ ^= byte;
            hash_ *= 0x100000001b3u;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace numorika
