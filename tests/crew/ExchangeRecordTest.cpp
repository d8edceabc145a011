// The exchange record's bytes: every field at its offset, little-endian, texts cut with their zero
// byte; and the files: a short or missing file is no record.
#include "DepartureTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using crewtest::int32At;
using crewtest::textAt;

CrewExchangeRecord sampleRecord()
{
    CrewExchangeRecord r;
    memset(&r, 0x5A, sizeof(r)); // no zero bytes anywhere: what is not written must not show
    strcpy(r.name, "UMmu_Capt-Ilka Dorn");
    strcpy(r.mesh, "ummu/ummup");
    r.age = 0x01020304;
    r.pulse = -2;
    r.handoverValue = 100;
    r.weight = 74;
    r.reserved = 0;
    r.ejectMark = 1;
    return r;
}

TEST(ExchangeRecordBytes, EveryFieldAtItsOffsetLittleEndian)
{
    unsigned char bytes[EXCHANGE_RECORD_SIZE];
    memset(bytes, 0xEE, sizeof(bytes));
    encodeExchangeRecord(sampleRecord(), bytes);
    const std::vector<unsigned char> b(bytes, bytes + sizeof(bytes));

    EXPECT_EQ("UMmu_Capt-Ilka Dorn", textAt(b, 0));
    EXPECT_EQ("ummu/ummup", textAt(b, 40));
    // Behind a text's zero byte the field is zero: nothing of an earlier content travels.
    for (int i = 19; i < 40; i++)
        EXPECT_EQ(0, b[i]) << i;
    for (int i = 50; i < 80; i++)
        EXPECT_EQ(0, b[i]) << i;
    EXPECT_EQ(0x04, b[80]);
    EXPECT_EQ(0x03, b[81]);
    EXPECT_EQ(0x02, b[82]);
    EXPECT_EQ(0x01, b[83]);
    EXPECT_EQ(-2, int32At(b, 84));
    EXPECT_EQ(0xFF, b[87]);
    EXPECT_EQ(100, int32At(b, 88));
    EXPECT_EQ(74, int32At(b, 92));
    EXPECT_EQ(0, int32At(b, 96));
    EXPECT_EQ(1, int32At(b, 100));
}

TEST(ExchangeRecordBytes, TextsAreCutToThirtyEightCharactersAndAZero)
{
    CrewExchangeRecord r = sampleRecord();
    memset(r.name, 'N', sizeof(r.name)); // no zero byte at all
    memset(r.mesh, 0, sizeof(r.mesh));
    memset(r.mesh, 'M', 39);
    unsigned char bytes[EXCHANGE_RECORD_SIZE];
    encodeExchangeRecord(r, bytes);
    const std::vector<unsigned char> b(bytes, bytes + sizeof(bytes));
    EXPECT_EQ(std::string(38, 'N'), textAt(b, 0));
    EXPECT_EQ(0, b[38]);
    EXPECT_EQ(std::string(38, 'M'), textAt(b, 40));
    EXPECT_EQ(0, b[78]);
}

TEST(ExchangeRecordBytes, DecodingGivesBackWhatWasEncoded)
{
    unsigned char bytes[EXCHANGE_RECORD_SIZE];
    encodeExchangeRecord(sampleRecord(), bytes);
    CrewExchangeRecord back;
    memset(&back, 0x33, sizeof(back));
    decodeExchangeRecord(bytes, back);
    EXPECT_STREQ("UMmu_Capt-Ilka Dorn", back.name);
    EXPECT_STREQ("ummu/ummup", back.mesh);
    EXPECT_EQ(0x01020304, back.age);
    EXPECT_EQ(-2, back.pulse);
    EXPECT_EQ(100, back.handoverValue);
    EXPECT_EQ(74, back.weight);
    EXPECT_EQ(0, back.reserved);
    EXPECT_EQ(1, back.ejectMark);

    // A name field without a zero byte ends at the field's end.
    memset(bytes, 'x', EXCHANGE_TEXT_SIZE);
    decodeExchangeRecord(bytes, back);
    EXPECT_EQ(std::string(39, 'x'), std::string(back.name));
}

class ExchangeFiles : public crewtest::DepartureFixture
{
};

TEST_F(ExchangeFiles, WriteThenReadGivesTheSameRecord)
{
    exchangeRecord = sampleRecord();
    ASSERT_TRUE(writeExchangeFile(CREW_EXCHANGE_FILE));
    EXPECT_EQ((size_t)EXCHANGE_RECORD_SIZE, fileBytes(crewtest::EXCHANGE_PATH).size());

    memset(&exchangeRecord, 0, sizeof(exchangeRecord));
    ASSERT_TRUE(readExchangeFile(CREW_EXCHANGE_FILE));
    EXPECT_STREQ("UMmu_Capt-Ilka Dorn", exchangeRecord.name);
    EXPECT_EQ(74, exchangeRecord.weight);
}

TEST_F(ExchangeFiles, AMissingOrShortFileIsNoRecordAndChangesNothing)
{
    exchangeRecord = sampleRecord();
    folder.remove(crewtest::TRANSFER_PATH);
    EXPECT_FALSE(readExchangeFile(CREW_TRANSFER_FILE));
    folder.write(crewtest::TRANSFER_PATH, std::string(103, '\0'));
    EXPECT_FALSE(readExchangeFile(CREW_TRANSFER_FILE));
    EXPECT_STREQ("UMmu_Capt-Ilka Dorn", exchangeRecord.name);
    EXPECT_EQ(0x01020304, exchangeRecord.age);
}

TEST_F(ExchangeFiles, AFileThatCannotBeWrittenIsReported)
{
    // A folder in the file's place: nobody, not even an administrator, can write it as a file.
    folder.write("Config/UMmutmp.cfg/keep", "");
    EXPECT_FALSE(writeExchangeFile(CREW_EXCHANGE_FILE));
}

} // namespace
