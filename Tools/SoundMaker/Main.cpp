/*
 * Turns a JSON description of instruments and sounds into one WAV file per sound. MakeSounds
 * parses the description and builds the instruments first, because Render looks them up by name;
 * it then renders, encodes and writes one sound after another. Failures are thrown and end the run
 * in main, so files written before a failure stay in the output folder.
 */
#include "Tools/SoundMaker/Render.h"

#include <filesystem>
#include <fstream>

namespace SoundMaker {
namespace {

// Appends the low `size` bytes of `value`, lowest first, as WAV requires: 22050 is 0x5622, so with
// a size of 4 it becomes 22 56 00 00.
void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

std::string EncodeWav(std::span<const float> samples) {
    constexpr size_t BytesPerSample = 2;
    const size_t dataSize = samples.size() * BytesPerSample;
    std::string bytes = "RIFF";
    // Counts the bytes that follow this field: 100 samples take 200 bytes of data, so it holds 236
    // in a file of 244.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // The size of this chunk.
    AppendLittleEndian(bytes, 1, 2);  // Uncompressed.
    AppendLittleEndian(bytes, 1, 2);  // One channel.
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * BytesPerSample, 4);
    AppendLittleEndian(bytes, BytesPerSample, 2);
    AppendLittleEndian(bytes, 8 * BytesPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) {
        // Expects samples from -1 to 1, which Render's peak limit keeps. The cast gives negative
        // values their two's complement form: -1 becomes -32767, stored as 01 80.
        AppendLittleEndian(bytes, static_cast<uint16_t>(std::lround(sample * 32767)), BytesPerSample);
    }
    return bytes;
}

void MakeSounds(const std::string& description, const std::filesystem::path& folder) {
    std::ifstream input(description);
    if (!input) {
        throw Engine::Error("{} cannot be read", description);
    }
    const auto root = Engine::ContentNode::Parse(description, std::string(std::istreambuf_iterator<char>(input), {}));
    root.AllowOnly({"instruments", "sounds"});

    Instruments instruments;
    for (const Engine::ContentNode& node : root.Require("instruments").Members()) {
        instruments.emplace(node.key(), Instrument(node));
    }
    for (const Engine::ContentNode& sound : root.Require("sounds").Members()) {
        const std::vector<float> samples = Render(sound, instruments);
        const std::filesystem::path file = folder / (sound.key() + ".wav");
        // The flush empties the stream's buffer before its state is tested, so that a late write
        // error is caught here too.
        if (!(std::ofstream(file, std::ios::binary) << EncodeWav(samples) << std::flush)) {
            throw Engine::Error("{} cannot be written", file.string());
        }
        fmt::print("{:<12} {:5.2f} s\n", sound.key(), static_cast<double>(samples.size()) / SampleRate);
    }
}

} // namespace
} // namespace SoundMaker

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: soundmaker SOUNDS.json OUTPUT-FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        SoundMaker::MakeSounds(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
