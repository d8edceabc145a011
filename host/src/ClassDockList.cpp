// ClassDockList.cpp: reading DockRef/DockDir/DockRot and the BEGIN_DOCKLIST block of a class config.
#include "ClassDockList.h"
#include "ClassConfigKeys.h"

#include <cstdlib>

#include "TextUtil.h"

namespace host
{

namespace
{

std::string withoutComment(const std::string &line)
{
    return line.substr(0, line.find(';'));
}

bool startsWithNoCase(const std::string &line, const char *tag)
{
    const std::string t(tag);
    return line.size() >= t.size() && equalsNoCase(line.substr(0, t.size()), t);
}

// Numbers one after the other, as far as they read; the count read.
int readNumbers(const std::string &text, double *out, int n)
{
    const char *p = text.c_str();
    for (int i = 0; i < n; i++) {
        char *end = nullptr;
        out[i] = strtod(p, &end);
        if (end == p) return i;
        p = end;
    }
    return n;
}

bool keyVector(const ConfigFile &cfg, const char *key, VECTOR3 &v)
{
    std::string text;
    double x[3];
    if (!classKey(cfg, key, text) || readNumbers(text, x, 3) != 3) return false;
    v = _V(x[0], x[1], x[2]);
    return true;
}

} // namespace

void addClassDocks(::Vessel &vessel, const ConfigFile &cfg)
{
    // All three or none: a port needs its place, its direction and its up vector.
    VECTOR3 pos, dir, rot;
    if (keyVector(cfg, "DockRef", pos) && keyVector(cfg, "DockDir", dir) && keyVector(cfg, "DockRot", rot)) {
        if (vessel.docks.empty())
            vessel.docks.push_back(Dock{pos, dir, rot, nullptr});
        else {
            vessel.docks[0].pos = pos;
            vessel.docks[0].dir = dir;
            vessel.docks[0].rot = rot;
        }
    }
    // Only the first block counts, its tags in column 1, and END_PARSE does not end the search for
    // it. Every line inside is a port, a blank or short one too, with zeros for what it leaves out;
    // a block without its end runs to the end of the file. The IDS step is not kept: the host has
    // no radios.
    size_t i = 0;
    while (i < cfg.lines.size() && !startsWithNoCase(cfg.lines[i], "BEGIN_DOCKLIST"))
        i++;
    for (i++; i < cfg.lines.size() && !startsWithNoCase(cfg.lines[i], "END_DOCKLIST"); i++) {
        double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        readNumbers(withoutComment(cfg.lines[i]), v, 9);
        vessel.docks.push_back(
            Dock{_V(v[0], v[1], v[2]), _V(v[3], v[4], v[5]), _V(v[6], v[7], v[8]), nullptr});
    }
}

} // namespace host
