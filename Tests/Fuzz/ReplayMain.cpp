// Runs a fuzz target without the fuzzer, for builds by other compilers: every input of the seed folders, then a fixed
// number of mutations of them drawn from a fixed seed, so that each run tries the same inputs.
//
//     fuzz_content SEED_FOLDER... [-dict=FILE] [-mutations=N] [-seed=N]

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The entry points of libFuzzer, defined by the target that is linked in. The main below calls
// them in the fuzzer's place.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::string;

// An unreadable file gives no bytes and so becomes an empty input.
Bytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The quoted texts of a dictionary in the fuzzer's format: `name="text"`, with \\, \" and \xNN escapes.
std::vector<Bytes> ReadDictionary(const std::filesystem::path& file) {
    std::vector<Bytes> words;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        // With a single quote on the line, both searches find the same place, so close equals open
        // and the line is skipped.
        if (line.starts_with('#') || open == line.npos || close <= open) {
            continue;
        }
        Bytes word;
        for (size_t i = open + 1; i < close; ++i) {
            // For \x41 the digits at i + 2 and i + 3 are read in base 16 and give "A". Adding 3
            // lands on the last digit, and the loop's own step moves past it.
            if (line[i] == '\\' && i + 1 < close && line[i + 1] == 'x' && i + 3 < close) {
                word += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else if (line[i] == '\\' && i + 1 < close) {
                word += line[++i];
            } else {
                word += line[i];
            }
        }
        words.push_back(word);
    }
    return words;
}

/// A small generator of its own, so that the mutations are the same with every standard library.
class Draw {
public:
    // The 1 keeps seed 0 from giving a state of 0, which the shifts below could never leave.
    explicit Draw(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    uint64_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        return _state;
    }
    // A number from 0 to count - 1. For a count of 0 it gives 0 without drawing, which avoids a
    // division by zero.
    size_t Below(size_t count) { return count == 0 ? 0 : static_cast<size_t>(Next() % count); }

private:
    uint64_t _state;
};

// Applies one to four edits, each to the result of the one before. The seeds must not be empty,
// since the last case indexes them unchecked; the words may be.
Bytes Mutate(Bytes bytes, const std::vector<Bytes>& seeds, const std::vector<Bytes>& words, Draw& draw) {
    const size_t edits = 1 + draw.Below(4);
    for (size_t edit = 0; edit < edits; ++edit) {
        const size_t at = draw.Below(bytes.size() + 1);
        // A place equal to the size means the end, where the length is 0 and an insertion appends.
        // With 10 bytes, place 8 and a drawn length of 6, the minimum leaves 2.
        const size_t length = std::min(bytes.size() - at, 1 + draw.Below(8));
        switch (draw.Below(6)) {
        case 0:
            if (at < bytes.size()) {
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << draw.Below(8)));
            }
            break;
        case 1:
            bytes.erase(at, length);
            break;
        case 2:
            bytes.insert(at, bytes.substr(draw.Below(bytes.size() + 1), 1 + draw.Below(16)));
            break;
        case 3:
            if (!words.empty()) {
                bytes.insert(at, words[draw.Below(words.size())]);
            }
            break;
        case 4:
            if (!words.empty()) {
                bytes.replace(at, length, words[draw.Below(words.size())]);
            }
            break;
        default: {
            // Keeps the bytes before the place and continues with a piece of some seed, which may
            // be empty.
            const Bytes& other = seeds[draw.Below(seeds.size())];
            const size_t from = draw.Below(other.size() + 1);
            bytes = bytes.substr(0, at) + other.substr(from, draw.Below(other.size() - from + 1));
            break;
        }
        }
    }
    return bytes;
}

void Run(const Bytes& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<Bytes> seeds;
    std::vector<Bytes> words;
    size_t mutations = 1000;
    uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("-dict=")) {
            words = ReadDictionary(argument.substr(6));
        } else if (argument.starts_with("-mutations=")) {
            mutations = std::stoul(argument.substr(11));
        } else if (argument.starts_with("-seed=")) {
            seed = std::stoull(argument.substr(6));
        } else if (std::filesystem::is_directory(argument)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(argument)) {
                files.push_back(entry.path());
            }
            // Directory order is not fixed, and the mutations pick seeds by index, so the files
            // are sorted to keep each index on the same file.
            std::ranges::sort(files);
            for (const std::filesystem::path& file : files) {
                seeds.push_back(ReadBytes(file));
            }
        } else {
            seeds.push_back(ReadBytes(argument));
        }
    }
    // Beyond this point the list is never empty, which both the modulo below and Mutate rely on.
    if (seeds.empty()) {
        fmt::print(stderr, "No seed inputs: name a folder or a file of them.\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    for (const Bytes& input : seeds) {
        Run(input);
    }
    Draw draw(seed);
    for (size_t i = 0; i < mutations; ++i) {
        // Seeds take turns: with 3 of them, mutations 0 to 3 start from seeds 0, 1, 2 and 0.
        // Mutate works on a copy, so the seeds stay as read.
        Run(Mutate(seeds[i % seeds.size()], seeds, words, draw));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Reached only when every input returned, since a fault aborts the process.
    fmt::print("{} seeds and {} mutations ran in {:.1f} s with no fault\n", seeds.size(), mutations, took.count());
    return 0;
}
