// PersonRecord.h: the person a walker carries, and the 104-byte exchange record it is built from.
#pragma once

// Name and mesh fields of the record: 40 bytes, text ended by a zero byte.
constexpr int PERSON_TEXT_SIZE = 40;
constexpr int EXCHANGE_RECORD_SIZE = 104;

// Field offsets of the record; integers are 32-bit little-endian.
constexpr int RECORD_NAME_OFFSET = 0;
constexpr int RECORD_MESH_OFFSET = 40;
constexpr int RECORD_AGE_OFFSET = 80;
constexpr int RECORD_PULSE_OFFSET = 84;
constexpr int RECORD_HANDOVER_OFFSET = 88;
constexpr int RECORD_WEIGHT_OFFSET = 92;
constexpr int RECORD_EJECT_MARK_OFFSET = 100;

// Written by the ship's crew client just before it creates a walker.
constexpr char PERSON_RECORD_FILE[] = "config\\UMmutmp.cfg";

// A person without a record: the crew client's own fall-backs for data out of range.
constexpr int DEFAULT_PERSON_AGE = 41;    // [years]
constexpr int DEFAULT_PERSON_PULSE = 60;  // [beats per minute]
constexpr int DEFAULT_PERSON_WEIGHT = 60; // [kg]
constexpr int DEFAULT_PERSON_HANDOVER = 100;
constexpr char DEFAULT_PERSON_MESH[] = "ummu/ummu";

struct PersonData {
    char mesh[PERSON_TEXT_SIZE];
    int age;
    int pulse;
    int handoverValue;
    int weight;    // [kg]
    int ejectMark; // 1: thrown out of the ship rather than stepped out
};

void setDefaultPerson(PersonData &person);
// A mesh name is one word, as the walker's MESH line holds it: the first word of text (blanks
// before it skipped), cut to the field, into mesh. False, and mesh unchanged, without a word.
bool takeMeshWord(const char *text, char *mesh);

// Takes the record's fields into name (PERSON_TEXT_SIZE bytes) and person. False, and nothing
// changed, when the bytes are no record: a name or mesh without its terminating zero, or no name.
// The mesh is the field's first word; without one the default mesh stays.
bool decodePersonRecord(const unsigned char *bytes, char *name, PersonData &person);

// True when the record was written for this vessel: the crew client names the vessel after the
// record, blanks turned into "_" and perhaps a number added to make the name unique.
bool recordNamesVessel(const char *recordName, const char *vesselName);

// Reads the whole record from the file; false when it is missing or shorter than a record.
bool readPersonRecordFile(const char *file, unsigned char *bytes);
