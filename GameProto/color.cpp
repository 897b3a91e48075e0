/*
 * Reads a colour as four consecutive floats and writes it as brace-enclosed text.
 */
#include "GameProto/color.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig {

color color::Deserializecolor(ConfigBuffer& buf) {
    color v;
    // Each read advances the buffer, so these statements must stay in R, G, B, A order.
    v.R = buf.ReadFloat();
    v.G = buf.ReadFloat();
    v.B = buf.ReadFloat();
    v.A = buf.ReadFloat();
    return v;
}

std::string color::ToString() const {
    return "{ r:" + ConfigText::Of(R) + ",g:" + ConfigText::Of(G) + ",b:" + ConfigText::Of(B) +
           ",a:" + ConfigText::Of(A) + ",}";
}

} // namespace GameConfig
