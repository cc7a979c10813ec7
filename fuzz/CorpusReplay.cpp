// SPDX-License-Identifier: GPL-3.0-or-later
// A fuzz target's checks on the inputs of its corpus, without libFuzzer:
// every file of the folders named on the command line, in name order. The
// test build runs it as fuzz.<target>.corpus, so that the seeds (and what a
// fuzz run kept) are checked with every compiler and under the sanitizers.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Only some targets set themselves up first.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given(argv[i]);
        if (!std::filesystem::is_directory(given)) {
            inputs.push_back(given);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(given)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "%s: no inputs (usage: %s FOLDER|FILE...)\n", argv[0], argv[0]);
        return 2;
    }
    for (const std::filesystem::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], input.c_str());
            return 1;
        }
        // One byte more than the input, so that an empty input has an
        // address too.
        std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        const std::size_t size = bytes.size();
        bytes.push_back(0);
        std::printf("%s\n", input.c_str());
        LLVMFuzzerTestOneInput(bytes.data(), size);
    }
    std::printf("%zu inputs, no fault\n", inputs.size());
    return 0;
}
