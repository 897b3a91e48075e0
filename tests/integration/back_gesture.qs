# options: --account tester --level 1004
# The phone's back: in a battle it opens the option popup and closes it again; outside
# a battle it closes the window on top as its close button does, and over the bare
# start menu it asks whether to quit.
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
# On the desktop the start menu asks before it quits, for the back as for Esc (a
# browser tab shows a tip and leaves on a second back: the browser tests).
key "AC Back"
wait-window QuitPopup 5
key "AC Back"
wait-closed QuitPopup 3
expect-window StartMenuWindow open
