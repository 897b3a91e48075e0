/*
 * Reads and prints two floats; separate statements fix the read order as X, then Y.
 */
#include "GameProto/vector2.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig {

vector2 vector2::Deserializevector2(ConfigBuffer& buf) {
    vector2 v;
    v.X = buf.ReadFloat();
    v.Y = buf.ReadFloat();
    return v;
}

std::string vector2::ToString() const { return "{ x:" + ConfigText::Of(X) + ",y:" + ConfigText::Of(Y) + ",}"; }

} // namespace GameConfig
