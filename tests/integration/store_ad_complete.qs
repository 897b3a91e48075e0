# With --ad-result complete the rewarded video plays to its end and grants 100 energy crystals.
# options: --account tester --ad-result complete
wait-window StartMenuWindow 60
wait 0.5
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
click TVADWindow Root/Content/m_btnWatchAD
wait-window LocalAdWindow 10
wait-closed LocalAdWindow 15
wait 1
expect-setting Player /Money 100
expect-text StartMenuWindow Root/TopColumn/Frame/Money/Icon/m_tmpMoney "100"
