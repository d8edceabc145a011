// VesselDocking.cpp: VESSEL's docking ports and attachment points.
#include "SimulationImpl.h"
#include "VesselAPI.h"

// Gives a module access to its vessel's docking ports and attachment points, which live in lists
// on the vessel record. Each call first checks that there is a record, otherwise returning a
// neutral value or doing nothing, and then logs itself. The handles given out here are addresses
// of entries in those lists; later calls pass a handle back and look it up again before using it.
DOCKHANDLE VESSEL::CreateDock(const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot) const
{
    if (!vessel) return nullptr;
    vessel->log("CreateDock", {pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, rot.x, rot.y, rot.z});
    return vessel->sim.addDockPort(*vessel, pos, dir, rot);
}

UINT VESSEL::DockCount() const
{
    if (!vessel) return 0;
    vessel->log("DockCount");
    return (UINT)vessel->docks.size();
}

DOCKHANDLE VESSEL::GetDockHandle(UINT n) const
{
    if (!vessel) return nullptr;
    vessel->log("GetDockHandle", {(double)n});
    // n is unsigned, so this one test covers every bad index: with two ports, 0 and 1 give handles
    // and 2 gives null.
    return n < vessel->docks.size() ? &vessel->docks[n] : nullptr;
}

OBJHANDLE VESSEL::GetDockStatus(DOCKHANDLE hDock) const
{
    if (!vessel) return nullptr;
    // Looked up before logging, because the log shows the port's index and not its address.
    host::Dock *d = vessel->dock(hDock);
    vessel->log("GetDockStatus", {(double)host::indexOf(vessel->docks, d)});
    // A mate marked for deletion stays docked to the end of its frame, as in the simulator.
    if (!d || !d->docked) return nullptr;
    return (OBJHANDLE)d->docked;
}

ATTACHMENTHANDLE VESSEL::CreateAttachment(bool toparent, const VECTOR3 &pos, const VECTOR3 &dir,
                                          const VECTOR3 &rot, const char *id, bool loose) const
{
    if (!vessel) return nullptr;
    // A std::string can't be built from a null pointer, so a missing id becomes an empty one.
    std::string ident = id ? id : "";
    vessel->log("CreateAttachment",
                {toparent ? 1.0 : 0.0, pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, rot.x, rot.y, rot.z,
                 loose ? 1.0 : 0.0},
                ident);
    vessel->attachments.push_back(host::Attachment{toparent, pos, dir, rot, ident, loose, nullptr});
    // The entry's own address is the handle, so entries must stay in place while the list grows.
    return &vessel->attachments.back();
}

DWORD VESSEL::AttachmentCount(bool toparent) const
{
    if (!vessel) return 0;
    vessel->log("AttachmentCount", {toparent ? 1.0 : 0.0});
    return (DWORD)vessel->attachmentCount(toparent);
}

ATTACHMENTHANDLE VESSEL::GetAttachmentHandle(bool toparent, DWORD i) const
{
    if (!vessel) return nullptr;
    vessel->log("GetAttachmentHandle", {toparent ? 1.0 : 0.0, (double)i});
    return vessel->attachmentAt(toparent, i);
}

const char *VESSEL::GetAttachmentId(ATTACHMENTHANDLE attachment) const
{
    if (!vessel) return "";
    host::Attachment *a = vessel->attachment(attachment);
    vessel->log("GetAttachmentId", {}, a ? a->id.c_str() : "");
    // The text belongs to the attachment's record, so the pointer holds only while that record and
    // its id are unchanged.
    return a ? a->id.c_str() : "";
}

void VESSEL::GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot) const
{
    if (!vessel) return;
    host::Attachment *a = vessel->attachment(attachment);
    vessel->log("GetAttachmentParams", {}, a ? a->id.c_str() : "");
    if (!a) return; // unknown handle: the caller's vectors stay as they were
    pos = a->pos;
    dir = a->dir;
    rot = a->rot;
}

void VESSEL::SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3 &pos, const VECTOR3 &dir,
                                 const VECTOR3 &rot) const
{
    if (!vessel) return;
    host::Attachment *a = vessel->attachment(attachment);
    // Logged before the handle is tested, so a call with an unknown handle still shows up, with an
    // empty id.
    vessel->log("SetAttachmentParams", {pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, rot.x, rot.y, rot.z},
                a ? a->id : std::string());
    if (!a) return;
    a->pos = pos;
    a->dir = dir;
    a->rot = rot;
}
