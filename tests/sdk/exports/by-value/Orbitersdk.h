// Orbitersdk.h of a test folder: classes, structs and unions passed and returned by value under names
// that do not say so, beside what may pass (references, pointers, enums).
#ifndef TESTS_SDK_EXPORTS_BY_VALUE_H
#define TESTS_SDK_EXPORTS_BY_VALUE_H

#define OAPIFUNC __declspec(dllimport)

struct SPOT {
    double x, y;
};
typedef SPOT PLACE; // a struct under another name
typedef struct {    // one that has no name but its typedef's
    int n;
} TALLY;
typedef const SPOT FIXED; // and a const one
union EITHER {
    int i;
    float f;
};
enum SIDE { LEFT, RIGHT };
typedef SPOT *PLACEPTR;

OAPIFUNC void Visit(PLACE p);
OAPIFUNC TALLY Count();
OAPIFUNC void Pick(EITHER e);
OAPIFUNC void Hold(FIXED spot);
OAPIFUNC void Mark(const SPOT &s, SPOT *p, PLACEPTR q, SIDE side, void (*call)(SPOT));

class THING
{
public:
    OAPIFUNC SPOT Where() const;
    OAPIFUNC void Turn(SIDE side);
    OAPIFUNC const SPOT &Home() const;
};

#endif // !TESTS_SDK_EXPORTS_BY_VALUE_H
