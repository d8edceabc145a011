// PersonRecord.cpp: decoding the exchange record and telling whether it belongs to a new walker.
#include "PersonRecord.h"

#include <stdio.h>
#include <string.h>

namespace
{

int readInt32(const unsigned char *bytes, int offset)
{
    const unsigned char *b = bytes + offset;
    unsigned long value = (unsigned long)b[0] | ((unsigned long)b[1] << 8) | ((unsigned long)b[2] << 16) |
                          ((unsigned long)b[3] << 24);
    // Two's complement by arithmetic, so the result does not depend on how the compiler converts.
    if (value & 0x80000000UL) return (int)((long long)value - 0x100000000LL);
    return (int)value;
}

bool terminated(const unsigned char *field)
{
    return memchr(field, 0, PERSON_TEXT_SIZE) != 0;
}

} // namespace

bool takeMeshWord(const char *text, char *mesh)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    size_t n = strcspn(text, " \t\r\n");
    if (n == 0) return false;
    if (n > (size_t)(PERSON_TEXT_SIZE - 1)) n = PERSON_TEXT_SIZE - 1;
    memcpy(mesh, text, n);
    mesh[n] = 0;
    return true;
}

void setDefaultPerson(PersonData &person)
{
    memset(&person, 0, sizeof(person));
    strcpy(person.mesh, DEFAULT_PERSON_MESH);
    person.age = DEFAULT_PERSON_AGE;
    person.pulse = DEFAULT_PERSON_PULSE;
    person.handoverValue = DEFAULT_PERSON_HANDOVER;
    person.weight = DEFAULT_PERSON_WEIGHT;
    person.ejectMark = 0;
}

bool decodePersonRecord(const unsigned char *bytes, char *name, PersonData &person)
{
    const unsigned char *nameField = bytes + RECORD_NAME_OFFSET;
    const unsigned char *meshField = bytes + RECORD_MESH_OFFSET;
    // Bytes behind a text's zero are undefined; a text without one is a broken record.
    if (!terminated(nameField) || !terminated(meshField) || nameField[0] == 0) return false;

    memcpy(name, nameField, PERSON_TEXT_SIZE);
    takeMeshWord((const char *)meshField, person.mesh);
    person.age = readInt32(bytes, RECORD_AGE_OFFSET);
    person.pulse = readInt32(bytes, RECORD_PULSE_OFFSET);
    person.handoverValue = readInt32(bytes, RECORD_HANDOVER_OFFSET);
    person.weight = readInt32(bytes, RECORD_WEIGHT_OFFSET);
    person.ejectMark = readInt32(bytes, RECORD_EJECT_MARK_OFFSET) == 1 ? 1 : 0;
    return true;
}

bool recordNamesVessel(const char *recordName, const char *vesselName)
{
    if (!recordName || !vesselName || !*recordName) return false;
    for (; *recordName; ++recordName, ++vesselName) {
        char expected = *recordName == ' ' ? '_' : *recordName;
        if (*vesselName != expected) return false;
    }
    // What follows can only be the number that made the name unique.
    for (; *vesselName; ++vesselName)
        if (*vesselName < '0' || *vesselName > '9') return false;
    return true;
}

bool readPersonRecordFile(const char *file, unsigned char *bytes)
{
    FILE *f = fopen(file, "rb");
    if (!f) return false;
    size_t got = fread(bytes, 1, EXCHANGE_RECORD_SIZE, f);
    fclose(f);
    return got == (size_t)EXCHANGE_RECORD_SIZE;
}
