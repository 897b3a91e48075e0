# options: --account tester
# languages: ChineseSimplified ChineseTraditional English
# Every popup of the start menu shows a close and answers Esc (the system back
# alike); Esc on the menu itself asks "Quit?", whose cancel keeps playing and whose
# quit ends the game.
check-texts always
wait-window StartMenuWindow 60
wait 0.5

click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
wait 0.3
expect-visible TVADWindow Root/Content/m_btnClose true
screenshot free_crystals.png
key Escape
wait-closed TVADWindow 5
expect-window StartMenuWindow open
expect-window QuitPopup closed
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
wait 0.3
click TVADWindow Root/Content/m_btnClose
wait-closed TVADWindow 5

click StartMenuWindow Root/m_btnSetting
wait-window GameSettingPopup 5
wait 0.3
expect-visible GameSettingPopup Root/Popup/m_btnClose true
key Escape
wait-closed GameSettingPopup 5

click StartMenuWindow Root/RightColumn/m_btnHandbook
wait-window HandBookWindow 5
wait 0.3
expect-visible HandBookWindow Root/Window/m_btnClose true
key Escape
wait-closed HandBookWindow 5

click StartMenuWindow Root/RightColumn/m_btnScience
wait-window ScienceWindow 5
wait 0.3
expect-visible ScienceWindow Root/Window/m_btnClose true
key Escape
wait-closed ScienceWindow 5
expect-window QuitPopup closed

# On the menu itself: "Quit?"; Esc again cancels, the quit button ends the game.
key Escape
wait-window QuitPopup 5
wait 0.3
screenshot quit_asked.png
key Escape
wait-closed QuitPopup 5
expect-window StartMenuWindow open
key Escape
wait-window QuitPopup 5
wait 0.3
click QuitPopup Root/Popup/m_btnQuit
wait-quit 5
