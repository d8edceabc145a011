// Walker.cpp: the walker's set-up: person from the record, mesh, and the points for a parent.
#include "Walker.h"

#include <string.h>

namespace
{

const double WALKER_SIZE = 1.0; // [m]
const double SUIT_MASS = 60.0;  // [kg] suit and life support, besides the person's weight
const char CARRY_POINT_ID[] = "UMmuCarry";
// The ship's crew client looks for this id on the last of the points for a parent.
const char DATA_POINT_ID[] = "U-Mm";

} // namespace

Walker::Walker(OBJHANDLE hVessel, int flightModel)
    : VESSEL2(hVessel, flightModel), carryPoint(0), dataPoint(0), meshShown(false), leftShip(false)
{
    setDefaultPerson(personData);
}

void Walker::clbkSetClassCaps(FILEHANDLE)
{
    SetSize(WALKER_SIZE);
    SetEmptyMass(SUIT_MASS + DEFAULT_PERSON_WEIGHT);
    SetPMI(_V(0.3, 0.3, 0.3));
    // Feet under a standing person. Without points of its own a vessel stands on the simulator's
    // default ones, metres away and stiff enough for a ship: a person set down beside a ship would
    // bounce off the ground at once.
    SetTouchdownPoints(_V(0, -0.9, 0.6), _V(-0.6, -0.9, -0.4), _V(0.6, -0.9, -0.4));

    // The record on disk may be a left-over of an earlier departure: only one written for
    // this vessel's name is taken; a walker of a scenario then reads its own lines.
    unsigned char bytes[EXCHANGE_RECORD_SIZE];
    char recordName[PERSON_TEXT_SIZE];
    PersonData fromRecord = personData;
    if (readPersonRecordFile(PERSON_RECORD_FILE, bytes) &&
        decodePersonRecord(bytes, recordName, fromRecord) && recordNamesVessel(recordName, GetName())) {
        personData = fromRecord;
        leftShip = true;
    }

    // Someone carrying the walker holds it by its back; the data point must stay the last one.
    carryPoint = CreateAttachment(true, _V(0, 0, -0.3), _V(0, 0, -1), _V(0, 1, 0), CARRY_POINT_ID);
    dataPoint = CreateAttachment(true, _V(0, 0, 0), _V(0, 0, 0), _V(0, 0, 0), DATA_POINT_ID);
}

void Walker::clbkPostCreation()
{
    publishPerson();
    if (!leftShip) return;
    stepOutOfAirlocks();
    // The pilot who sends somebody out on EVA goes on as that person; the ship takes the focus
    // back when the person comes aboard. Someone ejected, or a walker of a scenario, does not.
    if (personData.ejectMark == 0) oapiSetFocusObject(GetHandle());
}

void Walker::publishPerson()
{
    if (!meshShown) {
        AddMesh(personData.mesh);
        meshShown = true;
    }
    // A weight read from a broken record or line must not make the mass negative.
    SetEmptyMass(SUIT_MASS + (personData.weight > 0 ? personData.weight : 0));
    SetAttachmentParams(dataPoint, _V(personData.age, personData.pulse, personData.weight), _V(0, 0, 0),
                        _V(0, 0, 0));
}
