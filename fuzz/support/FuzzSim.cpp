// FuzzSim.cpp: the private simulator folder, the run's simulation, the census and findings.
#include "FuzzSim.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace fuzz
{

namespace
{

// The folder the program lives in: the built simulator's sim/, wherever the run was started.
void enterProgramFolder()
{
    char self[PATH_MAX];
    // readlink writes no terminating zero, hence the byte kept free and the zero set at n. If the
    // link cannot be read, the working folder stays as it was.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0) return;
    self[n] = '\0';
    fs::current_path(fs::path(self).parent_path());
}

} // namespace

// A missing file and an empty one both give an empty text. Binary mode and the counted append keep
// zero bytes, which the transfer record may hold.
std::string readFile(const std::string &path)
{
    std::string text;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0)
        text.append(buffer, n);
    fclose(f);
    return text;
}

testsupport::SimFolder &folder()
{
    static std::unique_ptr<testsupport::SimFolder> made;
    // Made on the first call and kept for the whole run. The working folder has to be set before
    // SimFolder is constructed, so the order of these two lines matters.
    if (!made) {
        enterProgramFolder();
        made.reset(new testsupport::SimFolder());
    }
    return *made;
}

host::Simulation &simulation()
{
    // The simulation is opened on ".", so folder() must have settled the working folder first. One
    // simulation serves all inputs, and whatever an input leaves in it stays until the next
    // scenario load.
    folder();
    static host::Simulation sim(".");
    sim.setCallLogging(false);
    return sim;
}

// Making a vessel of each class gets its module loaded; the vessel itself is deleted at once.
// RTLD_NOLOAD loads nothing: it only adds a reference to a library already in memory, and fails
// otherwise. The handles are never closed, so the libraries stay mapped, and their globals are not
// set up afresh by the loader between inputs.
void keepModulesOf(const std::vector<std::string> &classNames)
{
    host::Simulation &sim = simulation();
    for (const std::string &className : classNames) {
        host::Result error;
        ::Vessel *v = sim.createVessel("KeepLoaded", className, std::vector<std::string>{}, &error);
        if (!v) fail("cannot make a " + className, error.message);
        sim.deleteVessel(v);
    }
    sim.step(0.01);
    // A second reference to each loaded library: the simulation's own goes at every scenario load.
    for (const auto &m : sim.modules())
        if (!dlopen(m->path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD))
            fail("module " + m->path + " is not loaded");
}

// Does not return. The abort is what libFuzzer catches to report the input as a crash and keep it.
void fail(const std::string &what, const std::string &detail)
{
    // Zero bytes shown, not taken for the end of the text.
    std::string shown;
    for (char c : detail)
        shown += c ? std::string(1, c) : std::string("\\0");
    fprintf(stderr, "\n== PROPERTY FAILED: %s\n%s\n", what.c_str(), shown.c_str());
    fflush(stderr);
    abort();
}

// The detail is built by the caller even when the check holds, so a costly text is paid for on
// every input.
void check(bool holds, const std::string &what, const std::string &detail)
{
    if (!holds) fail(what, detail);
}

// A closing newline adds no empty line, but empty lines in between are kept: "a\n\nb\n" gives "a",
// "" and "b". One carriage return is cut from each line's end, and an empty text gives no lines.
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return lines;
}

// Ends every line with a newline, the last too, so it does not restore a split text exactly:
// "a\r\nb" comes back as "a\nb\n".
std::string joinLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &l : lines)
        text += l + "\n";
    return text;
}

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Changes only the letters a to z, whatever the locale; bytes above 127 stay as they are.
std::string upperCase(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    return text;
}

namespace
{

bool readVector(const std::string &line, const char *key, double v[3])
{
    const std::string t = trimmed(line);
    // The 5 is a four-letter key and its blank, so a key of another length would never match.
    if (t.compare(0, 5, std::string(key) + " ") != 0) return false;
    char *end = nullptr;
    const char *p = t.c_str() + 5;
    for (int i = 0; i < 3; i++) {
        v[i] = strtod(p, &end);
        if (end == p) return false;
        p = end;
    }
    // Exactly three numbers are wanted: "RPOS 1 2 3" passes, "RPOS 1 2" and "RPOS 1 2 3 4" do not.
    // On failure v may already be partly filled.
    return trimmed(p).empty();
}

bool sameVectorLine(const std::string &a, const std::string &b)
{
    for (const char *key : {"RPOS", "RVEL"}) {
        double va[3], vb[3];
        if (!readVector(a, key, va) || !readVector(b, key, vb)) continue;
        const double length = std::max(std::sqrt(va[0] * va[0] + va[1] * va[1] + va[2] * va[2]),
                                       std::sqrt(vb[0] * vb[0] + vb[1] * vb[1] + vb[2] * vb[2]));
        // Well above a rotation's rounding (a few 1e-16 of the length), far below any real move.
        const double tolerance = 1e-13 * length;
        // Written as "not within" rather than "beyond", so that a difference that is not a number
        // counts as a change.
        for (int i = 0; i < 3; i++)
            if (!(std::fabs(va[i] - vb[i]) <= tolerance)) return false;
        return true;
    }
    return false;
}

} // namespace

// Lines are paired by position, so one added or lost makes the saves differ. Only a pair of RPOS
// or of RVEL lines may differ in its digits.
bool sameSave(const std::string &a, const std::string &b)
{
    if (a == b) return true;
    const std::vector<std::string> la = splitLines(a), lb = splitLines(b);
    if (la.size() != lb.size()) return false;
    for (size_t i = 0; i < la.size(); i++)
        if (la[i] != lb[i] && !sameVectorLine(la[i], lb[i])) return false;
    return true;
}

// Cuts at the first dash: "Pax-Bo_Carr" gives "Bo Carr", and a label without a dash is the name as
// a whole. This must agree with personOfCrewValue, or a walker taken aboard would seem to be
// someone else.
std::string personOfLabel(std::string label)
{
    std::replace(label.begin(), label.end(), '_', ' ');
    const size_t dash = label.find('-');
    return dash == std::string::npos ? label : label.substr(dash + 1);
}

// Takes the text between the first two dashes of the first word: "Capt-Ada_Bell-30-70-60" gives
// "Ada Bell". Without a dash the name is empty, yet census still counts the person under that
// empty name.
std::string personOfCrewValue(const std::string &value)
{
    const std::string token = value.substr(0, value.find_first_of(" \t"));
    const size_t first = token.find('-');
    if (first == std::string::npos) return "";
    const size_t second = token.find('-', first + 1);
    std::string name =
        token.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

const char UNKNOWN_CARRIED[] = "(carried, no record)";

// Counts people by name over the ships section alone. An empty shipName means the next line with a
// colon opens a vessel, and END closes it. People outside are counted from the vessel's own
// heading, those aboard from the crew lines of a RUDERO. Problems are appended, so a caller who
// wants only the new ones clears the text first.
Census census(const std::string &scenario, const std::string &transferRecord, std::string &problems)
{
    Census found;
    bool inShips = false;
    std::string shipName, shipClass;
    for (const std::string &raw : splitLines(scenario)) {
        const std::string line = trimmed(raw);
        if (line == "BEGIN_SHIPS") {
            inShips = true;
            continue;
        }
        if (!inShips) continue;
        if (line == "END_SHIPS") break;
        if (shipName.empty()) {
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            shipName = line.substr(0, colon);
            shipClass = line.substr(colon + 1);
            if (shipClass != "UMmu") continue;
            if (shipName.compare(0, 5, "UMmuT") == 0) {
                // The record's first field, 40 bytes, is the person's vessel name.
                const std::string name =
                    transferRecord.substr(0, std::min<size_t>(transferRecord.size(), 40)).c_str();
                // Every carrier is looked up in the same single record. One that names nobody
                // still counts as a person, so the head count holds even when the name is lost.
                if (transferRecord.size() != 104 || name.compare(0, 5, "UMmu_") != 0) {
                    // Somebody is under way, but the record no longer says who.
                    problems += "carrier " + shipName + " without its record; ";
                    found[UNKNOWN_CARRIED]++;
                } else
                    found[personOfLabel(name.substr(5))]++;
            } else if (shipName.compare(0, 5, "UMmu_") == 0) {
                found[personOfLabel(shipName.substr(5))]++;
            } else {
                // The crew add-on's vessel under a name of its own: still somebody outside.
                found["(walker " + shipName + ")"]++;
            }
        } else if (line == "END") {
            shipName.clear();
        } else if (shipClass == "RUDERO" && line.compare(0, 9, "UMMUCREW ") == 0) {
            // Each crew line is one person, so two lines with the same name raise that entry to 2.
            found[personOfCrewValue(line.substr(9))]++;
        }
    }
    return found;
}

std::string describe(const Census &c)
{
    std::string text;
    for (const auto &entry : c)
        text += "  \"" + entry.first + "\" x" + std::to_string(entry.second) + "\n";
    return text.empty() ? "  nobody\n" : text;
}

} // namespace fuzz
