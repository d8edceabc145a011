// The ambient wave the sound add-on loops: PCM of several seconds, not silent, and joining itself
// at the loop point no harder than its samples follow each other anywhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace
{

struct Wave {
    unsigned channels = 0, rate = 0, bits = 0;
    std::vector<int> samples; // the first channel
};

unsigned little(const unsigned char *p, int bytes)
{
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; i--)
        v = v << 8 | p[i];
    return v;
}

// A RIFF WAVE file's format and data chunks, 8- or 16-bit PCM.
bool readWave(const std::string &path, Wave &w)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (f.size() < 12 || std::string(f.begin(), f.begin() + 4) != "RIFF" ||
        std::string(f.begin() + 8, f.begin() + 12) != "WAVE")
        return false;
    for (size_t at = 12; at + 8 <= f.size();) {
        std::string id(f.begin() + at, f.begin() + at + 4);
        size_t size = little(&f[at + 4], 4), body = at + 8;
        if (body + size > f.size()) return false;
        if (id == "fmt " && size >= 16) {
            if (little(&f[body], 2) != 1) return false; // PCM only
            w.channels = little(&f[body + 2], 2);
            w.rate = little(&f[body + 4], 4);
            w.bits = little(&f[body + 14], 2);
        } else if (id == "data" && w.channels && (w.bits == 8 || w.bits == 16)) {
            size_t frame = w.channels * w.bits / 8;
            for (size_t i = body; i + frame <= body + size; i += frame)
                w.samples.push_back(w.bits == 8 ? (int)f[i] - 128 : (int16_t)little(&f[i], 2));
        }
        at = body + size + (size & 1);
    }
    return !w.samples.empty();
}

} // namespace

TEST(AmbientWave, IsASeamlessLoopOfSeveralSeconds)
{
    Wave w;
    ASSERT_TRUE(readWave("Sound/Vessel/KELDAROUTPOST/ambient.wav", w));
    const double seconds = (double)w.samples.size() / w.rate;
    EXPECT_GE(seconds, 4.0);
    EXPECT_LE(seconds, 30.0);

    double sumSquares = 0, meanStep = 0;
    for (size_t i = 0; i < w.samples.size(); i++) {
        sumSquares += (double)w.samples[i] * w.samples[i];
        if (i > 0) meanStep += std::abs(w.samples[i] - w.samples[i - 1]);
    }
    meanStep /= (double)(w.samples.size() - 1);
    const double fullScale = w.bits == 8 ? 128 : 32768;
    EXPECT_GT(std::sqrt(sumSquares / w.samples.size()), 0.05 * fullScale) << "too quiet to hear";
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), 2 * meanStep) << "a click at the loop point";
}
