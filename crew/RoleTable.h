// The module-wide role table: which mesh a person on EVA wears, by their function code.
#pragma once

const int ROLE_TABLE_ROWS = 255;
const int ROLE_CODE_MAX = 4;
const int ROLE_WORD_MAX = 24;
const int ROLE_MESH_MAX = 24;

// The mesh the crew add-on shows for people of no particular function.
constexpr const char DEFAULT_EVA_MESH[] = "ummu/ummu";

struct RoleEntry {
    char code[ROLE_CODE_MAX + 1];
    char roleWord[ROLE_WORD_MAX + 1];
    char mesh[ROLE_MESH_MAX + 1]; // empty: the end of the table
};

extern RoleEntry roleTable[ROLE_TABLE_ROWS];
// Set by the first buildRoleTable; the table is then shared by every vessel of the module.
extern bool roleTableBuilt;

// Fills the table from the names in the crew configuration folder, then the built-in rows when the
// folder gave few. Clears whatever the table held before.
void buildRoleTable();

// The mesh of the first row whose code is functionCode (case ignored); the default mesh for an
// empty code or one found in no row.
const char *roleMesh(const char *functionCode);
