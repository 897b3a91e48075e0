# A rewarded video that cannot be loaded is logged; nothing shows, nothing is granted.
# options: --account tester --ad-result load-error
wait-window StartMenuWindow 60
wait 0.5
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
click TVADWindow Root/Content/m_btnWatchAD
wait-closed TVADWindow 2
wait-log "加载激励视频错误! 错误 code: 40020" 10
wait 1
expect-window LocalAdWindow closed
expect-text StartMenuWindow Root/TopColumn/Frame/Money/Icon/m_tmpMoney "0"
