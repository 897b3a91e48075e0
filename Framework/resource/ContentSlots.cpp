/*
 * Keeps the record of which content slot is in use, and the version floor, as small text files
 * under one root folder. Nothing is cached: each call reads or writes the disk again. What is read
 * back must pass ContentVersion::IsValid, so a damaged record counts as none.
 */
#include "Framework/resource/ContentSlots.h"

#include "Framework/core/DurableFile.h"
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/Manifest.h"

#include <cctype>
#include <filesystem>
#include <sstream>

namespace Framework {

namespace fs = std::filesystem;

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

} // namespace

// Reads two words split by white space, so "b 0.3.0" gives slot b and version 0.3.0. An empty file
// fails at the first word, and out is changed only on success.
bool ContentSlots::ReadPointer(Pointer& out) const {
    std::istringstream in(DurableFile::ReadAll(PointerPath()));
    Pointer p;
    if (!(in >> p.slot >> p.version)) return false;
    if (p.slot != "a" && p.slot != "b" && p.slot != kLegacy) return false;
    if (!ContentVersion::IsValid(p.version)) return false;
    out = std::move(p);
    return true;
}

bool ContentSlots::WritePointer(const Pointer& p, std::string& error) const {
    std::error_code ec;
    fs::create_directories(m_root, ec);
    return DurableFile::WriteAtomic(PointerPath(), p.slot + " " + p.version + "\n", error);
}

// The pointer goes first; if that fails, package.version is left alone.
bool ContentSlots::RemovePointer(std::string& error) const {
    return DurableFile::Remove(PointerPath(), error) && DurableFile::Remove(m_root + "/package.version", error);
}

std::string ContentSlots::SlotDir(const std::string& slot) const {
    return slot == kLegacy ? m_root : m_root + "/slot-" + slot;
}

std::string ContentSlots::Floor() const {
    const std::string v = Trim(DurableFile::ReadAll(FloorPath()));
    return ContentVersion::IsValid(v) ? v : std::string();
}

bool ContentSlots::RaiseFloor(const std::string& version, const Compare& compare, std::string& error) const {
    if (!ContentVersion::IsValid(version)) return true;
    const std::string floor = Floor();
    // True also means nothing had to be written. With a floor of 0.3.0, a compare that puts 0.2.9
    // before it leaves the file alone, and without a compare a stored floor stays.
    if (!floor.empty() && (!compare || compare(version, floor) <= 0)) return true;
    std::error_code ec;
    fs::create_directories(m_root, ec);
    return DurableFile::WriteAtomic(FloorPath(), version + "\n", error);
}

std::string ContentSlots::LegacyVersion() const {
    const std::string v = Trim(DurableFile::ReadAll(m_root + "/package.version"));
    return ContentVersion::IsValid(v) ? v : std::string();
}

// If the record cannot be deleted, nothing else is touched. The manifest goes last because it is
// the list of files to delete.
void ContentSlots::RemoveLegacy(const std::string& manifestPath) const {
    std::string error;
    if (!DurableFile::Remove(m_root + "/package.version", error)) return;
    Manifest m;
    if (Manifest::LoadFile(manifestPath, m, error)) {
        std::error_code ec;
        // Old assets lie in the same root as the slots, the pointer and the floor, so paths with
        // those names are skipped even when the manifest lists them.
        for (const AssetInfo& a : m.Assets())
            if (Manifest::IsSafeRelativePath(a.path) && a.path.rfind("slot-", 0) != 0 && a.path != "current" &&
                a.path != "floor.version")
                fs::remove(m_root + "/" + a.path, ec);
    }
    DurableFile::Remove(manifestPath, error);
}

} // namespace Framework
