// One of glibc's iconv converters, open for as long as it lives.
#pragma once

#include <cstddef>

namespace numorika {

class IconvConverter {
public:
    // A converter from one of iconv's encodings to another. It may fail to
    // open (a system without that encoding): see isOpen().
    IconvConverter(const char* to, const char* from);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool isOpen() const;

    enum class Result { Done, CutOff, Invalid };
    // Converts from in as far as out has room, moving both pointers and
    // counts on. CutOff: in ends inside a character, which stays in in.
    // Invalid: bytes that are no text in the first encoding, or a character
    // the second one has no place for.
    Result convert(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft);

private:
    void* handle_;  // an iconv_t
};

}  // namespace numorika
