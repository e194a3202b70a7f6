/*
 * Owns one iconv descriptor for as long as the object lives. It is kept as a void* so the header
 * needs no iconv.h, and iconv's failures are mapped to three results.
 */
#include "services/iconv_converter.h"

#include <cerrno>
#include <iconv.h>

namespace numorika {
namespace {

// The value that iconv_open returns when it fails.
const iconv_t kNotOpen = reinterpret_cast<iconv_t>(-1);

}  // namespace

IconvConverter::IconvConverter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter()
{
    if (isOpen())
        iconv_close(static_cast<iconv_t>(handle_));
}

bool IconvConverter::isOpen() const
{
    return static_cast<iconv_t>(handle_) != kNotOpen;
}

IconvConverter::Result IconvConverter::convert(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft)
{
    if (iconv(static_cast<iconv_t>(handle_), &in, &inLeft, &out, &outLeft) != std::size_t(-1))
        return Result::Done;
    // EINVAL marks an incomplete sequence at the end of the input. EILSEQ and any other errno give
    // Invalid.
    return errno == EINVAL ? Result::CutOff : Result::Invalid;
}

}  // namespace numorika
