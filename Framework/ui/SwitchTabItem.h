#pragma once
// SwitchTabItem: a tab button of a SwitchPageMgr: a selected and an unselected look
// (children "SelectNode" / "NoSelectNode" with their texts, images and icons) and a
// red dot on the child "m_goRedNote". The red-dot widget itself belongs to the
// game: it is made through RedNoteFactory when one is installed; without it the
// dot object is shown and hidden directly.
#include "Engine/math/Vector.h"
#include "Framework/ui/UIEventItem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Framework {

class Text;

// What a tab needs of a red-dot widget.
class IRedNoteWidget {
public:
    virtual ~IRedNoteWidget() = default;
    virtual void SetNotifyType(int notifyType, const std::vector<uint32_t>& params) = 0;
    virtual void SetRedNoteState(bool state) = 0;
};

class SwitchTabItem : public UIEventItem<SwitchTabItem> {
public:
    // Makes the red-dot widget on go inside tab (returns it, or null).
    using RedNoteFactoryFn = std::function<IRedNoteWidget*(SwitchTabItem& tab, Engine::GameObject* go)>;
    static RedNoteFactoryFn RedNoteFactory;

    void UpdateTabName(const std::string& tabName);
    virtual void SetState(bool select);
    bool IsSelect() const { return m_isSelect; }
    void SetRedNote(bool show);
    void SetRedNoteType(int type, const std::vector<uint32_t>& params = {});
    void SetRedNoteState(bool state);
    // Spelled as in the design documents, where the game knows it by this name.
    void SetITabTextFontSize(int fontSize);
    std::string GetUiFlag() const;
    virtual Engine::Vector2 SelectRedPointPos() const { return {}; }
    virtual Engine::Vector2 NoSelectRedPointPos() const { return {}; }

    uint32_t uiID = 0;
    std::string m_uiFlag;
    std::function<bool()> m_funcCheck;
    int32_t tabIndex = -1;

protected:
    void OnBindBase() override;

    Text* m_selectText = nullptr;
    Text* m_noSelectText = nullptr;
    Engine::GameObject* m_selectImage = nullptr;
    Engine::GameObject* m_noSelectImage = nullptr;
    Engine::GameObject* m_selectNode = nullptr;
    Engine::GameObject* m_noSelectNode = nullptr;
    Engine::GameObject* m_selectIcon = nullptr;
    Engine::GameObject* m_noSelectIcon = nullptr;
    Engine::GameObject* m_goRedNote = nullptr;
    bool m_isSelect = false;
    IRedNoteWidget* m_redNote = nullptr; // a widget of this tab's tree

private:
    Engine::GameObject* Optional(Engine::Transform* from, const char* path) const;
};

} // namespace Framework
