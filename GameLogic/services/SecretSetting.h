#pragma once
// SecretSetting: a client token, key or id read from the settings. It has no
// stream or format support on purpose, so it cannot end up in a log line or on
// screen by accident; Reveal() is for the one call that hands it to the platform.
#include <string>

namespace GameLogic {

class SecretSetting {
public:
    SecretSetting() = default;
    explicit SecretSetting(std::string value) : m_Value(std::move(value)) {}
    const std::string& Reveal() const { return m_Value; }
    bool Empty() const { return m_Value.empty(); }
    bool operator==(const SecretSetting& o) const { return m_Value == o.m_Value; }

private:
    std::string m_Value;
};

} // namespace GameLogic
