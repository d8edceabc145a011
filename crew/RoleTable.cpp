// The role table: built once from the crew configuration folder's file names and the built-in
// roles, then read to choose the mesh of each person who goes on EVA.
#include "RoleTable.h"
#include "CaseInsensitive.h"
#include "CrewAddon.h"
#include "CrewRoster.h"
#include "CrewText.h"

#include <windows.h>

#include <string.h>

RoleEntry roleTable[ROLE_TABLE_ROWS];
bool roleTableBuilt = false;

namespace
{

struct RoleRow {
    const char *code;
    const char *roleWord;
    const char *mesh;
};

constexpr RoleRow PASSENGER_ROLE = {"", "passenger", "ummu/ummu"};

// Appended when the configuration folder gives few roles of its own.
constexpr RoleRow BUILT_IN_ROLES[] = {
    {"Capt", "pilot", "ummu/ummup"},
    {"Ast", "astronaut", "ummu/ummu"},
    {"Sec", "security", "ummu/ummuSEC"},
    {"Vip", "vip", "ummu/ummuVIP"},
    {"Sci", "scientist", "ummu/ummuSCI"},
    {"Bio", "biologist", "ummu/ummuSCI"},
    {"Doc", "doctor", "ummu/ummuMED"},
    {"Geo", "geologist", "ummu/ummuSCI"},
    {"Exo", "exobiologist", "ummu/ummuSCI"},
    {"Clim", "climatologist", "ummu/ummuSCI"},
    {"APhy", "astrophysicist", "ummu/ummuSCI"},
    {"Chem", "chemist", "ummu/ummuSCI"},
    {"Eng", "engineer", "ummu/ummuTECH"},
    {"Min", "miner", "ummu/ummuTECH"},
    {"Tech", "technician", "ummu/ummuTECH"},
    {"Spe", "mission specialist", "ummu/ummuTECH"},
};

// Scanning stops here: the last rows stay empty and end the table.
const int ROLE_SCAN_LIMIT = 253;
// With this many rows or fewer after the scan, the built-in roles are added.
const int ROLE_FEW_ROWS = 14;
const int ROLE_STEM_MAX = 18;
const int ROLE_CODE_MIN = 2;
constexpr const char ROLE_MESH_FOLDER[] = "ummu/";

void setRow(RoleEntry &row, const char *code, const char *roleWord, const char *mesh)
{
    copyCut(row.code, sizeof(row.code), code, ROLE_CODE_MAX);
    copyCut(row.roleWord, sizeof(row.roleWord), roleWord, ROLE_WORD_MAX);
    copyCut(row.mesh, sizeof(row.mesh), mesh, ROLE_MESH_MAX);
}

// stem-roleword-code.cfg: the mesh is "ummu/" and the stem. False for a name that does not fit.
bool roleFromFileName(const char *fileName, RoleEntry &row)
{
    const char *firstDash = strchr(fileName, '-');
    if (!firstDash) return false;
    const size_t stemLength = (size_t)(firstDash - fileName);
    // An empty stem would name no mesh at all.
    if (stemLength == 0 || stemLength > (size_t)ROLE_STEM_MAX) return false;

    const char *roleStart = firstDash + 1;
    const char *secondDash = strchr(roleStart, '-');
    if (!secondDash) return false;

    const char *codeStart = secondDash + 1;
    const char *dot = strchr(codeStart, '.');
    const size_t codeLength = dot ? (size_t)(dot - codeStart) : strlen(codeStart);
    if (codeLength < (size_t)ROLE_CODE_MIN || codeLength > (size_t)ROLE_CODE_MAX) return false;

    char mesh[ROLE_MESH_MAX + 1];
    memcpy(mesh, ROLE_MESH_FOLDER, sizeof(ROLE_MESH_FOLDER) - 1);
    memcpy(mesh + sizeof(ROLE_MESH_FOLDER) - 1, fileName, stemLength);
    mesh[sizeof(ROLE_MESH_FOLDER) - 1 + stemLength] = '\0';

    const size_t roleLength = (size_t)(secondDash - roleStart);
    copyCut(row.roleWord, sizeof(row.roleWord), roleStart,
            roleLength < (size_t)ROLE_WORD_MAX ? roleLength : (size_t)ROLE_WORD_MAX);
    copyCut(row.code, sizeof(row.code), codeStart, codeLength);
    copyCut(row.mesh, sizeof(row.mesh), mesh, ROLE_MESH_MAX);
    return true;
}

} // namespace

void buildRoleTable()
{
    memset(roleTable, 0, sizeof(roleTable));
    setRow(roleTable[0], PASSENGER_ROLE.code, PASSENGER_ROLE.roleWord, PASSENGER_ROLE.mesh);
    int rows = 1;

    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(CREW_ROLE_CONFIG_PATTERN, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (rows >= ROLE_SCAN_LIMIT) break;
            found.cFileName[sizeof(found.cFileName) - 1] = '\0';
            if (roleFromFileName(found.cFileName, roleTable[rows])) rows++;
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }

    if (rows <= ROLE_FEW_ROWS)
        for (const RoleRow &role : BUILT_IN_ROLES)
            setRow(roleTable[rows++], role.code, role.roleWord, role.mesh);
    roleTableBuilt = true;
}

const char *CrewRoster::chooseEvaMesh(const char *functionCode) const
{
    // A mesh set by the vessel (key C) overrides the roles for everybody.
    if (!equalsIgnoringCase(evaMesh, CREW_EVA_MESH_BY_ROLE)) return evaMesh;
    return roleMesh(functionCode);
}

const char *roleMesh(const char *functionCode)
{
    if (!functionCode || !functionCode[0]) return DEFAULT_EVA_MESH;
    for (int row = 0; row < ROLE_TABLE_ROWS && roleTable[row].mesh[0]; row++)
        if (equalsIgnoringCase(roleTable[row].code, functionCode)) return roleTable[row].mesh;
    return DEFAULT_EVA_MESH;
}
