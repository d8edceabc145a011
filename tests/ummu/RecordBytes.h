// RecordBytes.h: exchange records as a crew client writes them, built byte by byte for the tests.
#ifndef TESTS_UMMU_RECORDBYTES_H
#define TESTS_UMMU_RECORDBYTES_H

#include <cstdint>
#include <string>

struct RecordFields {
    std::string name = "UMmu_Capt-Ilka Dorn";
    std::string mesh = "ummu/ummup";
    int32_t age = 35;
    int32_t pulse = 70;
    int32_t handoverValue = 100;
    int32_t weight = 74;
    int32_t reserved = 0;
    int32_t ejectMark = 0;
};

// The 104 bytes: texts zero-padded to 40 bytes (cut to 39), integers little-endian.
std::string encodeRecord(const RecordFields &fields);

#endif // TESTS_UMMU_RECORDBYTES_H
