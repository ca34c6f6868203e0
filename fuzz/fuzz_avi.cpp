// The AVI reader on arbitrary bytes: a movie or nothing, never a crash.
#include "avi.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto film = dengevar::avi::readAvi({data, size});
    if (film) {
        const std::size_t alan = std::size_t(film->width) * std::size_t(film->height);
        for (const auto &kare : film->frames)
            if (kare.pixels.size() != alan)
                std::abort();
    }
    return 0;
}
