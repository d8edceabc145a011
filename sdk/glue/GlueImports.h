// GlueImports.h: what the glue calls in the simulator. The simulator exports both; only the glue
// declares them, so a module never calls them itself.
#ifndef SDK_GLUE_GLUEIMPORTS_H
#define SDK_GLUE_GLUEIMPORTS_H

#include "OrbiterAPI.h"

OAPIFUNC void InitLib(HINSTANCE hModule);
OAPIFUNC int Date2Int(char *date);

#endif // !SDK_GLUE_GLUEIMPORTS_H
