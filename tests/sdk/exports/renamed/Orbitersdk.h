// Orbitersdk.h of a test folder: functions whose names macros rename, as <windows.h> renames its A and
// W functions (VESSEL::GetClassName among the SDK's). Each is listed, under the name it ends with.
#ifndef TESTS_SDK_EXPORTS_RENAMED_H
#define TESTS_SDK_EXPORTS_RENAMED_H

#define OAPIFUNC __declspec(dllimport)
#define GetThing GetThingA
#define PutThing PutThingA
#define Left LeftA
#define Right RightA
#define GetName GetNameA

OAPIFUNC int GetThing(int index);
OAPIFUNC void PutThing(int index, int value);
// Two on one line: the dump writes no line for the second.
// clang-format off
OAPIFUNC int Left(); OAPIFUNC int Right();
// clang-format on

class THING
{
public:
    OAPIFUNC THING(int kind);
    OAPIFUNC const char *GetName() const;
    int kind;
};

#endif // !TESTS_SDK_EXPORTS_RENAMED_H
