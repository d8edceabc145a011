// Identity census of the simulation: people aboard, walking and carried, by all five fields.
#include "IdentityCensus.h"

#include "ExchangeRecord.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace crewtest
{

namespace
{

// Counts the people in a simulation by name, code, age, pulse and weight. One pass over the
// vessels reads crew from the saved lines of ships and walkers from their vessel name and data
// point. Carriers are set aside in that pass and settled afterwards, because the ship whose line
// names a carrier's person may come later in the list. A carrier without such a line falls back on
// the transfer file. What cannot be settled is added to problems as text, and the count goes on.
const char TRANSFER_FILE[] = "Config/UMmutmpT.cfg";
const char CREW_KEY[] = "UMMUCREW ";
const char CARRIED_KEY[] = "UMMUTRANSFER ";

bool beginsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string withBlanks(std::string name)
{
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// Does not check the length: the caller must have made sure that the record is complete. The bytes
// are read as unsigned so that values from 0x80 up are not sign-extended into the higher ones.
int32_t int32At(const std::string &bytes, int offset)
{
    const unsigned char *b = (const unsigned char *)bytes.data() + offset;
    return (int32_t)((uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) |
                     ((uint32_t)b[3] << 24));
}

std::string textAt(const std::string &bytes, int offset)
{
    std::string s;
    for (int i = offset; i < offset + EXCHANGE_TEXT_SIZE && bytes[i]; i++)
        s += bytes[i];
    return s;
}

} // namespace

std::ostream &operator<<(std::ostream &os, const Identity &p)
{
    return os << "[" << p.code << "-" << p.name << " " << p.age << "/" << p.pulse << "/" << p.weight << "]";
}

// Splits at dashes in the order code, name, age, pulse, weight: Capt-Ilka_Dorn-35-70-60 gives Ilka
// Dorn with code Capt, and a leading dash means an empty code. Anything after the first blank or
// tab is ignored.
Identity identityOfCrewValue(const std::string &value)
{
    std::vector<std::string> fields;
    std::stringstream in(value.substr(0, value.find_first_of(" \t")));
    for (std::string field; std::getline(in, field, '-');)
        fields.push_back(field);
    // Missing fields become empty strings, which atoi turns into 0, so a short value can still be
    // indexed.
    fields.resize(5);
    return Identity{withBlanks(fields[1]), fields[0], atoi(fields[2].c_str()), atoi(fields[3].c_str()),
                    atoi(fields[4].c_str())};
}

void codeAndNameOfVessel(const std::string &vesselName, std::string &code, std::string &name)
{
    code.clear();
    const std::string label = withBlanks(vesselName.size() > 5 ? vesselName.substr(5) : "");
    // The first five characters are UMmu_. The first dash then ends the code: UMmu_Capt-Ilka_Dorn
    // gives Capt and Ilka Dorn, and without a dash the whole label is the name.
    const size_t dash = label.find('-');
    name = dash == std::string::npos ? label : label.substr(dash + 1);
    if (dash != std::string::npos) code = label.substr(0, dash);
    const bool named =
        std::any_of(name.begin(), name.end(), [](char c) { return isalnum((unsigned char)c); });
    // Without the prefix, or with no letter or digit in the name, the whole vessel name serves as
    // the name, cut to 25 characters and without a code.
    if (!beginsWith(vesselName, "UMmu") || !named) {
        code.clear();
        name = withBlanks(vesselName).substr(0, 25);
    }
}

Census identityCensus(host::Simulation &sim, const testsupport::SimFolder &folder, std::string &problems)
{
    Census found;
    std::map<std::string, Identity> carriedBy; // the carrier's name, from the block of its ship
    std::vector<::Vessel *> carriers;
    const std::vector<::Vessel *> vessels = sim.vessels();
    for (::Vessel *v : vessels) {
        // A deleted vessel stays listed until the end of the frame; counting it could count a
        // person twice who is already aboard a ship.
        if (v->deleted) continue;
        if (v->className == "UMmu") {
            if (beginsWith(v->name, "UMmuT")) {
                carriers.push_back(v);
                continue;
            }
            std::string code, name;
            codeAndNameOfVessel(v->name, code, name);
            const std::vector<host::Attachment *> points = v->attachmentsOf(true);
            if (points.empty()) {
                problems += "walker " + v->name + " without its data point; ";
                continue;
            }
            // The last point for a parent holds the person's numbers in its position: x is the
            // age, y the pulse, z the weight.
            const host::Attachment *data = points.back();
            found[Identity{name, code, (int)data->pos.x, (int)data->pos.y, (int)data->pos.z}]++;
            continue;
        }
        for (const std::string &line : sim.vesselLines(*v)) {
            // sizeof includes the key's closing zero byte, hence the 1 taken off.
            if (beginsWith(line, CREW_KEY)) found[identityOfCrewValue(line.substr(sizeof(CREW_KEY) - 1))]++;
            if (!beginsWith(line, CARRIED_KEY)) continue;
            std::istringstream in(line.substr(sizeof(CARRIED_KEY) - 1));
            std::string carrier, value;
            in >> carrier >> value;
            const Identity person = identityOfCrewValue(value);
            auto known = carriedBy.find(carrier);
            // Two ships may name the same carrier. If they agree, the map keeps one entry and the
            // person counts once.
            if (known != carriedBy.end() && !(known->second == person))
                problems += "two ships name different people in " + carrier + "; ";
            carriedBy[carrier] = person;
        }
    }

    // The record on disk speaks for the carrier it names, or, naming none, for any.
    const std::string record = folder.exists(TRANSFER_FILE) ? folder.read(TRANSFER_FILE) : std::string();
    // The size is tested first, so textAt never reads beyond a short record.
    const bool whole = record.size() == (size_t)EXCHANGE_RECORD_SIZE &&
                       beginsWith(textAt(record, EXCHANGE_NAME_OFFSET), "UMmu_");
    // In a transfer record the mesh field can hold the carrier's name; a text not starting with
    // UMmuT binds the record to no carrier.
    const std::string boundTo = whole ? textAt(record, EXCHANGE_MESH_OFFSET) : "";
    int recordTaken = 0;
    for (::Vessel *c : carriers) {
        auto line = carriedBy.find(c->name);
        // A ship's saved line takes precedence over the record on disk.
        if (line != carriedBy.end()) {
            found[line->second]++;
            continue;
        }
        if (whole && (boundTo == c->name || !beginsWith(boundTo, "UMmuT"))) {
            std::string code, name;
            codeAndNameOfVessel(textAt(record, EXCHANGE_NAME_OFFSET), code, name);
            found[Identity{name, code, int32At(record, EXCHANGE_AGE_OFFSET),
                           int32At(record, EXCHANGE_PULSE_OFFSET),
                           int32At(record, EXCHANGE_WEIGHT_OFFSET)}]++;
            // The file describes one person, so a second carrier relying on it is still counted
            // but reported.
            if (++recordTaken > 1) problems += "one record for two carriers; ";
            continue;
        }
        problems += "carrier " + c->name + " carries a person nobody can name; ";
    }
    return found;
}

} // namespace crewtest
