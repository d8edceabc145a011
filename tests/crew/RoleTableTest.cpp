// The role table from the configuration folder's file names and the built-in roles, and the EVA
// mesh each function code chooses.
#include "CrewTestSupport.h"

#include "RoleTable.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

using crewtest::CrewFixture;
using crewtest::RosterShip;

// Checks which rows buildRoleTable leaves in the global roleTable and which mesh a roster then
// picks from them. A test writes role files into its folder, builds the table, counts the filled
// rows and compares them by index, so the order of the rows is checked too. Files have to be
// written before the build, because making a ship ready leaves a built table as it is. The last
// group asks a ready ship's roster for the mesh of a function code.
class RoleTableTest : public CrewFixture
{
protected:
    // Counts up to the first row with an empty mesh, which ends the table. The bound is tested
    // before the row is read, so a completely filled table is not read past its end.
    int rows()
    {
        int n = 0;
        while (n < ROLE_TABLE_ROWS && roleTable[n].mesh[0])
            n++;
        return n;
    }
    // The checks are not fatal, so one wrong row does not hide the others. The row number is
    // printed because every caller shares these three lines.
    void expectRow(int row, const char *code, const char *roleWord, const char *mesh)
    {
        EXPECT_STREQ(code, roleTable[row].code) << "row " << row;
        EXPECT_STREQ(roleWord, roleTable[row].roleWord) << "row " << row;
        EXPECT_STREQ(mesh, roleTable[row].mesh) << "row " << row;
    }
    // The 16 built-in roles, from the given row on.
    void expectBuiltInRows(int first)
    {
        expectRow(first + 0, "Capt", "pilot", "ummu/ummup");
        expectRow(first + 1, "Ast", "astronaut", "ummu/ummu");
        expectRow(first + 2, "Sec", "security", "ummu/ummuSEC");
        expectRow(first + 3, "Vip", "vip", "ummu/ummuVIP");
        expectRow(first + 4, "Sci", "scientist", "ummu/ummuSCI");
        expectRow(first + 5, "Bio", "biologist", "ummu/ummuSCI");
        expectRow(first + 6, "Doc", "doctor", "ummu/ummuMED");
        expectRow(first + 7, "Geo", "geologist", "ummu/ummuSCI");
        expectRow(first + 8, "Exo", "exobiologist", "ummu/ummuSCI");
        expectRow(first + 9, "Clim", "climatologist", "ummu/ummuSCI");
        expectRow(first + 10, "APhy", "astrophysicist", "ummu/ummuSCI");
        expectRow(first + 11, "Chem", "chemist", "ummu/ummuSCI");
        expectRow(first + 12, "Eng", "engineer", "ummu/ummuTECH");
        expectRow(first + 13, "Min", "miner", "ummu/ummuTECH");
        expectRow(first + 14, "Tech", "technician", "ummu/ummuTECH");
        expectRow(first + 15, "Spe", "mission specialist", "ummu/ummuTECH");
    }
};

TEST_F(RoleTableTest, WithoutAFolderThePassengerAndTheBuiltInRoles)
{
    buildRoleTable();
    // The passenger row and the 16 built-in roles make 17. This is fatal because comparing rows of
    // a table of another length would only add noise.
    ASSERT_EQ(17, rows());
    expectRow(0, "", "passenger", "ummu/ummu");
    expectBuiltInRows(1);
}

TEST_F(RoleTableTest, AnEmptyFolderGivesTheSame)
{
    folder.write("Config/UMMUIdConfig/readme.txt", "not a configuration file");
    buildRoleTable();
    EXPECT_EQ(17, rows());
    expectBuiltInRows(1);
}

TEST_F(RoleTableTest, FourteenFilesReplaceTheBuiltInRoles)
{
    // For i = 3 the file is ummuR3-role3-C3.cfg, which must become code "C3", role word "role3"
    // and mesh "ummu/ummuR3".
    for (int i = 0; i < 14; i++)
        addRoleFile("ummuR" + std::to_string(i) + "-role" + std::to_string(i) + "-C" + std::to_string(i) +
                    ".cfg");
    buildRoleTable();
    // 14 files and the passenger: from this many files on, the built-in roles are left out. With
    // 13 they still follow, as the next test shows.
    ASSERT_EQ(15, rows());
    expectRow(0, "", "passenger", "ummu/ummu");
    for (int row = 1; row < 15; row++) {
        // Folder order is the platform's: find each file's row by its code.
        bool found = false;
        for (int i = 0; i < 14; i++)
            if ("C" + std::to_string(i) == roleTable[row].code) {
                EXPECT_EQ("role" + std::to_string(i), std::string(roleTable[row].roleWord));
                EXPECT_EQ("ummu/ummuR" + std::to_string(i), std::string(roleTable[row].mesh));
                found = true;
            }
        EXPECT_TRUE(found) << roleTable[row].code;
    }
}

TEST_F(RoleTableTest, ThirteenFilesComeBeforeTheBuiltInRoles)
{
    for (int i = 0; i < 13; i++)
        addRoleFile("m" + std::to_string(i) + "-r-X" + std::to_string(i) + ".cfg");
    buildRoleTable();
    // 1 passenger, 13 files and 16 built-in roles. The built-in ones therefore start at row 14.
    EXPECT_EQ(30, rows());
    expectBuiltInRows(14);
}

TEST_F(RoleTableTest, AFilesCodeTakesPrecedence)
{
    addRoleFile("ummuPILOT-pilot-Capt.cfg");
    buildRoleTable();
    ASSERT_EQ(18, rows());
    // The file's row does not replace the built-in "Capt", which moves to row 2. Both carry the
    // same code, so the lookup below depends on the file's row coming first.
    expectRow(1, "Capt", "pilot", "ummu/ummuPILOT");
    expectBuiltInRows(2);

    RosterShip &ship = newShip("Ship");
    makeReady(ship, 2); // the table is built already and stays as it is
    EXPECT_STREQ("ummu/ummuPILOT", ship.roster.chooseEvaMesh("Capt"));
}

// One file name and the row it should give. The last three fields are read only when accepted is
// true.
struct FileNameCase {
    const char *fileName;
    bool accepted;
    const char *code, *roleWord, *mesh;
};

// GoogleTest finds this by the argument's type and prints the file name in place of the raw bytes
// of the struct.
void PrintTo(const FileNameCase &c, std::ostream *os)
{
    *os << c.fileName;
}

class RoleFileNames : public RoleTableTest, public ::testing::WithParamInterface<FileNameCase>
{
};

TEST_P(RoleFileNames, AcceptedOrSkipped)
{
    const FileNameCase &c = GetParam();
    addRoleFile(c.fileName);
    buildRoleTable();
    if (c.accepted) {
        ASSERT_EQ(18, rows());
        expectRow(1, c.code, c.roleWord, c.mesh);
    } else {
        ASSERT_EQ(17, rows());
        // A skipped file leaves no gap: the first built-in role stands directly after the
        // passenger.
        expectRow(1, "Capt", "pilot", "ummu/ummup");
    }
}

// The limits in pairs: a stem of 18 characters passes and one of 19 is refused, a code needs 2 to
// 4 characters. An overlong role word is cut instead of refused, so 26 letters leave the first 24.
INSTANTIATE_TEST_SUITE_P(
    Table, RoleFileNames,
    ::testing::Values(
        FileNameCase{"ummuPILOT-pilot-Capt.cfg", true, "Capt", "pilot", "ummu/ummuPILOT"},
        FileNameCase{"abcdefghijklmnopqr-x-Doc.cfg", true, "Doc", "x", "ummu/abcdefghijklmnopqr"}, // 18
        FileNameCase{"s-abcdefghijklmnopqrstuvwxyz-Ab.cfg", true, "Ab", "abcdefghijklmnopqrstuvwx", "ummu/s"},
        FileNameCase{"s-r-Abcd.cfg", true, "Abcd", "r", "ummu/s"},
        FileNameCase{"S-R-AB.CFG", true, "AB", "R", "ummu/S"},            // the pattern ignores case
        FileNameCase{"a-b-C.cfg", false, "", "", ""},                     // a code of one character
        FileNameCase{"a-b-Abcde.cfg", false, "", "", ""},                 // five
        FileNameCase{"abcdefghijklmnopqrs-x-Doc.cfg", false, "", "", ""}, // a stem of 19
        FileNameCase{"nodash.cfg", false, "", "", ""}, FileNameCase{"one-dash.cfg", false, "", "", ""},
        FileNameCase{"-pilot-Capt.cfg", false, "", "", ""}, // no stem, no mesh
        FileNameCase{"ummuX-pilot-Capt.txt", false, "", "", ""}),
    [](const testing::TestParamInfo<FileNameCase> &info) {
        return testsupport::caseName(info.param.fileName);
    });

TEST_F(RoleTableTest, ScanningStopsBeforeTheTableEnds)
{
    // The codes run from N0 to N259, at most four characters, so no file is skipped for its name.
    for (int i = 0; i < 260; i++)
        addRoleFile("m-r-N" + std::to_string(i) + ".cfg");
    buildRoleTable();
    // The passenger and 252 of the 260 files. The rows after them must keep an empty mesh, or a
    // loop that looks for the end, like rows(), would not find it there.
    EXPECT_EQ(253, rows());
    EXPECT_STREQ("", roleTable[253].mesh);
    EXPECT_STREQ("", roleTable[254].mesh);
}

class EvaMeshTest : public RoleTableTest
{
protected:
    void SetUp() override
    {
        // The override hides the base fixture's SetUp, so it has to be called here, before a ship
        // is made.
        RoleTableTest::SetUp();
        ship = &newShip("Ship");
        makeReady(*ship, 2);
    }
    RosterShip *ship = nullptr;
};

TEST_F(EvaMeshTest, ByFunctionCode)
{
    // "capt" shows that case is ignored. "Crew" and "Pax" stand in no row and fall back to the
    // plain mesh, as do an empty code and a null one.
    const struct {
        const char *code;
        const char *mesh;
    } cases[] = {{"Capt", "ummu/ummup"},    {"capt", "ummu/ummup"},   {"Doc", "ummu/ummuMED"},
                 {"Tech", "ummu/ummuTECH"}, {"Crew", "ummu/ummu"},    {"Pax", "ummu/ummu"},
                 {"", "ummu/ummu"},         {"Spe", "ummu/ummuTECH"}, {"Sec", "ummu/ummuSEC"}};
    for (const auto &c : cases)
        EXPECT_STREQ(c.mesh, ship->roster.chooseEvaMesh(c.code)) << c.code;
    EXPECT_STREQ("ummu/ummu", ship->roster.chooseEvaMesh(0));
}

TEST_F(EvaMeshTest, AVesselMeshOverridesEveryRole)
{
    ASSERT_EQ(1, ship->roster.setEvaMesh("mmu"));
    EXPECT_STREQ("mmu", ship->roster.chooseEvaMesh("Capt"));
    EXPECT_STREQ("mmu", ship->roster.chooseEvaMesh(""));
    ASSERT_EQ(1, ship->roster.setEvaMesh("ummu\\ummu")); // the initial setting, in other case
    // Setting the initial mesh again, here written with a backslash, ends the override, and the
    // role decides once more.
    EXPECT_STREQ("ummu/ummup", ship->roster.chooseEvaMesh("Capt"));
}

} // namespace
