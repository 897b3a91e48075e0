# With --ad-result fail the rewarded video fails while playing and grants nothing.
# options: --account tester --ad-result fail
wait-window StartMenuWindow 60
wait 0.5
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
click TVADWindow Root/Content/m_btnWatchAD
wait-window LocalAdWindow 10
wait-closed LocalAdWindow 15
wait 1
expect-text StartMenuWindow Root/TopColumn/Frame/Money/Icon/m_tmpMoney "0"
