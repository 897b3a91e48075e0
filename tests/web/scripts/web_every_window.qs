# options: --account tester --dev
# Every window and popup of the start menu and the battle, opened and closed in the
# browser build: a fault that only the browser's code shows (the handbook's close
# once crashed it) fails here.
wait-window StartMenuWindow 90
wait 0.5

# The handbook, every page, and its close.
click StartMenuWindow Root/RightColumn/m_btnHandbook
wait-window HandBookWindow 5
wait 0.5
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(2)"
wait 0.3
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(3)"
wait 0.3
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(4)"
wait 0.3
click HandBookWindow "Root/Window/m_tfTabList/m_itemTab(5)"
wait 0.3
click HandBookWindow Root/Window/m_btnClose
wait-closed HandBookWindow 3
wait 0.3
# Twice: the second open builds the pages anew.
click StartMenuWindow Root/RightColumn/m_btnHandbook
wait-window HandBookWindow 5
wait 0.5
click HandBookWindow Root/Window/m_btnClose
wait-closed HandBookWindow 3

# The science tree.
click StartMenuWindow Root/RightColumn/m_btnScience
wait-window ScienceWindow 5
wait 0.5
click ScienceWindow Root/Window/m_btnClose
wait-closed ScienceWindow 3

# Settings.
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.3
click GameSettingPopup Root/Popup/m_btnClose
wait-closed GameSettingPopup 3

# The crystal offer, and the rewarded video it opens.
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
wait 0.3
click TVADWindow Root/Mask/m_btnAnyClose
wait-closed TVADWindow 3
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
wait 0.3
click TVADWindow Root/Content/m_btnWatchAD
wait-window LocalAdWindow 10
# Its close button shows after two seconds.
wait 2.5
click LocalAdWindow Root/m_btnClose
wait-closed LocalAdWindow 10
expect-window TVADWindow closed

# The developer window: it grants crystals (a tip rises in the tips window) and loads level 1004, a
# battle without the tutorial's guide, behind the loading curtain.
key F12
wait-window GMWindow 5
click GMWindow Root/m_btnGM
wait-frames 2
click GMWindow Root/m_goWindow/Content/GetMoney/m_tfInputGetMoney
key 7
key Return
click GMWindow Root/m_goWindow/Content/GetMoney/m_btnGetMoney
wait-frames 2
expect-setting Player /Money 7
expect-window UITipsWindow open
click GMWindow Root/m_goWindow/Content/SetLevel/m_tfInputSetLevel
key 1
key 0
key 0
key 4
key Return
click GMWindow Root/m_goWindow/Content/SetLevel/m_btnSetLevel
wait-window LoadingWindow 5
click GMWindow Root/m_goWindow/Content/m_btnClose
wait-frames 2
key F12
wait-closed GMWindow 3

# The battle: its option popup twice, then home through the loading curtain.
wait-window BattleWindow 60
wait-closed LoadingWindow 30
wait 2
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
wait 0.3
click BattleOptionPopup Root/Popup/m_btnClose
wait-closed BattleOptionPopup 3
wait 0.5
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-closed BattleWindow 10
wait-window StartMenuWindow 30
wait-closed LoadingWindow 10
wait 0.5
quit
