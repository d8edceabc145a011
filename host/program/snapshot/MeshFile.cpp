// MeshFile.cpp: reading a mesh file, line by line, refusing what does not fit the format.
#include "MeshFile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace headless
{

namespace
{

// Parses mesh text into groups, materials and textures, and stops at the first misfit with a
// message naming file and line. parseMesh passes one reader of this class and one word list
// through its helpers, so the order of reads matters: readGroup expects the group's first line to
// be in words already, while readMaterial fetches its own four lines after the MATERIAL line.
// References from groups to materials and textures are checked last, since those sections come
// after the groups.
class Lines
{
public:
    Lines(const std::string &text, const std::string &file) : in(text), file(file) {}

    // The next line that is not blank, split into words; false at the end.
    bool next(std::vector<std::string> &words)
    {
        std::string line;
        while (std::getline(in, line)) {
            // Blank lines are counted too, so the number in a message matches the one an editor
            // shows.
            number++;
            words.clear();
            std::istringstream split(line);
            std::string w;
            while (split >> w)
                words.push_back(w);
            if (!words.empty()) return true;
        }
        return false;
    }

    // Names the line read last; once the text has run out, that is the file's last line.
    host::Result fail(const std::string &what) const
    {
        return host::Result::failure(file + ":" + std::to_string(number) + ": " + what);
    }

private:
    std::istringstream in;
    std::string file;
    int number = 0;
};

bool toNumber(const std::string &w, double &out)
{
    char *end = nullptr;
    out = strtod(w.c_str(), &end);
    return end != w.c_str() && !*end;
}

// Accepts 0 to limit. strtol returns the largest long on overflow, which is above the limit used
// here, so an overlong number is refused as well.
bool toCount(const std::string &w, long limit, long &out)
{
    char *end = nullptr;
    out = strtol(w.c_str(), &end, 10);
    return end != w.c_str() && !*end && out >= 0 && out <= limit;
}

// A line of exactly n numbers (n2 also accepted when given: the optional columns).
bool numbers(const std::vector<std::string> &words, size_t n, size_t n2, double *out)
{
    // out needs room for the larger of n and n2. Passing the same value twice allows just that one
    // count.
    if (words.size() != n && words.size() != n2) return false;
    for (size_t i = 0; i < words.size(); i++)
        if (!toNumber(words[i], out[i])) return false;
    return true;
}

// The limit also bounds the resize calls and keeps counts and indices small enough for the casts
// to int.
const long MAX_COUNT = 10000000; // vertices, triangles or groups in one mesh: far beyond any airframe

// Reads the lines before GEOM in whatever order they come, then the vertices and triangles. It
// returns with the last of these in words, so the caller must fetch the next line itself.
host::Result readGroup(Lines &lines, std::vector<std::string> &words, MeshGroup &g)
{
    while (words[0] != "GEOM") {
        if (words[0] == "LABEL")
            g.label = words.size() > 1 ? words[1] : std::string();
        else if (words[0] == "MATERIAL" || words[0] == "TEXTURE") {
            long n;
            if (words.size() != 2 || !toCount(words[1], MAX_COUNT, n))
                return lines.fail("bad " + words[0] + " line");
            (words[0] == "MATERIAL" ? g.material : g.texture) = (int)n;
        } else if (words[0] != "FLAG" && words[0] != "TEXWRAP" && words[0] != "NONORMAL") {
            return lines.fail("unknown group line \"" + words[0] + "\"");
        }
        if (!lines.next(words)) return lines.fail("group without GEOM");
    }
    // Words after the two counts on the GEOM line are ignored.
    long nv, nt;
    if (words.size() < 3 || !toCount(words[1], MAX_COUNT, nv) || !toCount(words[2], MAX_COUNT, nt))
        return lines.fail("bad GEOM line");
    g.vertices.resize((size_t)nv);
    for (MeshVertex &v : g.vertices) {
        // Starts at zero for each vertex, so columns that are left out read as 0: 3 numbers give
        // just a position, 6 add the normal and 8 add u and v.
        double n[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        if (!lines.next(words)) return lines.fail("mesh ends inside the vertices");
        // numbers takes two permitted sizes, so the third one, 3, needs the separate test below.
        if (words.size() != 3 && !numbers(words, 6, 8, n)) return lines.fail("a vertex is 3, 6 or 8 numbers");
        if (words.size() == 3 && !numbers(words, 3, 3, n)) return lines.fail("a vertex is 3, 6 or 8 numbers");
        for (int i = 0; i < 3; i++) {
            v.pos[i] = n[i];
            v.normal[i] = n[3 + i];
        }
        v.u = n[6];
        v.v = n[7];
    }
    // Corners are stored flat, three to a triangle: triangle 2 fills entries 6, 7 and 8.
    g.triangles.resize((size_t)nt * 3);
    for (long t = 0; t < nt; t++) {
        double idx[3];
        if (!lines.next(words)) return lines.fail("mesh ends inside the triangles");
        if (!numbers(words, 3, 3, idx)) return lines.fail("a triangle is three vertex indices");
        for (int i = 0; i < 3; i++) {
            // With 4 vertices the valid corners are 0 to 3. The corner was read as a double, so
            // 2.5 is caught by its cast to long differing from it; the range is tested first so
            // that a value such as 1e300 never reaches the cast.
            if (idx[i] < 0 || idx[i] >= (double)nv || idx[i] != (double)(long)idx[i])
                return lines.fail("triangle corner " + words[i] + " is not a vertex of the group");
            g.triangles[(size_t)t * 3 + i] = (int)idx[i];
        }
    }
    return host::Result::success();
}

host::Result readMaterial(Lines &lines, std::vector<std::string> &words, MeshMaterial &m)
{
    // Four rows with room for five numbers. The second row is read and checked like the others but
    // not stored.
    double values[4][5] = {};
    for (int row = 0; row < 4; row++) {
        if (!lines.next(words)) return lines.fail("material " + m.name + " is cut short");
        // The third row may have a fifth number; the other rows must have exactly four.
        if (!numbers(words, 4, row == 2 ? 5 : 4, values[row]))
            return lines.fail("bad colour line in " + m.name);
    }
    for (int i = 0; i < 4; i++) {
        m.diffuse[i] = values[0][i];
        m.specular[i] = values[2][i];
        m.emissive[i] = values[3][i];
    }
    // Stays 0 when the number is missing, as the array starts out zeroed.
    m.power = values[2][4]; // the specular line's optional fifth number
    return host::Result::success();
}

} // namespace

host::Result parseMesh(const std::string &text, const std::string &file, Mesh &out)
{
    // Clears what the caller's mesh held before. After a failure it may be partly filled, so use
    // it only on success.
    out = Mesh();
    Lines lines(text, file);
    std::vector<std::string> words;
    if (!lines.next(words) || words[0] != "MSHX1") return lines.fail("not a mesh (no MSHX1 line)");
    long groups;
    if (!lines.next(words) || words.size() != 2 || words[0] != "GROUPS" ||
        !toCount(words[1], MAX_COUNT, groups))
        return lines.fail("no GROUPS line");
    out.groups.resize((size_t)groups);
    for (MeshGroup &g : out.groups) {
        if (!lines.next(words)) return lines.fail("fewer groups than GROUPS says");
        host::Result r = readGroup(lines, words, g);
        if (!r) return r;
    }
    // Both sections are optional and may come in either order. A heading with a bad count matches
    // neither branch and is refused as an unknown line.
    while (lines.next(words)) {
        long n;
        if (words[0] == "MATERIALS" && words.size() == 2 && toCount(words[1], MAX_COUNT, n)) {
            out.materials.resize((size_t)n);
            // All the names come first, then one block of colours per material. The two are
            // matched by order; a name on the MATERIAL line is not compared.
            for (MeshMaterial &m : out.materials) {
                if (!lines.next(words)) return lines.fail("fewer material names than MATERIALS says");
                m.name = words[0];
            }
            for (MeshMaterial &m : out.materials) {
                if (!lines.next(words) || words[0] != "MATERIAL") return lines.fail("MATERIAL line expected");
                host::Result r = readMaterial(lines, words, m);
                if (!r) return r;
            }
        } else if (words[0] == "TEXTURES" && words.size() == 2 && toCount(words[1], MAX_COUNT, n)) {
            for (long i = 0; i < n; i++) {
                if (!lines.next(words)) return lines.fail("fewer textures than TEXTURES says");
                out.textures.push_back(words[0]);
            }
        } else {
            return lines.fail("unknown line \"" + words[0] + "\"");
        }
    }
    for (const MeshGroup &g : out.groups) {
        // In this format numbers count from 1 and 0 means none, hence ">" and not ">=": with two
        // materials 0, 1 and 2 pass and 3 fails. The line in the message is the last one read, so
        // the label is what identifies the group.
        if (g.material > (int)out.materials.size())
            return lines.fail("group " + g.label + ": no such material");
        if (g.texture > (int)out.textures.size()) return lines.fail("group " + g.label + ": no such texture");
    }
    return host::Result::success();
}

host::Result readMeshFile(const std::string &path, Mesh &out)
{
    // Read in binary; a "\r" before a line end does no harm, since splitting into words treats it
    // as blank.
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return host::Result::failure(path + ": cannot read the mesh");
    std::string text;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        text.append(buf, n);
    fclose(f);
    return parseMesh(text, path, out);
}

} // namespace headless
