/*
 * Reads an effect name and its float parameters from a config buffer.
 */
#include "GameProto/Common/ScienceEffect.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

// ReadList calls the lambda to read an element, so the lambda must consume exactly one float.
ScienceEffect::ScienceEffect(ConfigBuffer& buf)
    : Name(buf.ReadString())
    , EffectParams(buf.ReadList<float>([](ConfigBuffer& b) { return b.ReadFloat(); }))
{}

ScienceEffect ScienceEffect::DeserializeScienceEffect(ConfigBuffer& buf) { return ScienceEffect(buf); }

void ScienceEffect::ResolveRef(Tables&) const {}

std::string ScienceEffect::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
