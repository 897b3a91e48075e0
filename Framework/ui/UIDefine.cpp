/*
 * Maps a window layer to fixed text; Count and values outside the enum give "?".
 */
#include "Framework/ui/UIDefine.h"

namespace Framework {

const char* UILayerName(UILayer layer) {
    switch (layer) {
    case UILayer::UI: return "UI";
    case UILayer::Top: return "Top";
    case UILayer::Tips: return "Tips";
    case UILayer::System: return "System";
    default: return "?";
    }
}

} // namespace Framework
