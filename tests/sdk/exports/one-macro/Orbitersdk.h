// Orbitersdk.h of a test folder: one use of a macro declares two functions, so both stand where the
// macro is used, and nothing there tells them apart between the two compilers' dumps.
#ifndef TESTS_SDK_EXPORTS_ONE_MACRO_H
#define TESTS_SDK_EXPORTS_ONE_MACRO_H

#define OAPIFUNC __declspec(dllimport)
#define DECLARE_COUNTERS(name)                                                                               \
    OAPIFUNC int name##Count();                                                                              \
    OAPIFUNC int name##Total();

DECLARE_COUNTERS(Dock)
OAPIFUNC int Unrelated();

#endif // !TESTS_SDK_EXPORTS_ONE_MACRO_H
