// ScenarioFile.cpp: reading and writing the scenario file layout (blocks, ships, focus, environment).
#include <cmath>
#include <cstdlib>

#include "TextUtil.h"
#include "host/Scenario.h"

namespace host
{

namespace
{

// Turns scenario text into a Scenario and back into text. parseScenario has Reader split the text
// into lines and walks them with one index, which readBlock and readShips move on to the closing
// line of their block. ENVIRONMENT and FOCUS are interpreted from the lines readBlock collected,
// while ships are read straight from the Reader. Indices count from zero inside and from one in
// messages, ship.line and focusLine. The first error ends the parse and comes back as a Result
// naming file and line.
struct Reader {
    // Held by reference: the string given to the constructor must outlive the Reader, as
    // parseScenario's parameter does.
    const std::string &file;
    std::vector<std::string> lines;

    Reader(const std::string &text, const std::string &f) : file(f)
    {
        // Editors on Windows may start the file with a UTF-8 byte order mark.
        size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        // The equal sign lets pos stand at the very end: "A\n" gives "A" and an empty line, and an
        // empty text gives one empty line.
        while (pos <= text.size()) {
            size_t nl = text.find('\n', pos);
            std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            // A line break converted twice over ends in more than one carriage return.
            while (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            if (nl == std::string::npos) break;
            pos = nl + 1;
        }
    }

    Result error(size_t index, const std::string &what) const
    {
        return Result::failure(file + ":" + std::to_string(index + 1) + ": " + what);
    }
};

// Expects a trimmed line. "BEGIN_SHIPS" gives the tag "SHIPS"; a bare "BEGIN_" or a line with a
// blank in it is no opening line, so a tag is never empty. On false, tag is left unchanged.
bool isBegin(const std::string &t, std::string &tag)
{
    if (t.compare(0, 6, "BEGIN_") != 0 || t.size() == 6 || t.find_first_of(" \t") != std::string::npos)
        return false;
    tag = t.substr(6);
    return true;
}

// The lines of a block up to its END_<tag>, trimmed; i is left at the END line.
Result readBlock(const Reader &r, size_t &i, const std::string &tag, std::vector<std::string> &out,
                 std::vector<size_t> &where, bool keepRaw)
{
    size_t begin = i;
    std::string end = "END_" + tag;
    for (i = begin + 1; i < r.lines.size(); i++) {
        std::string t = trim(r.lines[i]);
        if (t == end) return Result::success();
        std::string inner;
        // A new opening line means that the END line was forgotten; without this check the next
        // block would be swallowed as content. It holds for a description too, where a line such
        // as "BEGIN_X" is refused.
        if (isBegin(t, inner))
            return r.error(i, "\"" + t + "\" inside BEGIN_" + tag + " (opened at line " +
                                  std::to_string(begin + 1) + ")");
        // Raw lines keep their indentation, blank lines and leading semicolons. Either way, where
        // grows along with out, so where[k] is the file index of out[k].
        if (keepRaw) {
            out.push_back(r.lines[i]);
            where.push_back(i);
        } else if (!t.empty() && t[0] != ';') {
            out.push_back(t);
            where.push_back(i);
        }
    }
    // Here i has run past the last line, so the error points at the opening line instead.
    return r.error(begin, "BEGIN_" + tag + " without " + end);
}

// Keys match in any case and a repeated key overrides the earlier one. A line with another key is
// kept whole in environmentExtra, from which writeScenario puts it out again.
Result readEnvironment(const Reader &r, const std::vector<std::string> &lines,
                       const std::vector<size_t> &where, Scenario &out)
{
    for (size_t k = 0; k < lines.size(); k++) {
        const std::string &t = lines[k];
        size_t sp = t.find_first_of(" \t");
        std::string key = upper(t.substr(0, sp));
        std::string rest = sp == std::string::npos ? std::string() : trim(t.substr(sp));
        if (key == "SYSTEM") {
            if (rest.empty()) return r.error(where[k], "System without a name in BEGIN_ENVIRONMENT");
            out.system = rest;
        } else if (key == "DATE") {
            std::string kind = upper(rest.substr(0, rest.find_first_of(" \t")));
            // The length of kind is the offset of what follows: "MJD 51982.5" gives the kind "MJD"
            // and the number "51982.5", while "MJD" alone leaves num empty.
            std::string num = kind.size() < rest.size() ? trim(rest.substr(kind.size())) : std::string();
            char *end = nullptr;
            double mjd = strtod(num.c_str(), &end);
            // Each test catches something strtod lets through: an empty text would read as 0,
            // "51982x" stops at the x, and "inf" or "nan" are numbers to it.
            if (kind != "MJD" || num.empty() || *end || !std::isfinite(mjd))
                return r.error(where[k], "Date must read \"Date MJD <number>\": \"" + t + "\"");
            out.mjd = mjd;
        } else {
            out.environmentExtra.push_back(t);
        }
    }
    return Result::success();
}

// Enters with i at BEGIN_SHIPS and leaves it at END_SHIPS. The outer loop reads the heading lines;
// the inner one shares i and stops at END, so the outer loop goes on with the next ship.
Result readShips(const Reader &r, size_t &i, Scenario &out)
{
    size_t begin = i;
    for (i = begin + 1; i < r.lines.size(); i++) {
        std::string t = trim(r.lines[i]);
        if (t.empty() || t[0] == ';') continue;
        if (t == "END_SHIPS") return Result::success();
        // The first colon divides: "A:B:C" is the name "A" with the class "B:C".
        size_t colon = t.find(':');
        if (colon == std::string::npos) return r.error(i, "expected \"<name>:<class>\", found \"" + t + "\"");
        ScenarioShip ship;
        ship.name = trim(t.substr(0, colon));
        ship.className = trim(t.substr(colon + 1));
        ship.line = (int)i + 1;
        if (ship.name.empty()) return r.error(i, "vessel without a name: \"" + t + "\"");
        if (ship.className.empty()) return r.error(i, "vessel \"" + ship.name + "\" without a class");
        // Two ships may share a name, as in the simulator.
        size_t shipLine = i;
        bool ended = false;
        for (i = shipLine + 1; i < r.lines.size(); i++) {
            std::string s = trim(r.lines[i]);
            if (s == "END") {
                ended = true;
                break;
            }
            // The ship's END is missing: stop here, so that the error names the ship's heading and
            // the following lines are not taken as its own.
            if (s == "END_SHIPS" || s.compare(0, 6, "BEGIN_") == 0) break;
            // Only blank lines are dropped: inside a ship a line starting with a semicolon is
            // kept, unlike between ships.
            if (s.empty()) continue;
            ship.lines.push_back(s);
        }
        if (!ended) return r.error(shipLine, "vessel \"" + ship.name + "\" has no END line");
        out.ships.push_back(ship);
    }
    return r.error(begin, "BEGIN_SHIPS without END_SHIPS");
}

} // namespace

// out is cleared first and filled as blocks are read, so after a failure it may hold part of the
// scenario: check the Result before using it.
Result parseScenario(const std::string &text, const std::string &file, Scenario &out)
{
    out = Scenario();
    out.file = file;
    Reader r(text, file);
    bool sawShips = false;
    for (size_t i = 0; i < r.lines.size(); i++) {
        std::string t = trim(r.lines[i]);
        if (t.empty() || t[0] == ';') continue;
        std::string tag;
        if (!isBegin(t, tag)) return r.error(i, "unexpected text outside a block: \"" + t + "\"");
        if (tag == "SHIPS") {
            if (sawShips) return r.error(i, "second BEGIN_SHIPS");
            sawShips = true;
            Result res = readShips(r, i, out);
            if (!res) return res;
            // i stands at END_SHIPS, and the loop's own step moves past it.
            continue;
        }
        std::vector<std::string> lines;
        std::vector<size_t> where;
        Result res = readBlock(r, i, tag, lines, where, tag == "DESC");
        if (!res) return res;
        if (tag == "DESC") {
            out.hasDescription = true;
            out.description = lines;
        } else if (tag == "ENVIRONMENT") {
            res = readEnvironment(r, lines, where, out);
            if (!res) return res;
        } else if (tag == "FOCUS") {
            for (size_t k = 0; k < lines.size(); k++) {
                const std::string &l = lines[k];
                size_t sp = l.find_first_of(" \t");
                // A later Ship line overrides an earlier one; "Ship" without a name and other
                // lines in the block are passed over and not kept.
                if (upper(l.substr(0, sp)) == "SHIP" && sp != std::string::npos) {
                    out.focus = trim(l.substr(sp));
                    out.focusLine = (int)where[k] + 1;
                }
            }
        } else {
            out.otherBlocks.push_back(ScenarioBlock{tag, lines});
        }
    }
    // Checked only after all blocks are read, since FOCUS may come before SHIPS, as it does in
    // what writeScenario produces.
    if (!out.focus.empty()) {
        bool found = false;
        for (const ScenarioShip &s : out.ships)
            found = found || equalsNoCase(s.name, out.focus);
        if (!found)
            return r.error((size_t)out.focusLine - 1,
                           "focus vessel \"" + out.focus + "\" is not in BEGIN_SHIPS");
    }
    return Result::success();
}

// Writes the blocks in a fixed order, whatever their order in the file read. The two blanks of
// indentation are trimmed off again on reading; description lines get none, because they are read
// raw and would shift further with each save.
std::string writeScenario(const Scenario &s)
{
    std::string out;
    if (s.hasDescription) {
        out += "BEGIN_DESC\n";
        for (const std::string &l : s.description)
            out += l + "\n";
        out += "END_DESC\n\n";
    }
    out += "BEGIN_ENVIRONMENT\n";
    out += "  System " + s.system + "\n";
    // Ten decimals of a day are steps of about 9 microseconds.
    out += format("  Date MJD %0.10f\n", s.mjd);
    for (const std::string &l : s.environmentExtra)
        out += "  " + l + "\n";
    out += "END_ENVIRONMENT\n\n";
    if (!s.focus.empty()) out += "BEGIN_FOCUS\n  Ship " + s.focus + "\nEND_FOCUS\n\n";
    for (const ScenarioBlock &b : s.otherBlocks) {
        out += "BEGIN_" + b.tag + "\n";
        for (const std::string &l : b.lines)
            out += "  " + l + "\n";
        out += "END_" + b.tag + "\n\n";
    }
    out += "BEGIN_SHIPS\n";
    for (const ScenarioShip &ship : s.ships) {
        out += ship.name + ":" + ship.className + "\n";
        for (const std::string &l : ship.lines)
            out += "  " + l + "\n";
        out += "END\n";
    }
    out += "END_SHIPS\n";
    return out;
}

} // namespace host
