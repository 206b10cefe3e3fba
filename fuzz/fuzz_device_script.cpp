// A device script (KORVELIN_SCRIPT), parsed and then played out to its
// end through the device reads.
#include <cctype>
#include <string>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    // The command words as the parser sees them: up to the first NUL,
    // carriage returns dropped wherever they stand, in any case.
    std::string lower;
    for (char c : text) {
        if (c == '\0')
            break;
        if (c != '\r')
            lower += (char)std::tolower((unsigned char)c);
    }
    if (lower.find("quit") != std::string::npos || lower.find("wait-file") != std::string::npos ||
        lower.find("mark") != std::string::npos)
        return 0;  // commands (in any case) that end the process, wait or make files by design
    if (start_device_script_text(text.c_str()) < 0)
        return 0;
    int x, y, b;
    for (int i = 0; i < 4096 && device_script_active(); ++i) {
        if (device_key_waiting())
            device_read_key();
        device_read_mouse(&x, &y, &b);
        device_time();
    }
    stop_device_script();
    return 0;
}
