// TextureFileTest.cpp: DDS pictures decoded as the format defines them: DXT1's four- and three-colour
// blocks, DXT3's and DXT5's alpha, blocks cut at the picture's edge, uncompressed pixels under their
// channel masks with padded rows, and files that are no such picture refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TextureFile.h"

namespace
{

void put32(std::string &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = (char)(v >> (8 * i) & 255);
}

// A DDS file of the size: compressed under the code, or (code empty) of the bits and masks.
std::string ddsFile(uint32_t width, uint32_t height, const std::string &code, const std::string &data,
                    uint32_t bits = 0, const std::vector<uint32_t> &masks = {})
{
    std::string b(128, '\0');
    b.replace(0, 4, "DDS ");
    put32(b, 4, 124);
    put32(b, 12, height);
    put32(b, 16, width);
    put32(b, 76, 32);
    if (!code.empty()) {
        put32(b, 80, 0x4);
        b.replace(84, 4, code);
    } else {
        put32(b, 80, 0x40 | (masks.size() > 3 && masks[3] ? 0x1 : 0));
        put32(b, 88, bits);
        for (size_t i = 0; i < masks.size(); i++)
            put32(b, 92 + 4 * i, masks[i]);
    }
    return b + data;
}

// DXT1's colour half: two 5-6-5 endpoints, then 2-bit indices, pixel k of the block the bits 2k, 2k+1.
std::string colourBlock(uint16_t c0, uint16_t c1, const int index[16])
{
    uint32_t bits = 0;
    for (int k = 0; k < 16; k++)
        bits |= (uint32_t)index[k] << (2 * k);
    std::string b(8, '\0');
    b[0] = (char)(c0 & 255), b[1] = (char)(c0 >> 8), b[2] = (char)(c1 & 255), b[3] = (char)(c1 >> 8);
    put32(b, 4, bits);
    return b;
}

std::vector<int> pixel(const headless::TextureImage &t, int x, int y)
{
    const unsigned char *p = &t.rgba[((size_t)y * t.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

const int BY_COLUMN[16] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};

TEST(TextureFile, DecodesDxt1BlocksOfFourAndOfThreeColours)
{
    struct Case {
        uint16_t c0, c1;
        std::vector<std::vector<int>> columns; // the colour of each column, index 0 to 3
    } cases[] = {
        // Red above blue: two thirds and one third between them.
        {0xF800, 0x001F, {{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}}},
        // Blue not above red: halfway, and transparent black.
        {0x001F, 0xF800, {{0, 0, 255, 255}, {255, 0, 0, 255}, {127, 0, 127, 255}, {0, 0, 0, 0}}},
        // 5 and 6 bits widen by repeating their top bits: 0x0841 is (1, 2, 1), so (8, 8, 8).
        {0xFFFF, 0x0841, {{255, 255, 255, 255}, {8, 8, 8, 255}, {172, 172, 172, 255}, {90, 90, 90, 255}}},
    };
    for (const Case &c : cases) {
        headless::TextureImage t;
        ASSERT_TRUE(
            headless::readDds(ddsFile(4, 4, "DXT1", colourBlock(c.c0, c.c1, BY_COLUMN)), "t.dds", t).ok);
        ASSERT_EQ(t.width, 4);
        ASSERT_EQ(t.height, 4);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++)
                EXPECT_EQ(pixel(t, x, y), c.columns[x]) << c.c0 << " " << x << "," << y;
    }
}

TEST(TextureFile, DecodesTheAlphaOfDxt3AndDxt5)
{
    const int black[16] = {0};
    const std::string colour = colourBlock(0xFFFF, 0x0000, black); // all white
    // DXT3: 4 bits a pixel, pixel k in nibble k, widened to 8 bits (0x3 is 0x33).
    std::string dxt3(8, '\0');
    for (int k = 0; k < 16; k += 2)
        dxt3[k / 2] = (char)((k % 16) | ((k + 1) % 16) << 4);
    headless::TextureImage t;
    ASSERT_TRUE(headless::readDds(ddsFile(4, 4, "DXT3", dxt3 + colour), "t.dds", t).ok);
    for (int k = 0; k < 16; k++)
        EXPECT_EQ(pixel(t, k % 4, k / 4), (std::vector<int>{255, 255, 255, k * 17})) << k;

    // DXT5: two endpoints and 3-bit indices; above each other, six steps between; else four, 0 and 255.
    struct Case {
        unsigned char a0, a1;
        int values[8];
    } cases[] = {
        {210, 70, {210, 70, 190, 170, 150, 130, 110, 90}},
        {50, 250, {50, 250, 90, 130, 170, 210, 0, 255}},
    };
    for (const Case &c : cases) {
        std::string alpha(8, '\0');
        alpha[0] = (char)c.a0, alpha[1] = (char)c.a1;
        uint64_t bits = 0;
        for (int k = 0; k < 16; k++)
            bits |= (uint64_t)(k % 8) << (3 * k);
        for (int i = 0; i < 6; i++)
            alpha[2 + i] = (char)(bits >> (8 * i) & 255);
        ASSERT_TRUE(headless::readDds(ddsFile(4, 4, "DXT5", alpha + colour), "t.dds", t).ok);
        for (int k = 0; k < 16; k++)
            EXPECT_EQ(pixel(t, k % 4, k / 4)[3], c.values[k % 8]) << (int)c.a0 << " " << k;
    }
}

TEST(TextureFile, CutsTheBlocksAtThePicturesEdgeAndPutsTheTopRowFirst)
{
    // 6 x 5: two blocks across, two down, row by row; each block one colour.
    const uint16_t colours[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    const int first[16] = {0};
    std::string data;
    for (uint16_t c : colours)
        data += colourBlock(c, 0, first);
    headless::TextureImage t;
    ASSERT_TRUE(headless::readDds(ddsFile(6, 5, "DXT1", data), "t.dds", t).ok);
    ASSERT_EQ(t.rgba.size(), 6u * 5 * 4);
    EXPECT_EQ(pixel(t, 0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(t, 5, 3), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(pixel(t, 3, 4), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(t, 5, 4), (std::vector<int>{255, 255, 255, 255}));
}

TEST(TextureFile, ReadsUncompressedPixelsByTheirMasks)
{
    // 32 bits as B, G, R, A bytes; then 24 bits of 3 x 2 pixels, each row padded to 12 bytes.
    headless::TextureImage t;
    std::string bgra = {'\x10', '\x20', '\x30', '\x40', '\x50', '\x60', '\x70', '\x80'};
    ASSERT_TRUE(
        headless::readDds(ddsFile(1, 2, "", bgra, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}), "t.dds", t).ok);
    EXPECT_EQ(pixel(t, 0, 0), (std::vector<int>{0x30, 0x20, 0x10, 0x40}));
    EXPECT_EQ(pixel(t, 0, 1), (std::vector<int>{0x70, 0x60, 0x50, 0x80}));
    std::string rows;
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++)
            rows += {(char)(10 * x), (char)(100 + y), (char)200};
        rows += std::string(3, '\0');
    }
    ASSERT_TRUE(headless::readDds(ddsFile(3, 2, "", rows, 24, {0xFF0000, 0xFF00, 0xFF}), "t.dds", t).ok);
    EXPECT_EQ(pixel(t, 2, 1), (std::vector<int>{200, 101, 20, 255})); // no alpha mask: opaque
    // Masks narrower than a byte: 5 bits of red widen to 0 to 255.
    std::string narrow = {'\x00', '\x00', '\x1F', '\x00'};
    ASSERT_TRUE(headless::readDds(ddsFile(1, 1, "", narrow, 32, {0x1F0000, 0, 0}), "t.dds", t).ok);
    EXPECT_EQ(pixel(t, 0, 0), (std::vector<int>{255, 255, 255, 255})); // no mask: full
}

TEST(TextureFile, RefusesWhatIsNoPictureItCanRead)
{
    const int first[16] = {0};
    const std::string block = colourBlock(0, 0, first);
    struct Case {
        const char *why;
        std::string bytes;
        const char *said;
    } cases[] = {
        {"another format", "\x89PNG" + std::string(200, '\0'), "not a DDS picture"},
        {"a header cut short", ddsFile(4, 4, "DXT1", block).substr(0, 100), "not a DDS picture"},
        {"data cut short", ddsFile(8, 4, "DXT1", block), "shorter than its picture"},
        {"another compression", ddsFile(4, 4, "ATI2", block + block), "\"ATI2\""},
        {"16 bits a pixel", ddsFile(2, 2, "", std::string(8, '\0'), 16, {0xF800, 0x7E0, 0x1F}),
         "24 or 32 bits"},
        {"no size", ddsFile(0, 4, "DXT1", block), "no or of huge size"},
    };
    for (const Case &c : cases) {
        headless::TextureImage t;
        host::Result r = headless::readDds(c.bytes, "Textures/x.dds", t);
        EXPECT_FALSE(r.ok) << c.why;
        EXPECT_NE(r.message.find("Textures/x.dds"), std::string::npos) << c.why << ": " << r.message;
        EXPECT_NE(r.message.find(c.said), std::string::npos) << c.why << ": " << r.message;
    }
}

} // namespace
