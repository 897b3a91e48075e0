/*
 * Ties a widget to one red-dot key and draws its state. SetNotifyType unbinds, stores the
 * parameters, registers and fetches the current value; after that RedNoteMgr pushes changes in.
 * IdParamList must not change while bound, because unregistering finds the item through it.
 */
#include "GameLogic/ui/reddot/RedNoteBehaviour.h"

#include "Framework/ui/Image.h"
#include "Framework/ui/Text.h"
#include "GameLogic/ui/reddot/RedNoteMgr.h"

namespace GameLogic {

RedNoteBehaviour::~RedNoteBehaviour() {
    // Normally unbound in OnDestroy; a widget freed without it must not stay listed.
    if (RedNoteNotifyType != RedNoteNotify::None && RedNoteMgr::IsValid())
        RedNoteMgr::Instance().UnRegisterNotify(RedNoteNotifyType, this);
}

void RedNoteBehaviour::OnDestroy() { RemoveNotifyBind(); }

// A missing image is remembered too, so the lookup runs once. Without an object the cached pointer
// is not handed out.
Framework::Image* RedNoteBehaviour::GetImage() {
    if (!_imageLooked && gameObject()) {
        _image = gameObject()->GetComponent<Framework::Image>();
        _imageLooked = true;
    }
    return gameObject() ? _image : nullptr;
}

Framework::Text* RedNoteBehaviour::GetText() {
    if (!_textLooked && transform()) {
        // Optional child: looked up quietly, a plain dot has none.
        if (Engine::Transform* t = transform()->Find("Text"))
            _text = t->GetGameObject()->GetComponent<Framework::Text>();
        _textLooked = true;
    }
    return gameObject() ? _text : nullptr;
}

void RedNoteBehaviour::SetNotifyType(RedNoteNotify notifyType, const std::vector<uint32_t>& params) {
    // Must come before IdParamList is replaced, or the old key could no longer be found. Passing
    // None stops after this, leaving the dot unbound and off.
    RemoveNotifyBind();
    if (notifyType == RedNoteNotify::None) return;
    _tmpIdParam = params;
    IdParamList = _tmpIdParam;
    if (Framework::Image* image = GetImage()) image->GetTransform()->SetAsLastSibling();
    RedNoteNotifyType = notifyType;
    auto& mgr = RedNoteMgr::Instance();
    mgr.RegisterNotify(notifyType, this);
    SetCurState(mgr.GetNotifyValue(notifyType, IdParamList));
}

void RedNoteBehaviour::RemoveNotifyBind() {
    if (RedNoteNotifyType != RedNoteNotify::None && RedNoteMgr::IsValid())
        RedNoteMgr::Instance().UnRegisterNotify(RedNoteNotifyType, this);
    // With None set, a second call or the destructor skips unregistering.
    RedNoteNotifyType = RedNoteNotify::None;
    SetCurState(false);
}

void RedNoteBehaviour::SetCurState(bool value) {
    _state = value;
    Framework::Image* image = GetImage();
    if (!image) {
        if (gameObject()) gameObject()->SetActive(value);
        return;
    }
    image->SetAlpha(value ? 1.f : 0.01f);
    if (HaveRedNoteAction) HaveRedNoteAction(value);
}

// A count of 3 shows "3" and lights the dot; zero or less empties the text and turns the dot off.
void RedNoteBehaviour::SetRedNotePointNum(int32_t pointNum) {
    Framework::Text* text = GetText();
    if (!text) return;
    text->SetText(pointNum > 0 ? std::to_string(pointNum) : std::string());
    SetCurState(pointNum > 0);
}

} // namespace GameLogic
