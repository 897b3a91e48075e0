#pragma once
// ConfigArena: bump allocation for what a table builds once and frees all at once
// (its key index), so decoding a table is not a malloc per row. Blocks are owned
// here and released with the arena; single-threaded, like table decoding.
// ConfigArenaAllocator hands the arena to standard containers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace GameConfig {

class ConfigArena {
public:
    ConfigArena() = default;
    ConfigArena(const ConfigArena&) = delete;
    ConfigArena& operator=(const ConfigArena&) = delete;

    // The next block (the first, when called before any allocation) holds at least this.
    void Expect(std::size_t bytes) { m_NextBlock = std::max(m_NextBlock, bytes); }

    void* Allocate(std::size_t bytes, std::size_t align) {
        std::size_t pad = Padding(m_Cursor, align);
        if (m_Blocks.empty() || pad + bytes > static_cast<std::size_t>(m_End - m_Cursor)) {
            const std::size_t size = std::max(m_NextBlock, bytes + align);
            m_Blocks.emplace_back(new std::byte[size]);
            m_Cursor = m_Blocks.back().get();
            m_End = m_Cursor + size;
            m_NextBlock = size * 2;
            pad = Padding(m_Cursor, align);
        }
        std::byte* at = m_Cursor + pad;
        m_Cursor = at + bytes;
        return at;
    }

private:
    std::vector<std::unique_ptr<std::byte[]>> m_Blocks;
    // Bytes from p to the next address that is a multiple of align (a power of two).
    static std::size_t Padding(const std::byte* p, std::size_t align) {
        return static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(p)) & (align - 1);
    }

    std::byte* m_Cursor = nullptr;
    std::byte* m_End = nullptr;
    std::size_t m_NextBlock = 1024;
};

template <class T>
struct ConfigArenaAllocator {
    using value_type = T;
    ConfigArena* arena;

    explicit ConfigArenaAllocator(ConfigArena* a) noexcept : arena(a) {}
    template <class U>
    ConfigArenaAllocator(const ConfigArenaAllocator<U>& o) noexcept : arena(o.arena) {}

    T* allocate(std::size_t n) {
        // T may itself be a pointer: its size is what each element takes.
        constexpr std::size_t size = sizeof(T); // NOLINT(bugprone-sizeof-expression)
        if (n > static_cast<std::size_t>(-1) / size) throw std::bad_array_new_length();
        return static_cast<T*>(arena->Allocate(n * size, alignof(T)));
    }
    void deallocate(T*, std::size_t) noexcept {} // all at once, with the arena

    template <class U>
    bool operator==(const ConfigArenaAllocator<U>& o) const noexcept {
        return arena == o.arena;
    }
    template <class U>
    bool operator!=(const ConfigArenaAllocator<U>& o) const noexcept {
        return arena != o.arena;
    }
};

} // namespace GameConfig
