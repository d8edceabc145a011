// ClassConfigKeys.cpp: the generic keys of a class config, applied over what clbkSetClassCaps set.
#include "ClassConfigKeys.h"

#include <cstdlib>

#include "TextUtil.h"

namespace host
{

namespace
{

// The class's own config is depth 0 and a base is followed while depth is below this, so at most
// eight bases are read.
constexpr int BASE_CLASS_DEPTH = 8;                // a base of a base ...; a loop of bases stops here
constexpr double CONFIG_TOUCHDOWN_STIFFNESS = 1e6; // [N/m] of every point the config gives
constexpr double CONFIG_TOUCHDOWN_DAMPING = 1e5;   // [N s/m]
constexpr int NAV_RADIOS = 2;                      // of every vessel that takes the focus

bool startsWithNoCase(const std::string &text, const char *prefix)
{
    const std::string p(prefix);
    return text.size() >= p.size() && equalsNoCase(text.substr(0, p.size()), p);
}

// Size of the buffer in numbers(), set by the longest key, TouchdownPoints; a larger n is refused
// before anything is written.
constexpr int NUMBERS_MAX = 9;

// Numbers one after the other: true, and out set, when all n are there.
bool numbers(const ConfigFile &cfg, const std::string &key, double *out, int n)
{
    std::string text;
    if (n > NUMBERS_MAX || !classKey(cfg, key, text)) return false;
    // The values go to a local buffer first, so a short list leaves the caller's settings whole:
    // "1 2" read for three numbers fails on the third and out keeps what it had.
    double read[NUMBERS_MAX] = {0};
    const char *p = text.c_str();
    for (int i = 0; i < n; i++) {
        char *end = nullptr;
        read[i] = strtod(p, &end);
        // strtod leaves end at p when it finds no number, which covers both the end of the text
        // and a word in its place. Text after the n-th number is ignored.
        if (end == p) return false;
        p = end;
    }
    for (int i = 0; i < n; i++)
        out[i] = read[i];
    return true;
}

bool number(const ConfigFile &cfg, const char *key, double &out)
{
    return numbers(cfg, key, &out, 1);
}

bool vector(const ConfigFile &cfg, const char *key, VECTOR3 &out)
{
    double x[3] = {0, 0, 0};
    if (!numbers(cfg, key, x, 3)) return false;
    out = _V(x[0], x[1], x[2]);
    return true;
}

// TRUE or FALSE, in any case; anything else leaves the setting as it was.
bool flag(const ConfigFile &cfg, const char *key, bool &out)
{
    std::string text;
    if (!classKey(cfg, key, text)) return false;
    text = trim(text);
    // Only the start is compared, so whatever follows the word does not matter.
    if (startsWithNoCase(text, "TRUE"))
        out = true;
    else if (startsWithNoCase(text, "FALSE"))
        out = false;
    else
        return false;
    return true;
}

// Applies the base's keys before this config's own, so the derived class wins where both give a
// key. An absent or unreadable key leaves its field alone, which is how the values of the module
// or the base survive.
void applyKeys(Simulation &sim, ::Vessel &v, const ConfigFile &cfg, int depth)
{
    std::string base;
    if (depth < BASE_CLASS_DEPTH && classKey(cfg, "BaseClass", base) && !trim(base).empty()) {
        ConfigFile baseCfg;
        // A base that cannot be read is passed over without a message, and the class's own keys
        // still apply.
        if (readConfigFile(sim.resolve("Config\\Vessels\\" + trim(base) + ".cfg"), baseCfg))
            applyKeys(sim, v, baseCfg, depth + 1);
    }
    number(cfg, "Mass", v.emptyMass);
    number(cfg, "Size", v.size);
    vector(cfg, "Inertia", v.pmi);
    vector(cfg, "CrossSections", v.crossSections);
    vector(cfg, "RotResistance", v.rotDrag);
    numbers(cfg, "CW", v.cw, 4);
    number(cfg, "WingAspect", v.wingAspect);
    number(cfg, "WingEffectiveness", v.wingEffectiveness);
    vector(cfg, "CameraOffset", v.cameraOffset);
    double td[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // All nine numbers or none: a shorter list keeps the earlier points together with their
    // stiffness and damping.
    if (numbers(cfg, "TouchdownPoints", td, 9)) {
        for (int i = 0; i < 3; i++)
            v.touchdownPoints[i] = _V(td[3 * i], td[3 * i + 1], td[3 * i + 2]);
        v.touchdownPointsSet = true;
        v.touchdownStiffness = CONFIG_TOUCHDOWN_STIFFNESS;
        v.touchdownDamping = CONFIG_TOUCHDOWN_DAMPING;
        v.touchdownMoved = true;
    }
    flag(cfg, "EnableFocus", v.focusEnabled);
    flag(cfg, "EnableXPDR", v.transponder);
    double step = 0;
    // The cast drops any fraction, so 3.7 becomes step 3.
    if (number(cfg, "XPDR", step)) v.state.xpdrStep = (int)step;
    // Tanks: full, as a module's CreatePropellantResource makes them by default.
    for (int i = 1;; i++) {
        // The second value is the efficiency, 1 unless the line gives it. The first read asks for
        // the mass alone, to decide whether the tank exists; the second asks for both and changes
        // nothing if only one is there. "500" gives 500 at 1, "500 0.8" gives 500 at 0.8.
        double tank[2] = {0, 1};
        // The numbering must run without a gap from 1: the first index missing ends the search, so
        // a 3 without a 2 is not read.
        if (!numbers(cfg, "PropellantResource" + std::to_string(i), tank, 1)) break;
        numbers(cfg, "PropellantResource" + std::to_string(i), tank, 2);
        v.propellants.push_back(Propellant{tank[0], tank[0], tank[1]});
    }
    double maxFuel = 0;
    // Comes after the numbered tanks because it counts only when neither the module, a base nor
    // the loop above has made one.
    if (v.propellants.empty() && number(cfg, "MaxFuel", maxFuel))
        v.propellants.push_back(Propellant{maxFuel, maxFuel, 1.0});
}

} // namespace

// Scans the lines in order and returns at the first match, leaving value untouched when there is
// none. The text after the first '=' keeps its leading blank: "Mass = 500 ; kg" gives " 500", so
// callers that need a bare word trim it.
bool classKey(const ConfigFile &cfg, const std::string &key, std::string &value)
{
    for (const std::string &line : cfg.lines) {
        // Without a ';' find gives npos, and substr then takes the whole line.
        const std::string body = trim(line.substr(0, line.find(';')));
        if (startsWithNoCase(body, "END_PARSE")) return false;
        const size_t eq = body.find('=');
        if (eq != std::string::npos && equalsNoCase(trim(body.substr(0, eq)), key)) {
            value = body.substr(eq + 1);
            return true;
        }
    }
    return false;
}

void applyClassConfigKeys(Simulation &sim, ::Vessel &vessel, const ConfigFile &cfg)
{
    applyKeys(sim, vessel, cfg, 0);
    // Has to follow applyKeys, since EnableFocus in the config or a base may change focusEnabled.
    // A count already set is kept.
    if (vessel.focusEnabled && vessel.navRadios == 0) vessel.navRadios = NAV_RADIOS;
}

} // namespace host
