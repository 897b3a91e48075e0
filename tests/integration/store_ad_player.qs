# The player watches a rewarded video from the start menu's money button. The
# close button appears after two seconds; closing then skips (no reward).
# Watching to the end grants 100 energy crystals.
# options: --account tester
wait-window StartMenuWindow 60
wait 0.5
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
click TVADWindow Root/Content/m_btnWatchAD
wait-window LocalAdWindow 10
expect-visible LocalAdWindow Root/m_btnClose false
wait 2.5
expect-visible LocalAdWindow Root/m_btnClose true
screenshot store-ad-skip.png
click LocalAdWindow Root/m_btnClose
wait-closed LocalAdWindow 2
wait 1
expect-text StartMenuWindow Root/TopColumn/Frame/Money/Icon/m_tmpMoney "0"
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
click TVADWindow Root/Content/m_btnWatchAD
wait-window LocalAdWindow 10
wait 5.5
expect-text LocalAdWindow Root/m_btnClose/m_tmpClose "关闭"
screenshot store-ad-ended.png
click LocalAdWindow Root/m_btnClose
wait-closed LocalAdWindow 2
expect-setting Player /Money 100
expect-text StartMenuWindow Root/TopColumn/Frame/Money/Icon/m_tmpMoney "100"
wait 0.3
screenshot store-ad-reward.png
