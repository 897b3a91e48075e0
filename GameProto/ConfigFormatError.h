#pragma once
// Raised when a config file's bytes cannot be decoded: too few bytes for a value,
// a polymorphic type id that names no subtype, or a one-row table whose row count
// is not 1 (the only case that carries a message). Position is the reader index
// at which the failing read started, for reports; it is not part of the message.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace GameConfig {

class ConfigFormatError : public std::runtime_error {
public:
    explicit ConfigFormatError(int32_t position = -1, const std::string& message = std::string())
        : std::runtime_error(message), m_Position(position) {}
    int32_t Position() const { return m_Position; }
    bool HasMessage() const { return what()[0] != '\0'; }

private:
    int32_t m_Position;
};

} // namespace GameConfig
