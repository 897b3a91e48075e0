/*
 * Holds the shared LoadText, built on the first Instance call.
 */
#include "GameMain/launcher/LoadText.h"

namespace GameMain {

LoadText& LoadText::Instance() {
    static LoadText instance;
    return instance;
}

} // namespace GameMain
