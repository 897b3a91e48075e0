#pragma once
// RedNoteBehaviour: the red-dot widget on a button. Bound to a notice key (notify
// root + parameters), it shows the key's value: without an image its object is
// shown or hidden; with its own image the image fades to almost clear when off (so
// layouts keep their size). A child text "Text" shows a WithNum count. Registers
// itself with RedNoteMgr while bound and unbinds when destroyed or rebound.
#include "Framework/ui/UIWidget.h"
#include "GameLogic/ui/reddot/RedNoteDefine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Framework {
class Image;
class Text;
}

namespace GameLogic {

class RedNoteBehaviour : public Framework::UIWidget {
public:
    ~RedNoteBehaviour() override;

    void SetNotifyType(RedNoteNotify notifyType, const std::vector<uint32_t>& params);
    void SetNotifyType(RedNoteNotify notifyType) { SetNotifyType(notifyType, std::vector<uint32_t>{}); }
    void SetNotifyType(RedNoteNotify notifyType, uint32_t p1) { SetNotifyType(notifyType, std::vector<uint32_t>{p1}); }
    void SetNotifyType(RedNoteNotify notifyType, uint32_t p1, uint32_t p2) {
        SetNotifyType(notifyType, std::vector<uint32_t>{p1, p2});
    }
    void SetNotifyType(RedNoteNotify notifyType, uint32_t p1, uint32_t p2, uint32_t p3) {
        SetNotifyType(notifyType, std::vector<uint32_t>{p1, p2, p3});
    }
    void RemoveNotifyBind();

    bool CurState() const { return _state; }
    void SetCurState(bool value);
    void SetRedNoteState(bool state) { SetCurState(state); }
    void SetRedNotePointNum(int32_t pointNum);

    // Still on a live object (the manager drops widgets that are not).
    bool IsAlive() const { return gameObject() != nullptr && !IsDestroyed(); }

    std::function<void(bool)> HaveRedNoteAction;
    RedNoteNotify RedNoteNotifyType = RedNoteNotify::None;
    std::vector<uint32_t> IdParamList;

protected:
    void OnDestroy() override;

private:
    Framework::Image* GetImage();
    Framework::Text* GetText();

    std::vector<uint32_t> _tmpIdParam;
    Framework::Image* _image = nullptr;
    Framework::Text* _text = nullptr;
    bool _imageLooked = false;
    bool _textLooked = false;
    bool _state = false;
};

} // namespace GameLogic
