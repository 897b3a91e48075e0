/*
 * Reads three consecutive floats into a vector and formats them as text.
 */
#include "GameProto/vector3.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig {

vector3 vector3::Deserializevector3(ConfigBuffer& buf) {
    vector3 v;
    // Separate statements fix the read order; function arguments could be evaluated in any order.
    v.X = buf.ReadFloat();
    v.Y = buf.ReadFloat();
    v.Z = buf.ReadFloat();
    return v;
}

std::string vector3::ToString() const {
    return "{ x:" + ConfigText::Of(X) + ",y:" + ConfigText::Of(Y) + ",z:" + ConfigText::Of(Z) + ",}";
}

} // namespace GameConfig
