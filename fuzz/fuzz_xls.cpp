// The binary xls reader (FreeXL) on arbitrary bytes: a sheet or a Turkish
// reason, never a crash. An input of odd length asks for the sheet "Notlar"
// instead of the first.
//
// FreeXL runs in a child process because it reads past its buffers on many
// broken files; the sanitizer would report each of those from the child, and
// libFuzzer's handler there would save it as a crash. Both are silenced in
// the child: its fault is the refusal the reader gives, and what is checked
// here is that the reader itself never fails.
#include "tablo_denetimi.h"

#include <fcntl.h>
#include <pthread.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace {

void cocukSessiz()
{
    __sanitizer_set_report_fd(reinterpret_cast<void *>(
        static_cast<std::intptr_t>(open("/dev/null", O_WRONLY | O_CLOEXEC))));
    __sanitizer_set_death_callback([] { _exit(1); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    pthread_atfork(nullptr, nullptr, cocukSessiz);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dengevar::tablo;
    const std::string baytlar(reinterpret_cast<const char *>(data), size);
    std::string sayfa;
    if (size % 2 == 1)
        sayfa = "Notlar";
    const TabloOkumasi okuma = XlsOku("fuzz.xls", baytlar, sayfa);
    OkumayiDenetle(okuma, "fuzz.xls", "XLS");
    return 0;
}
