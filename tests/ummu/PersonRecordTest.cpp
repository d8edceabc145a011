// PersonRecordTest.cpp: decoding the exchange record, and telling a new walker's record from a stale one.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "PersonRecord.h"
#include "RecordBytes.h"
#include "CaseName.h"

namespace
{

// The decoding tests turn a RecordFields into bytes with encodeRecord, damage those bytes where
// the case needs it, and pass them through decode, which returns the reader's verdict and both of
// its outputs in one Decoded. The outputs hold known values before the reader runs, so a test can
// tell what was written from what was left alone. The parameterised suite at the end needs no
// bytes: it gives recordNamesVessel pairs of names directly.
struct Decoded {
    bool ok;
    char name[PERSON_TEXT_SIZE];
    PersonData person;
};

Decoded decode(const std::string &bytes)
{
    Decoded d;
    // The fill holds no zero, so after a refused record the name must not be read as a string;
    // only single characters can be compared.
    std::memset(d.name, '#', sizeof d.name);
    setDefaultPerson(d.person);
    // The reader is given no length, so bytes must hold a whole record even when its contents are
    // broken.
    d.ok = decodePersonRecord(reinterpret_cast<const unsigned char *>(bytes.data()), d.name, d.person);
    return d;
}

TEST(PersonRecord, FieldsComeFromTheirOffsets)
{
    RecordFields f;
    f.age = 52;
    f.pulse = 88;
    f.handoverValue = 3999;
    f.weight = 91;
    f.ejectMark = 1;
    Decoded d = decode(encodeRecord(f));
    ASSERT_TRUE(d.ok);
    EXPECT_STREQ(d.name, "UMmu_Capt-Ilka Dorn");
    EXPECT_STREQ(d.person.mesh, "ummu/ummup");
    EXPECT_EQ(d.person.age, 52);
    EXPECT_EQ(d.person.pulse, 88);
    EXPECT_EQ(d.person.handoverValue, 3999);
    EXPECT_EQ(d.person.weight, 91);
    EXPECT_EQ(d.person.ejectMark, 1);
}

TEST(PersonRecord, IntegersAreLittleEndianAndSigned)
{
    RecordFields f;
    // Four different bytes make the order visible: read the other way round they would give
    // 0x04030201.
    f.age = 0x01020304;
    f.weight = -2;
    Decoded d = decode(encodeRecord(f));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.person.age, 0x01020304);
    EXPECT_EQ(d.person.weight, -2);
}

TEST(PersonRecord, BytesBehindTheZeroOfATextAreIgnored)
{
    std::string bytes = encodeRecord(RecordFields());
    std::memset(&bytes[30], 'x', 10); // behind the name's zero, up to the mesh field
    // The mesh text is 10 characters long and ends with the zero at byte 50, so this fills the
    // rest of its field up to the age at byte 80.
    std::memset(&bytes[60], 'y', 20);
    Decoded d = decode(bytes);
    ASSERT_TRUE(d.ok);
    EXPECT_STREQ(d.name, "UMmu_Capt-Ilka Dorn");
    EXPECT_STREQ(d.person.mesh, "ummu/ummup");
}

TEST(PersonRecord, AnEmptyMeshKeepsTheDefaultMesh)
{
    RecordFields f;
    f.mesh = "";
    Decoded d = decode(encodeRecord(f));
    ASSERT_TRUE(d.ok);
    EXPECT_STREQ(d.person.mesh, "ummu/ummu");
}

// The walker saves its mesh as a MESH line, which holds one word: a record's mesh is taken as that
// word, so that the walker saved and loaded again shows the same mesh.
TEST(PersonRecord, TheMeshIsTakenAsTheWordAMeshLineHolds)
{
    // Blanks, tabs and carriage returns end the word or are skipped before it. A field of blanks
    // alone holds no word, so the default mesh stays, as with an empty field.
    const struct {
        const char *field, *mesh;
    } cases[] = {{" ummu/ummuMED", "ummu/ummuMED"},
                 {"ummu/ummuSCI extra", "ummu/ummuSCI"},
                 {"\tummu/ummup\r", "ummu/ummup"},
                 {"   ", "ummu/ummu"}};
    for (const auto &c : cases) {
        RecordFields f;
        f.mesh = c.field;
        Decoded d = decode(encodeRecord(f));
        ASSERT_TRUE(d.ok) << c.field;
        EXPECT_STREQ(c.mesh, d.person.mesh) << "field \"" << c.field << "\"";
    }
}

TEST(PersonRecord, AnyEjectMarkOtherThanOneIsAnEva)
{
    // 2 and -1 would pass a plain test for non-zero; each must still come out as 0.
    for (int32_t mark : {0, 2, -1, 256}) {
        RecordFields f;
        f.ejectMark = mark;
        Decoded d = decode(encodeRecord(f));
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.person.ejectMark, 0) << "eject mark " << mark;
    }
}

// A broken record must neither be taken nor leave a half-taken person behind.
TEST(PersonRecord, BrokenRecordsAreRefusedAndChangeNothing)
{
    std::string noNameZero = encodeRecord(RecordFields());
    // All 40 bytes are filled, so no zero ends the text inside its own field. The third record
    // below is different: its name is terminated but empty.
    std::memset(&noNameZero[0], 'n', 40);
    std::string noMeshZero = encodeRecord(RecordFields());
    std::memset(&noMeshZero[40], 'm', 40);
    RecordFields unnamed;
    unnamed.name = "";
    for (const std::string &bytes : {noNameZero, noMeshZero, encodeRecord(unnamed)}) {
        Decoded d = decode(bytes);
        EXPECT_FALSE(d.ok);
        EXPECT_EQ(d.name[0], '#');
        EXPECT_STREQ(d.person.mesh, "ummu/ummu");
        // These are the defaults set before decoding. The records hold 35, 70 and 74, so a person
        // taken over in part would show here.
        EXPECT_EQ(d.person.age, 41);
        EXPECT_EQ(d.person.pulse, 60);
        EXPECT_EQ(d.person.weight, 60);
    }
}

struct NameCase {
    const char *record;
    const char *vessel;
    bool belongs;
};

// GoogleTest finds this by argument-dependent lookup and prints the names instead of the raw bytes
// of the struct.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << "record " << c.record << " for vessel " << c.vessel;
}

class RecordNamesVessel : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(RecordNamesVessel, BlanksAsUnderscoresAndAnAddedNumberOnly)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(recordNamesVessel(c.record, c.vessel), c.belongs) << c.record << " / " << c.vessel;
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecordNamesVessel,
    ::testing::Values(NameCase{"UMmu_Capt-Ilka Dorn", "UMmu_Capt-Ilka_Dorn", true},
                      NameCase{"UMmu_Capt-Ilka Dorn", "UMmu_Capt-Ilka_Dorn1", true},
                      NameCase{"UMmu_Capt-Ilka Dorn", "UMmu_Capt-Ilka_Dorn399", true},
                      NameCase{"UMmu_Bob", "UMmu_Bob", true},
                      NameCase{"UMmu_Bob", "UMmu_Bobby", false}, // another person
                      NameCase{"UMmu_Bob", "UMmu_Bo", false},    // cut short
                      NameCase{"UMmu_Bob", "UMmu_bob", false},   // the client keeps the case
                      NameCase{"UMmu_Bob", "UMmu_Bob1x", false}, // not a number behind it
                      NameCase{"UMmu_Capt-Ilka Dorn", "UMmu_Capt-Ilka Dorn", false}, // blank kept
                      NameCase{"", "UMmu_Bob", false}),
    [](const testing::TestParamInfo<NameCase> &info) {
        return testsupport::exactCaseName(info.param.record) + "_for_" +
               testsupport::exactCaseName(info.param.vessel);
    });

} // namespace
