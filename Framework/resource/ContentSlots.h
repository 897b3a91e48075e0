#pragma once
// ContentSlots: how downloaded content is laid out in the device's content folder.
// Two slot folders, "slot-a" and "slot-b", each a whole package of its own (its
// manifest.json and the files not read from the shipped package). The small
// pointer file "current" names the slot in use and its version ("a 0.3.0"); an
// update fills the other slot and is switched to by one atomic rename of the
// pointer once every file is verified, so a kill at any moment leaves the previous
// whole slot in use. "floor.version", kept apart from both, is the newest version
// this device has played: it only rises, and no update older than it is taken.
// Content of the layout before slots (manifest.json and package.version at the
// folder's top) reads as the slot ".". Owns only the folder's path.
#include <functional>
#include <string>

namespace Framework {

class ContentSlots {
public:
    using Compare = std::function<int(const std::string& a, const std::string& b)>;
    static constexpr const char* kLegacy = ".";

    explicit ContentSlots(std::string root) : m_root(std::move(root)) {}

    struct Pointer {
        std::string slot; // "a", "b" or kLegacy
        std::string version;
    };
    // The slot in use; false when there is none (or the file is not one of ours).
    bool ReadPointer(Pointer& out) const;
    // Replaces the pointer atomically (synced, renamed, folder synced).
    bool WritePointer(const Pointer& p, std::string& error) const;
    // Deletes the pointer (and the old layout's record), so nothing is vouched for.
    bool RemovePointer(std::string& error) const;

    std::string SlotDir(const std::string& slot) const;
    // The slot an update fills while `inUse` plays.
    static std::string OtherSlot(const std::string& inUse) { return inUse == "a" ? "b" : "a"; }

    // "" when no floor was ever stored.
    std::string Floor() const;
    // Stores version as the floor when it is newer than the stored one (by compare).
    bool RaiseFloor(const std::string& version, const Compare& compare, std::string& error) const;

    // The old layout's record, "" when there is none.
    std::string LegacyVersion() const;
    // The files of the old layout, once a slot has replaced it: the record first.
    void RemoveLegacy(const std::string& manifestPath) const;

    const std::string& Root() const { return m_root; }
    std::string PointerPath() const { return m_root + "/current"; }
    std::string FloorPath() const { return m_root + "/floor.version"; }

private:
    std::string m_root;
};

} // namespace Framework
