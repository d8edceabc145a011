// AttachLines.cpp: reading, linking and writing the ATTACHED line.
#include "AttachLines.h"

#include <sstream>

#include "DockLines.h"
#include "TextUtil.h"

namespace host
{

namespace
{

// Rebuilds the line's own form from the parsed link, with the child's name added, so a host
// message shows which entry of the scenario failed.
std::string describe(const std::string &child, const AttachLink &l)
{
    return "ATTACHED " + std::to_string(l.point) + ":" + std::to_string(l.parentPoint) + "," + l.parent +
           " of " + child;
}

// Empty when attached; else why not.
std::string link(Simulation &sim, ::Vessel &child, ::Vessel &parent, const AttachLink &l)
{
    if (&parent == &child) return "a vessel cannot hang on itself";
    // The two indices count separate sets: l.point runs over the child's points to a parent,
    // l.parentPoint over the parent's points for children. appendAttachLine must number them the
    // same way.
    Attachment *own = child.attachmentAt(true, l.point), *theirs = parent.attachmentAt(false, l.parentPoint);
    if (!own || !theirs) return "no such attachment point";
    // Both ends have to be free, so a second entry for the same point is refused and the first one
    // stands.
    if (own->attached || theirs->attached) return "a point is taken already";
    if (!sim.attach(parent, theirs, child, own)) return "a vessel is gone";
    return std::string();
}

} // namespace

// Only the first eight characters are compared with the key, and just the first blank-delimited
// word after them is read. "ATTACHED 0:2,Station" gives point 0, parentPoint 2 and parent
// "Station".
bool parseAttachLine(const std::string &line, LoadStatus &status)
{
    // The key by its first letters, as every default line's.
    const std::string key = "ATTACHED";
    if (line.size() < key.size() || upper(line.substr(0, key.size())) != key) return false;
    std::istringstream in(line.substr(key.size()));
    std::string word;
    if (!(in >> word)) return false;
    // A local entry takes the parse, because readLinkEntry may fill one port before it fails on
    // the other; the status changes only once the whole word has been read.
    DockLink entry;
    if (!readLinkEntry(word, entry)) return false;
    status.hasParent = true;
    status.parent = AttachLink{entry.port, entry.mate, entry.matePort};
    return true;
}

void applyAttachLine(::Vessel &vessel, const LoadStatus &status)
{
    if (status.hasParent)
        vessel.sim.impl().pendingAttachments.push_back(PendingAttachment{vessel.name, status.parent});
}

void linkPendingAttachments(Simulation &sim)
{
    std::vector<PendingAttachment> pending;
    // Emptying the shared list before the loop means each entry is tried once, and anything queued
    // while attaching cannot disturb the iteration.
    pending.swap(sim.impl().pendingAttachments);
    for (const PendingAttachment &p : pending) {
        ::Vessel *child = vesselNamed(sim, p.child);
        if (!child) continue; // gone since: nothing to attach
        ::Vessel *parent = vesselNamed(sim, p.link.parent);
        const std::string why =
            parent ? link(sim, *child, *parent, p.link) : "no vessel named \"" + p.link.parent + "\"";
        if (!why.empty()) sim.addMessage(describe(p.child, p.link) + ": " + why);
    }
}

// Writes at most one line, for the first point to a parent whose live parent also points back to
// this vessel. The numbers count points of one direction only: with points for child, to parent,
// to parent, the last is own point 1, not 2.
void appendAttachLine(const ::Vessel &vessel, std::vector<std::string> &lines)
{
    UINT point = 0;
    for (const Attachment &own : vessel.attachments) {
        if (!own.toParent) continue;
        const ::Vessel *parent = own.attached;
        if (parent && !parent->deleted) {
            UINT parentPoint = 0;
            for (const Attachment &theirs : parent->attachments) {
                if (theirs.toParent) continue;
                if (theirs.attached == &vessel) {
                    lines.push_back(format("ATTACHED %u:%u,%s", point, parentPoint, parent->name.c_str()));
                    return;
                }
                parentPoint++;
            }
        }
        // Free points to a parent are counted as well, or the saved number would shift.
        point++;
    }
}

} // namespace host
