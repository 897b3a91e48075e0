#pragma once
// RewardItem: one reward cell of the result popup: the item's icon and "x{amount}".
#include "Framework/ui/UIWidget.h"

#include <string>

namespace Framework {
class Image;
class Text;
}

namespace GameLogic {

class RewardItem : public Framework::UIWidget {
public:
    void Show(const std::string& rewardIcon, int rewardNum);

protected:
    void ScriptGenerator() override;

private:
    Framework::Image* m_imgIcon = nullptr;
    Framework::Text* m_tmpNum = nullptr;
};

} // namespace GameLogic
