// GlueImports.h of the lister's test folders, which the lister reads beside their Orbitersdk.h: the
// glue of these folders imports nothing.
#ifndef TESTS_SDK_EXPORTS_GLUEIMPORTS_H
#define TESTS_SDK_EXPORTS_GLUEIMPORTS_H
#endif
