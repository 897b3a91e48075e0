/*
 * Reads four consecutive floats into a vector and formats them as labelled text.
 */
#include "GameProto/vector4.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig {

vector4 vector4::Deserializevector4(ConfigBuffer& buf) {
    vector4 v;
    v.X = buf.ReadFloat();
    v.Y = buf.ReadFloat();
    v.Z = buf.ReadFloat();
    // W comes last in the data; skipping it would leave the next reader four bytes short.
    v.W = buf.ReadFloat();
    return v;
}

std::string vector4::ToString() const {
    return "{ x:" + ConfigText::Of(X) + ",y:" + ConfigText::Of(Y) + ",z:" + ConfigText::Of(Z) +
           ",w:" + ConfigText::Of(W) + ",}";
}

} // namespace GameConfig
