// TextureFile.h: a texture file as the simulator reads it from Textures\: a DDS picture, block
// compressed (DXT1, DXT3, DXT5) or not (24 or 32 bits a pixel), decoded into rows of RGBA from the top
// row down. Its first picture only: the smaller ones after it are for the distance.
#ifndef HEADLESS_TEXTUREFILE_H
#define HEADLESS_TEXTUREFILE_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/Result.h"

namespace headless
{

struct TextureImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba; // width * height pixels, the top row first
};

namespace dds
{

inline uint32_t word(const std::string &b, size_t at)
{
    return (uint32_t)(unsigned char)b[at] | (uint32_t)(unsigned char)b[at + 1] << 8 |
           (uint32_t)(unsigned char)b[at + 2] << 16 | (uint32_t)(unsigned char)b[at + 3] << 24;
}

// A 5-6-5 colour as 8 bits a channel: the top bits repeated into the bottom ones.
inline void expand565(unsigned c, unsigned rgb[3])
{
    unsigned r = c >> 11 & 31, g = c >> 5 & 63, b = c & 31;
    rgb[0] = r << 3 | r >> 2;
    rgb[1] = g << 2 | g >> 4;
    rgb[2] = b << 3 | b >> 2;
}

// The colour half of a block (8 bytes at p) into 16 pixels of RGBA. Two endpoints and two colours
// between them; with the first endpoint not above the second (DXT1 only), one colour halfway and
// transparent black.
inline void colourBlock(const unsigned char *p, bool threeColours, unsigned char out[16][4])
{
    unsigned c0 = p[0] | p[1] << 8, c1 = p[2] | p[3] << 8, e0[3], e1[3], palette[4][4];
    expand565(c0, e0);
    expand565(c1, e1);
    for (int i = 0; i < 3; i++) {
        palette[0][i] = e0[i];
        palette[1][i] = e1[i];
        if (threeColours && c0 <= c1) {
            palette[2][i] = (e0[i] + e1[i]) / 2;
            palette[3][i] = 0;
        } else {
            palette[2][i] = (2 * e0[i] + e1[i]) / 3;
            palette[3][i] = (e0[i] + 2 * e1[i]) / 3;
        }
    }
    palette[0][3] = palette[1][3] = palette[2][3] = 255;
    palette[3][3] = threeColours && c0 <= c1 ? 0 : 255;
    uint32_t indices = p[4] | p[5] << 8 | p[6] << 16 | (uint32_t)p[7] << 24;
    for (int k = 0; k < 16; k++)
        for (int i = 0; i < 4; i++)
            out[k][i] = (unsigned char)palette[indices >> (2 * k) & 3][i];
}

// DXT5's alpha half (8 bytes at p): two endpoints and six values between them, or four between them
// with 0 and 255, by 3-bit indices.
inline void interpolatedAlpha(const unsigned char *p, unsigned char out[16][4])
{
    unsigned a[8] = {p[0], p[1]};
    for (int i = 1; i < 7; i++)
        if (a[0] > a[1])
            a[i + 1] = ((7 - i) * a[0] + i * a[1]) / 7;
        else if (i < 5)
            a[i + 1] = ((5 - i) * a[0] + i * a[1]) / 5;
    if (a[0] <= a[1]) {
        a[6] = 0;
        a[7] = 255;
    }
    uint64_t indices = 0;
    for (int i = 0; i < 6; i++)
        indices |= (uint64_t)p[2 + i] << (8 * i);
    for (int k = 0; k < 16; k++)
        out[k][3] = (unsigned char)a[indices >> (3 * k) & 7];
}

// DXT3's alpha half: 4 bits a pixel.
inline void explicitAlpha(const unsigned char *p, unsigned char out[16][4])
{
    for (int k = 0; k < 16; k++) {
        unsigned v = p[k / 2] >> (4 * (k % 2)) & 15;
        out[k][3] = (unsigned char)(v << 4 | v);
    }
}

// A channel's mask as the shift to its lowest bit and the largest value it holds.
inline void maskShape(uint32_t mask, int &shift, uint32_t &most)
{
    shift = 0;
    while (mask && !(mask >> shift & 1))
        shift++;
    most = mask >> shift;
}

inline unsigned channel(uint32_t pixel, uint32_t mask, unsigned absent)
{
    int shift;
    uint32_t most;
    maskShape(mask, shift, most);
    return most ? (unsigned)(((pixel >> shift & most) * 255 + most / 2) / most) : absent;
}

} // namespace dds

// Reads a DDS picture from its bytes; errors name the file.
inline host::Result readDds(const std::string &b, const std::string &file, TextureImage &out)
{
    auto fail = [&](const std::string &why) { return host::Result::failure(file + ": " + why); };
    if (b.size() < 128 || b.compare(0, 4, "DDS ") != 0 || dds::word(b, 4) != 124)
        return fail("not a DDS picture");
    uint32_t height = dds::word(b, 12), width = dds::word(b, 16), formatFlags = dds::word(b, 80);
    uint32_t bits = dds::word(b, 88);
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        return fail("a picture of no or of huge size");
    out.width = (int)width;
    out.height = (int)height;
    out.rgba.assign((size_t)width * height * 4, 0);
    const unsigned char *data = (const unsigned char *)b.data() + 128;
    const size_t size = b.size() - 128;
    if (formatFlags & 0x4) { // a four-character code
        std::string code = b.substr(84, 4);
        int blockBytes = code == "DXT1" ? 8 : code == "DXT3" || code == "DXT5" ? 16 : 0;
        if (!blockBytes) return fail("compressed as \"" + code + "\", not DXT1, DXT3 or DXT5");
        size_t across = (width + 3) / 4, down = (height + 3) / 4;
        if (size < across * down * blockBytes) return fail("shorter than its picture");
        for (size_t by = 0; by < down; by++)
            for (size_t bx = 0; bx < across; bx++) {
                const unsigned char *p = data + (by * across + bx) * blockBytes;
                unsigned char block[16][4];
                dds::colourBlock(blockBytes == 8 ? p : p + 8, blockBytes == 8, block);
                if (code == "DXT3") dds::explicitAlpha(p, block);
                if (code == "DXT5") dds::interpolatedAlpha(p, block);
                for (int k = 0; k < 16; k++) {
                    size_t x = bx * 4 + k % 4, y = by * 4 + k / 4;
                    if (x < width && y < height)
                        for (int i = 0; i < 4; i++)
                            out.rgba[(y * width + x) * 4 + i] = block[k][i];
                }
            }
        return host::Result::success();
    }
    if (!(formatFlags & 0x40) || (bits != 24 && bits != 32))
        return fail("neither block-compressed nor of 24 or 32 bits a pixel");
    const uint32_t masks[4] = {dds::word(b, 92), dds::word(b, 96), dds::word(b, 100),
                               formatFlags & 0x1 ? dds::word(b, 104) : 0};
    const size_t pixelBytes = bits / 8, pitch = (width * pixelBytes + 3) / 4 * 4;
    // Rows are padded to whole 32-bit words, except the last, which a writer may leave short.
    if (size < pitch * (height - 1) + width * pixelBytes) return fail("shorter than its picture");
    for (size_t y = 0; y < height; y++)
        for (size_t x = 0; x < width; x++) {
            const unsigned char *p = data + y * pitch + x * pixelBytes;
            uint32_t pixel = p[0] | p[1] << 8 | p[2] << 16 | (pixelBytes == 4 ? (uint32_t)p[3] << 24 : 0);
            for (int i = 0; i < 4; i++)
                out.rgba[(y * width + x) * 4 + i] = (unsigned char)dds::channel(pixel, masks[i], 255);
        }
    return host::Result::success();
}

inline host::Result readTextureFile(const std::string &path, TextureImage &out)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return host::Result::failure("cannot open " + path);
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        bytes.append(buf, n);
    fclose(f);
    return readDds(bytes, path, out);
}

} // namespace headless

#endif // HEADLESS_TEXTUREFILE_H
