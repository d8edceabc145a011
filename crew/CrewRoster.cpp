// The people aboard: adding and removing them with their weight, and the queries by slot and name.
#include "CrewRoster.h"
#include "CaseInsensitive.h"
#include "CrewText.h"

#include <string.h>

namespace
{

int limited(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

// Stored names hold only ASCII letters, digits and blanks; the length stays.
void cleanName(char *name)
{
    for (; *name; ++name)
        if (!isAsciiAlnum(*name)) *name = ' ';
}

} // namespace

void CrewRoster::changeEmptyMass(double change) const
{
    if (updateEmptyMass != 1 || !vesselHandle) return;
    // The base mass is never stored: it is what remains once the crew's weight is taken off.
    const double baseMass = oapiGetEmptyMass(vesselHandle) - totalWeight;
    oapiSetEmptyMass(vesselHandle, baseMass + (totalWeight + change));
}

int CrewRoster::addMember(const char *name, int age, int pulse, int weight, const char *functionCode)
{
    if (!isReady() || count >= maxSeats || !name || count > CREW_MAX_ABOARD - 1 || !vesselHandle) return 0;

    CrewMember added;
    memset(&added, 0, sizeof(added));
    copyCut(added.name, sizeof(added.name), name, CREW_NAME_MAX);
    cleanName(added.name);
    // A nameless person could be saved but never read back, nor told from the label of a walker.
    if (!holdsLetterOrDigit(added.name)) return 0;
    copyFunctionCode(added.functionCode, sizeof(added.functionCode), functionCode, (size_t)-1,
                     CREW_FUNCTION_MAX);
    added.age = limited(age, CREW_AGE_MIN, CREW_AGE_MAX);
    // The scenario reader takes pulses from 1 up; a pulse of 0 is stored as 1 so the person comes back.
    added.pulse = limited(pulse, CREW_PULSE_MIN, CREW_PULSE_MAX);
    added.weight = limited(weight, CREW_WEIGHT_MIN, CREW_WEIGHT_MAX);

    members[count] = added;
    changeEmptyMass(added.weight);
    count += 1;
    totalWeight += added.weight;
    publishSeats(maxSeats - count, true);
    return 1;
}

int CrewRoster::removeMember(const char *name)
{
    if (!name || !isReady() || boundedLength(name, CREW_LOOKUP_NAME_MAX) > (size_t)CREW_LOOKUP_NAME_MAX ||
        count == 0)
        return 0;
    int slot = 0;
    while (slot < count && !equalsIgnoringCase(members[slot].name, name))
        slot++;
    if (slot == count) return 0;

    removeSlot(slot);
    return 1;
}

void CrewRoster::removeSlot(int slot)
{
    if (slot < 0 || slot >= count) return;
    const double weight = members[slot].weight;
    changeEmptyMass(-weight);
    totalWeight -= weight;

    // The last person fills the gap; everybody else keeps their slot.
    const int last = count - 1;
    if (slot != last && count > 1) {
        memcpy(members[slot].name, members[last].name, sizeof(members[slot].name));
        memcpy(members[slot].functionCode, members[last].functionCode, sizeof(members[slot].functionCode));
        members[slot].age = members[last].age;
        members[slot].pulse = members[last].pulse;
        members[slot].weight = members[last].weight;
    }
    count -= 1;
    publishSeats(maxSeats - count, true);
}

int CrewRoster::memberCount() const
{
    return isReady() ? count : 0;
}

const char *CrewRoster::memberName(int slot) const
{
    if (!isReady() || slot < 0 || slot >= count) return emptyText;
    return members[slot].name;
}

int CrewRoster::memberAge(int slot) const
{
    if (!isReady() || slot < 0 || slot >= count) return -1;
    return members[slot].age;
}

const char *CrewRoster::memberFunction(int slot) const
{
    if (!isReady() || slot < 0 || slot >= count) return emptyText;
    return members[slot].functionCode;
}

int CrewRoster::ageByName(const char *name) const
{
    if (!name || !isReady() || boundedLength(name, CREW_LOOKUP_NAME_MAX) > (size_t)CREW_LOOKUP_NAME_MAX ||
        count == 0)
        return -1;
    for (int slot = 0; slot < count; slot++)
        if (equalsIgnoringCase(members[slot].name, name)) return members[slot].age;
    return -1;
}

const char *CrewRoster::functionByName(const char *name) const
{
    if (!name || !isReady()) return 0;
    if (boundedLength(name, CREW_LOOKUP_NAME_MAX) > (size_t)CREW_LOOKUP_NAME_MAX || count == 0)
        return emptyText;
    for (int slot = 0; slot < count; slot++)
        if (equalsIgnoringCase(members[slot].name, name)) return members[slot].functionCode;
    return emptyText;
}
