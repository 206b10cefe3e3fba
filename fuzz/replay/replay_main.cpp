// The entry of a fuzz harness built without the sanitizers: each file
// named (or each file of each directory named) is handed once to the
// harness's LLVMFuzzerTestOneInput.  The graphics library is not built
// with the sanitizers, so damage it does to the heap goes unseen in the
// fuzz build; here the C library's own heap checks see it (run with
// libc_malloc_debug preloaded and GLIBC_TUNABLES=glibc.malloc.check=3),
// and the process aborts after naming the input it was given last.
//
//   fuzz_<harness> FILE_OR_DIRECTORY...
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

void add_inputs(const std::string &path, std::vector<std::string> *inputs)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return;
    if (S_ISREG(st.st_mode)) {
        inputs->push_back(path);
        return;
    }
    if (!S_ISDIR(st.st_mode))
        return;
    DIR *dir = opendir(path.c_str());
    if (!dir)
        return;
    std::vector<std::string> names;
    while (const dirent *e = readdir(dir))
        if (e->d_name[0] != '.')
            names.push_back(path + "/" + e->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string &name : names)
        if (stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            inputs->push_back(name);
}

bool read_input(const std::string &path, std::vector<uint8_t> *bytes)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes->clear();
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes->insert(bytes->end(), buffer, buffer + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i)
        add_inputs(argv[i], &inputs);
    // An empty input first sets the library up; its signal handlers free
    // memory, which deadlocks in an abort from a damaged heap, so the
    // default actions are put back before the real inputs.
    LLVMFuzzerTestOneInput(nullptr, 0);
    signal(SIGABRT, SIG_DFL);
    signal(SIGSEGV, SIG_DFL);
    signal(SIGBUS, SIG_DFL);
    std::vector<uint8_t> bytes;
    for (const std::string &input : inputs) {
        if (!read_input(input, &bytes)) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        std::fprintf(stderr, "input %s\n", input.c_str());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs\n", inputs.size());
    return 0;
}
