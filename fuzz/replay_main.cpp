// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's entry point over files, without libFuzzer: the test suite's replay of
// the regression inputs and seeds (fuzz/regressions/NAME, fuzz/corpus/NAME) in the normal and
// sanitizer builds. A finding aborts, as under libFuzzer, and fails the test.
// Usage: NAME_replay FILE_OR_FOLDER...   (a folder's files in name order, each on its own)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets that set something up first.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path given = fs::absolute(argv[i]);
        if (!fs::is_directory(given)) {
            files.push_back(given);
            continue;
        }
        std::vector<fs::path> inFolder;
        for (const auto& entry : fs::directory_iterator(given)) {
            if (entry.is_regular_file()) {
                inFolder.push_back(entry.path());
            }
        }
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    if (files.empty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 1;
    }
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
            return 1;
        }
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        // Named before it runs, so that a crash shows which input it was.
        std::fprintf(stderr, "replay: %s\n", file.c_str());
        static const char nothing = 0; // libFuzzer never passes a null pointer, even for no bytes
        const char* data = bytes.empty() ? &nothing : bytes.data();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data), bytes.size());
    }
    std::fprintf(stderr, "replay: %zu inputs, no findings\n", files.size());
    return 0;
}
