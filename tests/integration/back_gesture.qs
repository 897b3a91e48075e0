# options: --account tester --level 1004
# The phone's back: in a battle it opens the option popup and closes it again; outside
# a battle it closes the window on top as its close button does, and over the bare
# start menu a first back shows a tip while a second one soon after leaves the game.
wait-window BattleWindow 30
wait 3
key "AC Back"
wait-window BattleOptionPopup 5
key "AC Back"
wait-closed BattleOptionPopup 5
click BattleWindow Root/Bottom/m_btnOption
wait-window BattleOptionPopup 5
click BattleOptionPopup Root/Popup/m_btnGoHome
wait-window StartMenuWindow 30
wait-closed LoadingWindow 10
wait 0.5

click StartMenuWindow Root/RightColumn/m_btnHandbook
wait-window HandBookWindow 5
wait 0.5
key "AC Back"
wait-closed HandBookWindow 3
expect-window StartMenuWindow open
click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.3
key "AC Back"
wait-closed GameSettingPopup 3
# Escape is a desktop key, not the phone's back: the menu stays.
key Escape
wait 3
expect-window StartMenuWindow open

key "AC Back"
wait-log "返回键：再按一次离开游戏" 2
wait 0.3
screenshot back-leave-tip.png
expect-window StartMenuWindow open
wait 2.5
# Too late for the first: this one only shows the tip again.
key "AC Back"
wait 0.5
expect-window StartMenuWindow open
key "AC Back"
wait-quit 2
