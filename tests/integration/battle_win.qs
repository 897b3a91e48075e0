# options: --account tester --level 9000 --seed 2 --content @fixture_package@
# A level the player wins: part of the home planet's twenty beings flies to the
# planet where one enemy being is left, takes it, and every planet is the
# player's. The result popup shows the win and its reward (30 energy crystals,
# also added to the money), and "next level" loads the following level.
wait-window BattleWindow 20
wait 3
expect-text BattleWindow Root/Top/m_tmpLevelInfo "测试·速胜"
expect-planet-owner 0 player
expect-planet-owner 1 2
# A short drag out of a planet of size 1 picks part of the crew, so home stays held.
press-planet 0
move 0 -3.2
wait-frames 3
release 0 -3.2
wait-frames 3
tap-planet 1
wait-window BattleOverPopup 40
wait 1
expect-planet-owner 0 player
expect-planet-owner 1 player
expect-visible BattleOverPopup Root/m_goWinContent true
expect-visible BattleOverPopup Root/m_btnGoNext true
expect-visible BattleOverPopup Root/m_btnRestart false
expect-visible BattleOverPopup Root/RewardTitle true
expect-text BattleOverPopup "Root/m_tfRewardRoot/m_itemReward(0)/IconBg/m_tmpNum" "x30"
expect-text BattleOverPopup Root/TopColumn/Frame/Money/Icon/m_tmpMoney "30"
expect-setting Player /Money 30
# The money box holds its buy button, and the box stays on the screen.
expect-inside BattleOverPopup Root/TopColumn/Frame/Money/m_btnBuyMoney Root/TopColumn/Frame
expect-inside BattleOverPopup Root/TopColumn/Frame screen
screenshot win_result.png
click BattleOverPopup Root/m_btnGoNext
wait-closed BattleOverPopup 5
wait-window BattleWindow 20
wait 3
expect-text BattleWindow Root/Top/m_tmpLevelInfo "测试·孤军"
screenshot win_next_level.png
quit
