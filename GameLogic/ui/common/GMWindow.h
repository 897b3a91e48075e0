#pragma once
// GMWindow: the developer window (--dev, key F12): grants money and jumps to a
// level. Keeps the last parsed inputs; nothing here is reachable in a normal run.
#include "Framework/async/Task.h"
#include "Framework/ui/UIWindow.h"

#include <cstdint>
#include <string>

namespace Framework {
class Button;
class InputField;
}

namespace GameLogic {

class GMWindow : public Framework::UIWindow {
public:
    static constexpr const char* HotKey = "F12";
    // With --dev, F12 opens the window (and closes it again); without, nothing.
    static void InstallHotKey();
    // Whole decimal number, 0 when the text is not one (or does not fit an int).
    static int32_t ParseNumber(const std::string& text);

    int32_t RecordedMoney() const { return m_RecordeMoneyNum; }
    int32_t RecordedLevel() const { return m_RecordeLevelNum; }

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back closes its panel while it is open
    void RegisterEvent() override;
    void OnCreate() override;

private:
    Framework::Task<> OnClickOpen();
    Framework::Task<> OnClickClose();
    Framework::Task<> OnClickGetMoney();
    Framework::Task<> OnClickSetLevel();

    Framework::Button* m_btnGM = nullptr;
    Engine::GameObject* m_goWindow = nullptr;
    Framework::Button* m_btnClose = nullptr;
    Framework::InputField* m_tfInputGetMoney = nullptr;
    Framework::Button* m_btnGetMoney = nullptr;
    Framework::InputField* m_tfInputSetLevel = nullptr;
    Framework::Button* m_btnSetLevel = nullptr;
    // Spelled as in the design documents, where the game knows them by these names.
    int32_t m_RecordeMoneyNum = 0;
    int32_t m_RecordeLevelNum = 0;
};

} // namespace GameLogic
