#pragma once
// ChildPageBase: a page of a SwitchPageMgr. It exists before its view: the view is
// loaded from the page's layout the first time the page is shown. Pages share one
// ChildPageSharData (three parameter slots) owned by their manager.
#include "Framework/ui/UIWidget.h"

#include <any>
#include <array>
#include <vector>

namespace Framework {

// Spelled as in the design documents, where the game knows it by this name.
struct ChildPageSharData {
    std::array<std::any, 3> m_arrParams;
};

class ChildPageBase : public UIWidget {
public:
    void InitData(std::vector<std::any> userDatas) { SetUserDatas(std::move(userDatas)); }
    void InitShareData(ChildPageSharData* shareObjData) { m_shareObjData = shareObjData; }
    virtual void OnPageShowed(int /*oldShowType*/, int /*newShowType*/) {}
    virtual void RefreshPage() {}
    bool IsViewLoaded() const { return gameObject() != nullptr; }

    std::any& ShareData1() { return Slot(0); }
    std::any& ShareData2() { return Slot(1); }
    std::any& ShareData3() { return Slot(2); }

protected:
    ChildPageSharData* m_shareObjData = nullptr; // owned by the page manager

private:
    std::any& Slot(int i) {
        static std::any none;
        if (!m_shareObjData) {
            none.reset();
            return none;
        }
        return m_shareObjData->m_arrParams[static_cast<size_t>(i)];
    }
};

} // namespace Framework
